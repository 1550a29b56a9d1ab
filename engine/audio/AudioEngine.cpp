#include "engine/audio/AudioEngine.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

const char *kTag = "audio";
// Same tolerance as the scheduler's waits, so 0.5 s at 1/60 s is exactly 30 frames.
const double kTimeEpsilon = 1e-6;

struct Instance {
    std::string file;
    bool loop = false;
    float volume = 1.0f;
    float duration = AudioEngine::TIME_UNKNOWN;
    double elapsed = 0.0;
    AudioState state = AudioState::PLAYING;
    // Set by pauseAll, so resumeAll leaves alone what was paused on its own.
    bool paused_by_all = false;
    // Whether a frame timer counts this instance's time (only clips of known length have one).
    bool timed = false;
    AudioEngine::FinishCallback on_finish;
};

struct EngineState {
    std::unique_ptr<AudioBackend> backend;
    std::map<int, Instance> instances;
};

EngineState &engineState() {
    static EngineState state;
    return state;
}

// Outside EngineState on purpose: reset and end never hand out an id twice.
int g_next_id = 1;
// The scheduler target all instance timers share; each has its own key.
char g_timer_target = 0;

float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // NaN too
    return volume > 1.0f ? 1.0f : volume;
}

std::string timerKey(int id) {
    return "audio.instance." + std::to_string(id);
}

// Never makes a director: teardown may come after the director is gone.
void unscheduleTimer(int id) {
    Director *director = Director::peekInstance();
    if (director) director->getScheduler()->unschedule(timerKey(id), &g_timer_target);
}

Instance *findInstance(int id) {
    auto found = engineState().instances.find(id);
    return found != engineState().instances.end() ? &found->second : nullptr;
}

// One frame of a timed instance: paused ones hold still, loops wrap, others end at their length.
void advanceInstance(int id, float dt) {
    EngineState &state = engineState();
    auto found = state.instances.find(id);
    if (found == state.instances.end()) {
        // Left behind by a reset.
        unscheduleTimer(id);
        return;
    }
    Instance &instance = found->second;
    if (instance.state != AudioState::PLAYING) return;
    instance.elapsed += dt;
    if (instance.loop) {
        if (instance.duration > 0.0f && instance.elapsed >= instance.duration) {
            instance.elapsed = std::fmod(instance.elapsed, double(instance.duration));
        }
        return;
    }
    if (instance.elapsed < double(instance.duration) - kTimeEpsilon) return;
    AudioEngine::FinishCallback on_finish = std::move(instance.on_finish);
    std::string file = instance.file;
    state.instances.erase(found);
    unscheduleTimer(id);
    if (state.backend) state.backend->finish(id);
    if (on_finish) on_finish(id, file);
}

void stopInstance(int id) {
    EngineState &state = engineState();
    auto found = state.instances.find(id);
    if (found == state.instances.end()) return;
    bool timed = found->second.timed;
    state.instances.erase(found);
    if (timed) unscheduleTimer(id);
    if (state.backend) state.backend->stop(id);
}

}  // namespace

bool AudioEngine::lazyInit() {
    EngineState &state = engineState();
    if (!state.backend) state.backend = std::make_unique<RecordingAudioBackend>();
    return true;
}

void AudioEngine::end() {
    stopAll();
}

int AudioEngine::play2d(const std::string &file, bool loop, float volume) {
    AudioPlay request;
    request.file = file;
    request.loop = loop;
    request.volume = volume;
    return play(request);
}

