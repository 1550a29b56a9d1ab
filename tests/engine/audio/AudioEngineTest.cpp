/*
 * Checks the audio engine's static interface: ids, states, volume, clip lengths, finish callbacks
 * and the group calls for pausing and stopping. Sounds are started with play2d, time moves in 1/60
 * s frames through step(), and results are read both from the engine and from the recording
 * backend, which lists the calls that reached it. An instance that was stopped or has finished
 * reports ERROR, the same state as an id that never existed. Clip lengths come from files in the
 * temporary folder, so those tests write the file before they play it.
 */
#include <cmath>
#include <vector>

#include "AudioFixture.h"
#include "engine/base/Log.h"

using engine::AudioCall;
using engine::AudioEngine;
using engine::AudioState;

namespace {

class AudioEngineTest : public AudioFixture {};

// Callers may hold an id long after its sound is gone. Since ids go on rising through stop, end
// and reset, an old id cannot come to mean a newer sound.
TEST_F(AudioEngineTest, IdsIncreaseAndAreNeverReusedAcrossEndAndReset) {
    std::vector<int> ids;
    ids.push_back(AudioEngine::play2d("a.ogg"));
    ids.push_back(AudioEngine::play2d("a.ogg", true));
    AudioEngine::stop(ids.back());
    ids.push_back(AudioEngine::play2d("b.ogg"));
    AudioEngine::end();
    ids.push_back(AudioEngine::play2d("b.ogg"));
    AudioEngine::reset();
    ids.push_back(AudioEngine::play2d("c.ogg"));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], AudioEngine::INVALID_AUDIO_ID);
        if (i > 0) {
            EXPECT_GT(ids[i], ids[i - 1]);
        }
    }
    EXPECT_EQ(AudioEngine::getState(ids[0]), AudioState::ERROR) << "end releases every instance";
    EXPECT_EQ(AudioEngine::getState(ids.back()), AudioState::PLAYING);
    // An empty name gives the invalid id instead of an instance.
    EXPECT_EQ(AudioEngine::play2d(""), AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, PauseResumeAndStopActOnOneInstance) {
    int music = AudioEngine::play2d("music.ogg", true);
    int click = AudioEngine::play2d("click.ogg");
    AudioEngine::pause(music);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::PLAYING);
    EXPECT_TRUE(recorder().isPaused(music));
    EXPECT_EQ(recorder().playingIds(), std::vector<int>{click});

    AudioEngine::resume(music);
    AudioEngine::resume(music);  // already playing: no second call
    EXPECT_EQ(AudioEngine::getState(music), AudioState::PLAYING);
    AudioEngine::stop(click);
    AudioEngine::stop(click);
    // An ended id is accepted and ignored, so callers need not check before they stop or pause.
    AudioEngine::pause(click);
    EXPECT_EQ(AudioEngine::getState(click), AudioState::ERROR);
    EXPECT_EQ(recorder().liveIds(), std::vector<int>{music});

    std::vector<AudioCall::Kind> kinds;
    for (const AudioCall &call : recorder().calls()) kinds.push_back(call.kind);
    using K = AudioCall::Kind;
    // Two starts and five further requests that change nothing or something come down to five
    // backend calls: the repeated resume, the repeated stop and the pause after it are not passed
    // on.
    EXPECT_EQ(kinds, (std::vector<K>{K::Start, K::Start, K::Pause, K::Resume, K::Stop}));
    EXPECT_EQ(recorder().calls()[4].file, "click.ogg");
    EXPECT_EQ(AudioEngine::getState(12345), AudioState::ERROR);
}

TEST_F(AudioEngineTest, ResumeAllBringsBackOnlyWhatPauseAllPaused) {
    int music = AudioEngine::play2d("music.ogg", true);
    int loop = AudioEngine::play2d("rain.ogg", true);
    int effect = AudioEngine::play2d("click.ogg");
    AudioEngine::pause(music);   // music switched off
    AudioEngine::pauseAll();     // the app goes to the background
    // The effect is already paused by pauseAll. Pausing it by its id marks it as paused on its
    // own, which takes it out of what resumeAll brings back.
    AudioEngine::pause(effect);  // paused on its own while in the background
    for (int id : {music, loop, effect}) EXPECT_EQ(AudioEngine::getState(id), AudioState::PAUSED);

    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::PAUSED);
    EXPECT_EQ(AudioEngine::getState(loop), AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getState(effect), AudioState::PAUSED);
    EXPECT_EQ(recorder().playingIds(), std::vector<int>{loop});
    size_t pauses = 0;
    // The comparison adds 1 for a pause and 0 for other kinds. The three are music, then rain and
    // click through pauseAll; the later pause of click changed the engine's record without
    // reaching the backend again.
    for (const AudioCall &call : recorder().calls()) pauses += call.kind == AudioCall::Kind::Pause;
    EXPECT_EQ(pauses, 3u) << "music once on its own, then pauseAll touched only the two playing";
}

