#pragma once
// The default audio backend: plays nothing, keeps every call in order so tests can read what was
// heard, and knows a clip's length from a WAV header or a "<file>.duration" text beside it.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The play fields hold the request for a start, the instance's file, loop and volume for the other
// calls, and the file alone for preload and unload.
struct AudioCall : AudioPlay {
    enum class Kind { Start, Stop, Finish, Pause, Resume, SetVolume, SetLoop, Preload, Unload };

    Kind kind = Kind::Start;
    int id = -1;  // -1 for preload and unload

    // A start at volume 0 (a muted mini game's effect) was not heard.
    bool audible() const { return volume > 0.0f; }
};

class RecordingAudioBackend : public AudioBackend {
public:
    void start(int id, const AudioPlay &play) override;
    void stop(int id) override;
    void finish(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    void setVolume(int id, float volume) override;
    void setLoop(int id, bool loop) override;
    void preload(const std::string &file) override;
    void unload(const std::string &file) override;
    float getDuration(const std::string &file) override;

    const std::vector<AudioCall> &calls() const { return calls_; }
    // The start calls only, in order.
    std::vector<AudioCall> starts() const;
    size_t countStarts(const std::string &file) const;
    // Started and neither stopped nor finished, ascending; playingIds leaves out the paused ones.
    std::vector<int> liveIds() const;
    std::vector<int> playingIds() const;
    bool isLive(int id) const;
    bool isPaused(int id) const;
    // Empty / 0 for an id that is not live.
    std::string fileOf(int id) const;
    float volumeOf(int id) const;
    // Forgets the recorded calls; what is live stays live.
    void clear();

private:
    struct LiveInstance {
        std::string file;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
    };

    void record(AudioCall::Kind kind, int id);

    std::vector<AudioCall> calls_;
    std::map<int, LiveInstance> live_;
    // By full path; unload forgets an entry.
    std::map<std::string, float> durations_;
};

}  // namespace engine
