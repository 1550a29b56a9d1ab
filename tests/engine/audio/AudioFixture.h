/*
 * Test base that gives each audio test its own resource folder and clears the engine's shared
 * state afterwards, so that no sound or recorded call carries over. Tests write files, play them,
 * step frames and read the recorder.
 */
#pragma once
// A fresh audio engine over the recording backend, resources in a temporary folder, and frames of
// 1/60 s stepped through the director.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/platform/FileUtils.h"
#include "support/FixtureFiles.h"
#include "support/TempDir.h"

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance()->setResourceRoot(root_.path()); }

    void TearDown() override { engine::resetAll(); }

    // Fetched anew on each call rather than kept across a reset.
    engine::RecordingAudioBackend &recorder() { return *engine::AudioEngine::getRecordingBackend(); }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }

    void writeFile(const std::string &name, const std::string &bytes) {
        FixtureFiles(root_.path()).Write(name, bytes);
    }

    // A mono 16-bit PCM WAV of the given length.
    static std::string wav(int sampleRate, double seconds) {
        // Two bytes a sample: 8000 Hz for 0.5 s is 4000 samples, or 8000 bytes.
        uint32_t data_size = uint32_t(sampleRate * seconds) * 2;
        std::string bytes;
        auto text = [&](const char *four) { bytes.append(four, 4); };
        // WAV numbers are little-endian; shifting writes them so on any machine.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(char((v >> (8 * i)) & 0xff));
        };
        auto u16 = [&](uint16_t v) {
            bytes.push_back(char(v & 0xff));
            bytes.push_back(char(v >> 8));
        };
        text("RIFF");
        // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
        // then the samples.
        u32(36 + data_size);
        text("WAVE");
        text("fmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(uint32_t(sampleRate));
        u32(uint32_t(sampleRate) * 2);
        u16(2);
        u16(16);
        text("data");
        u32(data_size);
        bytes.append(data_size, '\0');
        return bytes;
    }

    TempDir root_;
};