TEST_F(AudioEngineTest, StopAllEndsPlayingPausedAndLoopingInstances) {
    int music = AudioEngine::play2d("music.ogg", true);
    int paused = AudioEngine::play2d("a.ogg");
    int effect = AudioEngine::play2d("b.ogg");
    AudioEngine::pause(paused);
    AudioEngine::stopAll();
    for (int id : {music, paused, effect}) EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
    EXPECT_TRUE(recorder().liveIds().empty());
    // resumeAll must not revive an instance that was paused when stopAll ended it.
    AudioEngine::resumeAll();
    EXPECT_TRUE(recorder().liveIds().empty());
}

TEST_F(AudioEngineTest, VolumeIsClampedAndRecorded) {
    struct Case {
        float given;
        float kept;
    };
    // NaN compares false with both bounds, so a clamp lets it through or not depending on how it
    // is written. Here it has to come out as 0.
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{NAN, 0.0f}}) {
        int id = AudioEngine::play2d("a.ogg", false, c.given);
        EXPECT_EQ(AudioEngine::getVolume(id), c.kept) << c.given;
        // The backend receives the clamped volume at the start, not the one the caller gave.
        EXPECT_EQ(recorder().starts().back().volume, c.kept);
        AudioEngine::setVolume(id, 0.25f);
        EXPECT_EQ(AudioEngine::getVolume(id), 0.25f);
        EXPECT_EQ(recorder().volumeOf(id), 0.25f);
    }
    // An unknown id reads as silent.
    EXPECT_EQ(AudioEngine::getVolume(9999), 0.0f);
}

// A known clip length ends a non-looping instance after exactly that many 1/60 s frames.
TEST_F(AudioEngineTest, KnownDurationEndsInstanceOnItsFrame) {
    struct Case {
        const char *file;
        std::string bytes;
        const char *durationText;
        int frames;
    };
    // Frames are seconds times 60: 0.5 s gives 30. The second file has no readable length of its
    // own, so the text file beside it supplies 0.25 s, or 15 frames. The third would last 120
    // frames by its own data but gets 6 from the text. Spaces and a line break around the number
    // are accepted.
    std::vector<Case> cases = {
        {"sound/tone.wav", wav(8000, 0.5), nullptr, 30},
        {"sound/tone.ogg", "OggS not really", "0.25\n", 15},
        {"sound/named.wav", wav(8000, 2.0), " 0.1 ", 6},  // the sibling text wins
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(c.file, c.bytes);
        if (c.durationText) writeFile(std::string(c.file) + ".duration", c.durationText);
        int id = AudioEngine::play2d(c.file);
        int finished = 0;
        AudioEngine::setFinishCallback(id, [&](int doneId, const std::string &file) {
            ++finished;
            EXPECT_EQ(doneId, id);
            EXPECT_EQ(file, c.file);
            // The instance is already gone when the callback runs, so a callback cannot stop or
            // query the sound it is told about.
            EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
        });
        EXPECT_NEAR(AudioEngine::getDuration(id), c.frames / 60.0, 1e-6);
        // Stops one frame short, so that ending too early and ending too late both fail.
        step(c.frames - 1);
        EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
        EXPECT_EQ(finished, 0);
        step(1);
        EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(recorder().calls().back().kind, AudioCall::Kind::Finish);
        EXPECT_FALSE(recorder().isLive(id));
        // A second of further frames shows that the callback runs once and not again.
        step(60);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(AudioEngineTest, LoopingInstanceNeverEndsUntilLoopIsCleared) {
    writeFile("tone.wav", wav(8000, 0.5));
    int id = AudioEngine::play2d("tone.wav", true);
    // 600 frames are 20 passes of the 0.5 s clip.
    step(600);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    AudioEngine::setLoop(id, false);
    EXPECT_FALSE(AudioEngine::isLoop(id));
    // With looping off, at most one more pass of 30 frames is left.
    step(30);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
}

TEST_F(AudioEngineTest, UnknownDurationPlaysUntilStopped) {
    writeFile("plain.ogg", "OggS");
    writeFile("empty.wav", "");
    // Three ways to have no length: no file at all, an ogg with no text file beside it, and an
    // empty wav. Such a sound plays on through 600 frames and ends when stopped.
    for (const char *file : {"missing.ogg", "plain.ogg", "empty.wav"}) {
        int id = AudioEngine::play2d(file);
        EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::TIME_UNKNOWN) << file;
        step(600);
        EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING) << file;
        AudioEngine::stop(id);
        EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
    }
}

