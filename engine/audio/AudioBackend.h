#pragma once
// What the audio engine asks of whatever makes the sound. The engine owns instance ids, states and
// timing; a backend only carries out each call. The default one plays nothing and records.
#include <string>

namespace engine {

// One play request as it reaches a backend. Pitch, pan and gain come from the simple engine's
// effects; plain plays leave them neutral.
struct AudioPlay {
    std::string file;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

class AudioBackend {
public:
    // What getDuration answers for a clip whose length cannot be known.
    static constexpr float kUnknownDuration = -1.0f;

    virtual ~AudioBackend() = default;

    virtual void start(int id, const AudioPlay &play) = 0;
    virtual void stop(int id) = 0;
    // The instance reached its end by itself; free what it holds.
    virtual void finish(int id) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual void setLoop(int id, bool loop) = 0;
    virtual void preload(const std::string &file) = 0;
    virtual void unload(const std::string &file) = 0;
    // Length of the clip in seconds, or kUnknownDuration.
    virtual float getDuration(const std::string &file) = 0;
};

}  // namespace engine
