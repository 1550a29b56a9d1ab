#include "engine/audio/RecordingAudioBackend.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char *kTag = "audio";

uint32_t readLe32(const unsigned char *p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t readLe16(const unsigned char *p) {
    return uint16_t(p[0] | (p[1] << 8));
}

bool isWav(const unsigned char *bytes, size_t size) {
    return size >= 12 && std::string(reinterpret_cast<const char *>(bytes), 4) == "RIFF" &&
           std::string(reinterpret_cast<const char *>(bytes) + 8, 4) == "WAVE";
}

// Seconds of sound in a RIFF/WAVE file, or a negative number when its chunks do not add up.
double wavSeconds(const unsigned char *bytes, size_t size) {
    double byte_rate = 0.0;
    double data_size = -1.0;
    size_t at = 12;
    while (at + 8 <= size && (byte_rate <= 0.0 || data_size < 0.0)) {
        std::string id(reinterpret_cast<const char *>(bytes) + at, 4);
        size_t chunk_size = readLe32(bytes + at + 4);
        size_t body = at + 8;
        size_t available = size - body;
        if (id == "fmt ") {
            if (chunk_size < 16 || available < 16) return -1.0;
            uint32_t sample_rate = readLe32(bytes + body + 4);
            uint32_t rate = readLe32(bytes + body + 8);
            uint16_t block_align = readLe16(bytes + body + 12);
            byte_rate = rate != 0 ? double(rate) : double(sample_rate) * block_align;
            if (byte_rate <= 0.0) return -1.0;
        } else if (id == "data") {
            // Recorders that stream often leave the size unfinished; count what is there.
            data_size = double(chunk_size < available ? chunk_size : available);
        }
        if (chunk_size >= available) break;
        at = body + chunk_size + (chunk_size & 1);
    }
    if (byte_rate <= 0.0 || data_size < 0.0) return -1.0;
    return data_size / byte_rate;
}

// A ".duration" text: one non-negative number of seconds, blanks around it allowed.
bool parseSeconds(const std::string &text, double &seconds) {
    const char *begin = text.c_str();
    char *end = nullptr;
    errno = 0;
    double value = std::strtod(begin, &end);
    if (end == begin || errno != 0 || !std::isfinite(value) || value < 0.0) return false;
    for (; *end; ++end) {
        if (*end != ' ' && *end != '\t' && *end != '\r' && *end != '\n') return false;
    }
    seconds = value;
    return true;
}

float readDuration(const std::string &full_path) {
    FileUtils *files = FileUtils::getInstance();
    std::string duration_path = full_path + ".duration";
    if (files->isFileExist(duration_path)) {
        double seconds = 0.0;
        if (parseSeconds(files->getStringFromFile(duration_path), seconds)) return float(seconds);
        Log::error(kTag, "%s: not a number of seconds", duration_path.c_str());
        return AudioBackend::kUnknownDuration;
    }
    auto data = files->getDataFromFile(full_path);
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(data.data());
    if (!isWav(bytes, data.size())) return AudioBackend::kUnknownDuration;
    double seconds = wavSeconds(bytes, data.size());
    if (seconds < 0.0) {
        Log::error(kTag, "%s: broken WAV header", full_path.c_str());
        return AudioBackend::kUnknownDuration;
    }
    return float(seconds);
}

}  // namespace

void RecordingAudioBackend::record(AudioCall::Kind kind, int id) {
    AudioCall call;
    call.kind = kind;
    call.id = id;
    auto found = live_.find(id);
    if (found != live_.end()) {
        call.file = found->second.file;
        call.loop = found->second.loop;
        call.volume = found->second.volume;
    }
    calls_.push_back(call);
}

void RecordingAudioBackend::start(int id, const AudioPlay &play) {
    live_[id] = LiveInstance{play.file, play.loop, play.volume, false};
    AudioCall call;
    static_cast<AudioPlay &>(call) = play;
    call.kind = AudioCall::Kind::Start;
    call.id = id;
    calls_.push_back(call);
}

void RecordingAudioBackend::stop(int id) {
    record(AudioCall::Kind::Stop, id);
    live_.erase(id);
}

void RecordingAudioBackend::finish(int id) {
    record(AudioCall::Kind::Finish, id);
    live_.erase(id);
}

void RecordingAudioBackend::pause(int id) {
    auto found = live_.find(id);
    if (found != live_.end()) found->second.paused = true;
    record(AudioCall::Kind::Pause, id);
}

void RecordingAudioBackend::resume(int id) {
    auto found = live_.find(id);
    if (found != live_.end()) found->second.paused = false;
    record(AudioCall::Kind::Resume, id);
}

void RecordingAudioBackend::setVolume(int id, float volume) {
    auto found = live_.find(id);
    if (found != live_.end()) found->second.volume = volume;
    record(AudioCall::Kind::SetVolume, id);
    calls_.back().volume = volume;
}

void RecordingAudioBackend::setLoop(int id, bool loop) {
    auto found = live_.find(id);
    if (found != live_.end()) found->second.loop = loop;
    record(AudioCall::Kind::SetLoop, id);
    calls_.back().loop = loop;
}

void RecordingAudioBackend::preload(const std::string &file) {
    AudioCall call;
    call.kind = AudioCall::Kind::Preload;
    call.file = file;
    calls_.push_back(call);
}

void RecordingAudioBackend::unload(const std::string &file) {
    AudioCall call;
    call.kind = AudioCall::Kind::Unload;
    call.file = file;
    calls_.push_back(call);
    std::string full_path = FileUtils::getInstance()->fullPathForFilename(file);
    if (!full_path.empty()) durations_.erase(full_path);
}

float RecordingAudioBackend::getDuration(const std::string &file) {
    if (file.empty()) return kUnknownDuration;
    std::string full_path = FileUtils::getInstance()->fullPathForFilename(file);
    if (full_path.empty()) return kUnknownDuration;
    auto cached = durations_.find(full_path);
    if (cached != durations_.end()) return cached->second;
    float seconds = readDuration(full_path);
    durations_[full_path] = seconds;
    return seconds;
}

std::vector<AudioCall> RecordingAudioBackend::starts() const {
    std::vector<AudioCall> result;
    for (const AudioCall &call : calls_) {
        if (call.kind == AudioCall::Kind::Start) result.push_back(call);
    }
    return result;
}

size_t RecordingAudioBackend::countStarts(const std::string &file) const {
    size_t count = 0;
    for (const AudioCall &call : calls_) {
        if (call.kind == AudioCall::Kind::Start && call.file == file) ++count;
    }
    return count;
}

std::vector<int> RecordingAudioBackend::liveIds() const {
    std::vector<int> ids;
    for (const auto &entry : live_) ids.push_back(entry.first);
    return ids;
}

std::vector<int> RecordingAudioBackend::playingIds() const {
    std::vector<int> ids;
    for (const auto &entry : live_) {
        if (!entry.second.paused) ids.push_back(entry.first);
    }
    return ids;
}

bool RecordingAudioBackend::isLive(int id) const {
    return live_.count(id) != 0;
}

bool RecordingAudioBackend::isPaused(int id) const {
    auto found = live_.find(id);
    return found != live_.end() && found->second.paused;
}

std::string RecordingAudioBackend::fileOf(int id) const {
    auto found = live_.find(id);
    return found != live_.end() ? found->second.file : std::string();
}

float RecordingAudioBackend::volumeOf(int id) const {
    auto found = live_.find(id);
    return found != live_.end() ? found->second.volume : 0.0f;
}

void RecordingAudioBackend::clear() {
    calls_.clear();
}

}  // namespace engine