TEST_F(AudioEngineTest, DamagedLengthInformationIsLoggedAndTreatedAsUnknown) {
    // Of the 30 bytes kept, 12 are the RIFF header and 8 the chunk's own header, which leaves 10
    // of the 16 format bytes.
    std::string truncated = wav(8000, 0.5).substr(0, 30);  // cut inside the fmt chunk
    writeFile("cut.wav", truncated);
    writeFile("bad.ogg", "x");
    writeFile("bad.ogg.duration", "soon");
    writeFile("negative.ogg", "x");
    writeFile("negative.ogg.duration", "-2");
    for (const char *file : {"cut.wav", "bad.ogg", "negative.ogg"}) {
        // Emptied for each file, so the name found below comes from this round's message.
        engine::Log::clear();
        int id = AudioEngine::play2d(file);
        EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::TIME_UNKNOWN) << file;
        EXPECT_TRUE(engine::Log::contains(file)) << file;
        step(120);
        EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING) << file;
    }
}

TEST_F(AudioEngineTest, PausedInstancesAndAStoppedDirectorDoNotAdvance) {
    writeFile("tone.wav", wav(8000, 0.5));
    int id = AudioEngine::play2d("tone.wav");
    step(10);
    AudioEngine::pause(id);
    step(100);
    AudioEngine::resume(id);
    step(5);
    AudioEngine::pauseAll();
    step(100);
    AudioEngine::resumeAll();
    engine::Director::getInstance()->stopAnimation();
    step(100);
    engine::Director::getInstance()->startAnimation();
    // Frames that count are 10 + 5 + 14 = 29, and the next one is the 30th of the half-second
    // clip. The 300 frames stepped while paused, while all were paused and while the director
    // stood still add nothing.
    step(14);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::PLAYING);
    step(1);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::ERROR);
}

TEST_F(AudioEngineTest, StoppingDoesNotCallTheFinishCallback) {
    writeFile("tone.wav", wav(8000, 0.5));
    int id = AudioEngine::play2d("tone.wav");
    bool called = false;
    AudioEngine::setFinishCallback(id, [&](int, const std::string &) { called = true; });
    step(10);
    AudioEngine::stop(id);
    // Runs well past frame 30, where the clip would have ended by itself.
    step(60);
    EXPECT_FALSE(called);
}

TEST_F(AudioEngineTest, FinishCallbackMayStartTheNextSound) {
    writeFile("tone.wav", wav(6000, 0.1));  // 6 frames
    std::vector<int> played;
    // Held in a named std::function because the body passes itself on as the next sound's
    // callback, which a plain lambda cannot do by its own name.
    std::function<void(int, const std::string &)> again = [&](int, const std::string &file) {
        // Ends the chain: the third sound's callback returns here and starts nothing.
        if (played.size() >= 3) return;
        played.push_back(AudioEngine::play2d(file));
        AudioEngine::setFinishCallback(played.back(), again);
    };
    again(AudioEngine::INVALID_AUDIO_ID, "tone.wav");
    // 3 sounds of 6 frames fit into 18 only if each new one begins on the frame that finished the
    // one before.
    step(18);
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(AudioEngine::getState(played.back()), AudioState::ERROR);
    EXPECT_EQ(recorder().countStarts("tone.wav"), 3u);
}

TEST_F(AudioEngineTest, ResetBetweenTestsLeavesNoTimerBehind) {
    writeFile("tone.wav", wav(8000, 0.5));
    int before = AudioEngine::play2d("tone.wav");
    AudioEngine::reset();
    step(60);  // the old instance's timer finds nothing and goes
    EXPECT_EQ(AudioEngine::getState(before), AudioState::ERROR);
    // Even the start made before the reset is gone from the record, and no finish was added during
    // the 60 frames.
    EXPECT_TRUE(recorder().calls().empty());
}

}  // namespace
