#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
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
    int id = 0;
    const std::string *file = nullptr;  // interned in EngineState::files
    bool loop = false;
    float volume = 1.0f;
    float duration = AudioEngine::TIME_UNKNOWN;
    double elapsed = 0.0;
    AudioState state = AudioState::PLAYING;
    // Set by pauseAll, so resumeAll leaves alone what was paused on its own.
    bool paused_by_all = false;
    // Whether the frame timer counts this instance's time (only clips of known length are timed).
    bool timed = false;
    // The scheduler pass that first counts it: one started during a pass waits for the next.
    unsigned long long first_pass = 0;
    AudioEngine::FinishCallback on_finish;
};

struct EngineState {
    EngineState() {
        // Room for what a busy screen plays at once, so starting a sound allocates nothing.
        instances.reserve(64);
    }
    std::unique_ptr<AudioBackend> backend;
    // Ascending by id: ids only grow, so a new instance goes at the end.
    std::vector<Instance> instances;
    // Every file name played, so instances point at one copy instead of holding their own.
    std::unordered_set<std::string> files;
    // A scratch request for play2d; reused, so its file keeps its capacity.
    AudioPlay request;
    bool request_busy = false;
};

EngineState &engineState() {
    static EngineState state;
    return state;
}

// Outside EngineState on purpose: reset and end never hand out an id twice.
int g_next_id = 1;
// The scheduler target of the one frame timer that counts every timed instance.
char g_timer_target = 0;
const std::string kTimerKey = "audio.instances";

float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // NaN too
    return volume > 1.0f ? 1.0f : volume;
}

std::vector<Instance>::iterator lowerBound(int id) {
    std::vector<Instance> &instances = engineState().instances;
    return std::lower_bound(instances.begin(), instances.end(), id,
                            [](const Instance &instance, int wanted) { return instance.id < wanted; });
}

Instance *findInstance(int id) {
    auto found = lowerBound(id);
    return found != engineState().instances.end() && found->id == id ? &*found : nullptr;
}

const std::string *internFile(const std::string &file) {
    std::unordered_set<std::string> &files = engineState().files;
    auto found = files.find(file);
    if (found == files.end()) found = files.insert(file).first;
    return &*found;
}

// One frame of the timed instances, in the order they started: paused ones hold still, loops
// wrap, others end at their length. Finish callbacks may start or stop sounds meanwhile.
void advanceInstances(float dt) {
    EngineState &state = engineState();
    Director *director = Director::peekInstance();
    if (!director) return;
    const unsigned long long pass = director->getScheduler()->getPassCount();
    size_t index = 0;
    while (index < state.instances.size()) {
        Instance &instance = state.instances[index];
        if (!instance.timed || instance.first_pass > pass || instance.state != AudioState::PLAYING) {
            ++index;
            continue;
        }
        instance.elapsed += dt;
        if (instance.loop) {
            if (instance.duration > 0.0f && instance.elapsed >= instance.duration) {
                instance.elapsed = std::fmod(instance.elapsed, double(instance.duration));
            }
            ++index;
            continue;
        }
        if (instance.elapsed < double(instance.duration) - kTimeEpsilon) {
            ++index;
            continue;
        }
        const int id = instance.id;
        const std::string *file = instance.file;
        AudioEngine::FinishCallback on_finish = std::move(instance.on_finish);
        state.instances.erase(state.instances.begin() + static_cast<std::ptrdiff_t>(index));
        if (state.backend) state.backend->finish(id);
        if (on_finish) on_finish(id, *file);
        index = static_cast<size_t>(lowerBound(id + 1) - state.instances.begin());
    }
}

// Scheduled once per scheduler and kept: starting a sound then schedules nothing.
void ensureTimer() {
    Scheduler *scheduler = Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(kTimerKey, &g_timer_target)) return;
    scheduler->schedule([](float dt) { advanceInstances(dt); }, &g_timer_target, 0.0f, false, kTimerKey);
}

void stopInstance(int id) {
    EngineState &state = engineState();
    auto found = lowerBound(id);
    if (found == state.instances.end() || found->id != id) return;
    state.instances.erase(found);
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
    EngineState &state = engineState();
    if (state.request_busy) {
        // A backend playing from inside a start: a request of its own.
        AudioPlay request;
        request.file = file;
        request.loop = loop;
        request.volume = volume;
        return play(request);
    }
    state.request_busy = true;
    state.request.file = file;
    state.request.loop = loop;
    state.request.volume = volume;
    const int id = play(state.request);
    state.request_busy = false;
    return id;
}

int AudioEngine::play(const AudioPlay &request) {
    if (request.file.empty()) {
        Log::error(kTag, "play: no file given");
        return INVALID_AUDIO_ID;
    }
    lazyInit();
    EngineState &state = engineState();
    const float volume = clampVolume(request.volume);

    Instance instance;
    instance.id = g_next_id++;
    instance.file = internFile(request.file);
    instance.loop = request.loop;
    instance.volume = volume;
    instance.duration = state.backend->getDuration(request.file);
    instance.timed = instance.duration >= 0.0f;
    if (!instance.timed) instance.duration = TIME_UNKNOWN;
    const int id = instance.id;
    const bool timed = instance.timed;
    if (timed) {
        ensureTimer();
        instance.first_pass = Director::getInstance()->getScheduler()->getPassCount() + 1;
    }
    state.instances.push_back(std::move(instance));
    if (volume == request.volume) {
        state.backend->start(id, request);
    } else {
        AudioPlay clamped = request;
        clamped.volume = volume;
        state.backend->start(id, clamped);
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
    for (Instance &instance : state.instances) {
        if (instance.state != AudioState::PLAYING) continue;
        instance.state = AudioState::PAUSED;
        instance.paused_by_all = true;
        state.backend->pause(instance.id);
    }
}

void AudioEngine::resumeAll() {
    EngineState &state = engineState();
    for (Instance &instance : state.instances) {
        if (instance.state != AudioState::PAUSED || !instance.paused_by_all) continue;
        instance.state = AudioState::PLAYING;
        instance.paused_by_all = false;
        state.backend->resume(instance.id);
    }
}

void AudioEngine::stopAll() {
    std::vector<int> ids;
    for (const Instance &instance : engineState().instances) ids.push_back(instance.id);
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
