#pragma once
// The audio engine the game plays its music and effects through: every play is an instance with an
// id (never reused in a session), a state and a volume. A non-looping instance whose clip length is
// known ends by itself after that long, counted in the director's frames; one of unknown length
// plays until stopped. Everything is static, like the engine's other audio entry points.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend;

enum class AudioState { ERROR = -1, PLAYING, PAUSED };

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;

    using FinishCallback = std::function<void(int id, const std::string &file)>;

    // Makes the backend (the recording one unless one was set); playing does it on demand too.
    static bool lazyInit();
    // Stops and releases every instance. The backend and its record stay.
    static void end();

    // volume is clamped to [0, 1]. An empty file gives INVALID_AUDIO_ID.
    static int play2d(const std::string &file, bool loop = false, float volume = 1.0f);
    // The same with the play's pitch, pan and gain passed on to the backend.
    static int play(const AudioPlay &request);

    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    // Pauses what is playing; resumeAll resumes only what pauseAll paused, so a sound paused on its
    // own (music switched off) stays paused through a trip to the background.
    static void pauseAll();
    static void resumeAll();
    static void stopAll();

    // ERROR for an id that never played or has stopped or ended.
    static AudioState getState(int id);
    static void setVolume(int id, float volume);
    // 0 for an unknown id.
    static float getVolume(int id);
    static void setLoop(int id, bool loop);
    static bool isLoop(int id);
    // The clip's length in seconds, or TIME_UNKNOWN.
    static float getDuration(int id);
    // Called once when the instance ends by itself (not when it is stopped), after it is gone.
    static void setFinishCallback(int id, FinishCallback callback);

    static void preload(const std::string &file);
    static void uncache(const std::string &file);

    static AudioBackend *getBackend();
    // The backend when it is the recording one, else null.
    static RecordingAudioBackend *getRecordingBackend();
    // Stops every instance on the old backend first; null puts a fresh recording backend back.
    static void setBackend(std::unique_ptr<AudioBackend> backend);

    // Forgets all instances and the backend without calling anyone (between tests). The id counter
    // is kept: ids are never reused.
    static void reset();
};

}  // namespace engine