int AudioEngine::play(const AudioPlay &request) {
    if (request.file.empty()) {
        Log::error(kTag, "play: no file given");
        return INVALID_AUDIO_ID;
    }
    lazyInit();
    EngineState &state = engineState();
    AudioPlay play = request;
    play.volume = clampVolume(play.volume);

    int id = g_next_id++;
    Instance instance;
    instance.file = play.file;
    instance.loop = play.loop;
    instance.volume = play.volume;
    instance.duration = state.backend->getDuration(play.file);
    instance.timed = instance.duration >= 0.0f;
    if (!instance.timed) instance.duration = TIME_UNKNOWN;
    bool timed = instance.timed;
    state.instances[id] = std::move(instance);
    state.backend->start(id, play);
    if (timed) {
        Director::getInstance()->getScheduler()->schedule([id](float dt) { advanceInstance(id, dt); },
                                                          &g_timer_target, 0.0f, false, timerKey(id));
    }
    return id;
}

void AudioEngine::stop(int id) {
    stopInstance(id);
}

void AudioEngine::pause(int id) {
    Instance *instance = findInstance(id);
    if (!instance) return;
    if (instance->state == AudioState::PAUSED) {
        // Already silent from pauseAll: from now on it is paused on its own.
        instance->paused_by_all = false;
        return;
    }
    instance->state = AudioState::PAUSED;
    engineState().backend->pause(id);
}

void AudioEngine::resume(int id) {
    Instance *instance = findInstance(id);
    if (!instance || instance->state != AudioState::PAUSED) return;
    instance->state = AudioState::PLAYING;
    instance->paused_by_all = false;
    engineState().backend->resume(id);
}

void AudioEngine::pauseAll() {
    EngineState &state = engineState();
    for (auto &entry : state.instances) {
        if (entry.second.state != AudioState::PLAYING) continue;
        entry.second.state = AudioState::PAUSED;
        entry.second.paused_by_all = true;
        state.backend->pause(entry.first);
    }
}

void AudioEngine::resumeAll() {
    EngineState &state = engineState();
    for (auto &entry : state.instances) {
        if (entry.second.state != AudioState::PAUSED || !entry.second.paused_by_all) continue;
        entry.second.state = AudioState::PLAYING;
        entry.second.paused_by_all = false;
        state.backend->resume(entry.first);
    }
}

void AudioEngine::stopAll() {
    std::vector<int> ids;
    for (const auto &entry : engineState().instances) ids.push_back(entry.first);
    for (int id : ids) stopInstance(id);
}

AudioState AudioEngine::getState(int id) {
    Instance *instance = findInstance(id);
    return instance ? instance->state : AudioState::ERROR;
}

void AudioEngine::setVolume(int id, float volume) {
    Instance *instance = findInstance(id);
    if (!instance) return;
    instance->volume = clampVolume(volume);
    engineState().backend->setVolume(id, instance->volume);
}

float AudioEngine::getVolume(int id) {
    Instance *instance = findInstance(id);
    return instance ? instance->volume : 0.0f;
}

void AudioEngine::setLoop(int id, bool loop) {
    Instance *instance = findInstance(id);
    if (!instance || instance->loop == loop) return;
    instance->loop = loop;
    engineState().backend->setLoop(id, loop);
}

bool AudioEngine::isLoop(int id) {
    Instance *instance = findInstance(id);
    return instance && instance->loop;
}

float AudioEngine::getDuration(int id) {
    Instance *instance = findInstance(id);
    return instance ? instance->duration : TIME_UNKNOWN;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    Instance *instance = findInstance(id);
    if (instance) instance->on_finish = std::move(callback);
}

void AudioEngine::preload(const std::string &file) {
    if (file.empty()) return;
    lazyInit();
    engineState().backend->preload(file);
}

void AudioEngine::uncache(const std::string &file) {
    if (file.empty()) return;
    lazyInit();
    engineState().backend->unload(file);
}

AudioBackend *AudioEngine::getBackend() {
    lazyInit();
    return engineState().backend.get();
}

RecordingAudioBackend *AudioEngine::getRecordingBackend() {
    return dynamic_cast<RecordingAudioBackend *>(getBackend());
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    stopAll();
    engineState().backend = std::move(backend);
    lazyInit();
}

void AudioEngine::reset() {
    EngineState &state = engineState();
    state.instances.clear();
    state.backend.reset();
}

}  // namespace engine
