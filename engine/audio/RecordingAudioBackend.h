#pragma once
// The default audio backend: plays nothing, keeps every call in order so tests can read what was
// heard, and knows a clip's length from a WAV header or a "<file>.duration" text beside it.
#include <map>
#include <string>
#include <unordered_map>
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
    RecordingAudioBackend();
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

    // Built from the log when asked for; read it again after more calls were made.
    const std::vector<AudioCall> &calls() const;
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
    // One logged call; the file points at the name's entry in clips_, so logging copies nothing.
    struct Record {
        AudioCall::Kind kind = AudioCall::Kind::Start;
        int id = -1;
        const std::string *file = nullptr;
        bool loop = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };
    struct LiveInstance {
        int id = 0;
        const std::string *file = nullptr;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
    };
    // What a file name resolved to, while the file lookups stay as they were.
    struct Clip {
        std::string full_path;
        unsigned long long lookup_generation = 0;  // 0: look the name up again
        bool duration_known = false;
        float duration = kUnknownDuration;
    };

    const std::string *intern(const std::string &file);
    Clip &clipFor(const std::string &file);
    LiveInstance *findLive(int id);
    const LiveInstance *findLive(int id) const;
    void forget(int id);
    void record(AudioCall::Kind kind, int id);

    std::vector<Record> log_;
    mutable std::vector<AudioCall> calls_;  // log_ as calls, up to its size
    std::vector<LiveInstance> live_;        // ascending by id
    // By the name as played; entries stay, so their keys can be pointed at.
    std::unordered_map<std::string, Clip> clips_;
    // By full path; unload forgets an entry.
    std::map<std::string, float> durations_;
};

}  // namespace engine
