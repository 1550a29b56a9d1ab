/*
 * Keeps two records of what it is told: a log of the calls in order, and a list of live instances
 * with their current file, loop, volume and pause flag. Each instance call changes or reads the
 * live entry and appends to the log, and the queries answer from one or the other. File names are
 * interned as keys of clips_, so log and live entries hold pointers into that map. Clip lengths
 * come from a sidecar text or a WAV header and are cached twice, by name and by full path, so
 * unload has to clear both.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char *kTag = "audio";

// Widening each byte before the shift keeps a top byte of 128 or more out of the sign bit of an
// int. Bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100. The caller must have checked that four
// bytes are there.
uint32_t readLe32(const unsigned char *p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t readLe16(const unsigned char *p) {
    return uint16_t(p[0] | (p[1] << 8));
}

bool isWav(const unsigned char *bytes, size_t size) {
    // The size test comes first, so a short or empty buffer is not read. Bytes 4 to 7, the RIFF
    // size, are not looked at.
    return size >= 12 && std::string(reinterpret_cast<const char *>(bytes), 4) == "RIFF" &&
           std::string(reinterpret_cast<const char *>(bytes) + 8, 4) == "WAVE";
}

// Seconds of sound in a RIFF/WAVE file, or a negative number when its chunks do not add up.
double wavSeconds(const unsigned char *bytes, size_t size) {
    double byte_rate = 0.0;
    // Negative means no data chunk seen yet, since 0 is a valid size for a clip without sound.
    double data_size = -1.0;
    size_t at = 12;
    // Chunks may come in either order, and the walk stops once both values are known. With a
    // 16-byte fmt chunk at 12, its body is at 20, the data chunk starts at 36 and its samples at
    // 44; 88200 bytes at 44100 bytes per second then give 2 s.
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
            // A header with no byte rate falls back on sample rate times block size, so 44100
            // frames of 4 bytes give 176400. The product is taken in double, where it cannot wrap.
            byte_rate = rate != 0 ? double(rate) : double(sample_rate) * block_align;
            if (byte_rate <= 0.0) return -1.0;
        } else if (id == "data") {
            // Recorders that stream often leave the size unfinished; count what is there.
            data_size = double(chunk_size < available ? chunk_size : available);
        }
        // Comparing before adding keeps a huge chunk size from carrying the position past the end
        // or wrapping it. A data chunk that fills the rest of the file leaves here too, with its
        // size already taken.
        if (chunk_size >= available) break;
        // RIFF pads chunks to an even length without counting the pad byte: a body at 20 with size
        // 5 puts the next chunk at 26.
        at = body + chunk_size + (chunk_size & 1);
    }
    if (byte_rate <= 0.0 || data_size < 0.0) return -1.0;
    return data_size / byte_rate;
}

// A ".duration" text: one non-negative number of seconds, blanks around it allowed.
bool parseSeconds(const std::string &text, double &seconds) {
    const char *begin = text.c_str();
    char *end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a value left from
    // earlier would reject a good number.
    errno = 0;
    double value = std::strtod(begin, &end);
    // Empty text leaves end at begin. The finite test is needed because strtod also accepts "inf"
    // and "nan".
    if (end == begin || errno != 0 || !std::isfinite(value) || value < 0.0) return false;
    // strtod skips blanks in front by itself; here the rest is checked, so "1.5" and a newline
    // pass while "1.5s" fails. On failure the caller's seconds stay untouched.
    for (; *end; ++end) {
        if (*end != ' ' && *end != '\t' && *end != '\r' && *end != '\n') return false;
    }
    seconds = value;
    return true;
}

// The sidecar text wins over the clip's own header. When it exists but does not parse, the length
// is unknown and the header is not tried. A file that is not a WAV gives unknown without an error,
// while a WAV whose chunks do not add up is logged.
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

RecordingAudioBackend::RecordingAudioBackend() {
    // A session's worth of calls and what plays at once, so recording allocates nothing.
    log_.reserve(8192);
    live_.reserve(64);
}

const std::string *RecordingAudioBackend::intern(const std::string &file) {
    // Elements of an unordered_map keep their address through a rehash, and nothing here erases
    // from clips_, so the pointer lasts as long as the backend. A new name gets an empty Clip, to
    // be resolved by getDuration.
    return &clips_.try_emplace(file).first->first;
}

RecordingAudioBackend::Clip &RecordingAudioBackend::clipFor(const std::string &file) {
    return clips_.try_emplace(file).first->second;
}

// Binary search, so live_ must stay sorted by id. The pointer is good until the next insert or
// erase in live_.
RecordingAudioBackend::LiveInstance *RecordingAudioBackend::findLive(int id) {
    auto found = std::lower_bound(live_.begin(), live_.end(), id,
                                  [](const LiveInstance &live, int wanted) { return live.id < wanted; });
    return found != live_.end() && found->id == id ? &*found : nullptr;
}

const RecordingAudioBackend::LiveInstance *RecordingAudioBackend::findLive(int id) const {
    // Casting const away is harmless here, as the other overload changes nothing.
    return const_cast<RecordingAudioBackend *>(this)->findLive(id);
}

void RecordingAudioBackend::forget(int id) {
    if (LiveInstance *live = findLive(id)) live_.erase(live_.begin() + (live - live_.data()));
}

// Copies the instance as it is now, so stop and finish must record before they forget it. For an
// id that is not live the entry keeps the defaults: no file, no loop, volume 1.
void RecordingAudioBackend::record(AudioCall::Kind kind, int id) {
    Record call;
    call.kind = kind;
    call.id = id;
    if (const LiveInstance *live = findLive(id)) {
        call.file = live->file;
        call.loop = live->loop;
        call.volume = live->volume;
    }
    log_.push_back(call);
}

const std::vector<AudioCall> &RecordingAudioBackend::calls() const {
    // calls_ mirrors the front of log_, so its size is where to go on: with 3 converted and 5
    // logged, entries 3 and 4 are added. Appending may move the elements, so a reference to a
    // single call should not be kept.
    for (size_t i = calls_.size(); i < log_.size(); ++i) {
        const Record &record = log_[i];
        AudioCall call;
        call.kind = record.kind;
        call.id = record.id;
        if (record.file) call.file = *record.file;
        call.loop = record.loop;
        call.volume = record.volume;
        call.pitch = record.pitch;
        call.pan = record.pan;
        call.gain = record.gain;
        calls_.push_back(call);
    }
    return calls_;
}

void RecordingAudioBackend::start(int id, const AudioPlay &play) {
    const std::string *file = intern(play.file);
    LiveInstance live{id, file, play.loop, play.volume, false};
    // Starting an id that is already live replaces its entry, pause flag included, so ids stay
    // unique in live_.
    if (LiveInstance *known = findLive(id)) {
        *known = live;
    } else {
        auto at = std::lower_bound(live_.begin(), live_.end(), id,
                                   [](const LiveInstance &other, int wanted) { return other.id < wanted; });
        live_.insert(at, live);
    }
    // Filled in by hand rather than by record, because the live entry does not hold pitch, pan and
    // gain.
    Record call;
    call.kind = AudioCall::Kind::Start;
    call.id = id;
    call.file = file;
    call.loop = play.loop;
    call.volume = play.volume;
    call.pitch = play.pitch;
    call.pan = play.pan;
    call.gain = play.gain;
    log_.push_back(call);
}

void RecordingAudioBackend::stop(int id) {
    record(AudioCall::Kind::Stop, id);
    forget(id);
}

void RecordingAudioBackend::finish(int id) {
    record(AudioCall::Kind::Finish, id);
    forget(id);
}

void RecordingAudioBackend::pause(int id) {
    if (LiveInstance *live = findLive(id)) live->paused = true;
    record(AudioCall::Kind::Pause, id);
}

void RecordingAudioBackend::resume(int id) {
    if (LiveInstance *live = findLive(id)) live->paused = false;
    record(AudioCall::Kind::Resume, id);
}

void RecordingAudioBackend::setVolume(int id, float volume) {
    if (LiveInstance *live = findLive(id)) live->volume = volume;
    record(AudioCall::Kind::SetVolume, id);
    // For an id that is not live, record had no volume to copy; writing it here logs the requested
    // value in both cases.
    log_.back().volume = volume;
}

void RecordingAudioBackend::setLoop(int id, bool loop) {
    if (LiveInstance *live = findLive(id)) live->loop = loop;
    record(AudioCall::Kind::SetLoop, id);
    log_.back().loop = loop;
}

void RecordingAudioBackend::preload(const std::string &file) {
    Record call;
    call.kind = AudioCall::Kind::Preload;
    call.file = intern(file);
    log_.push_back(call);
}

void RecordingAudioBackend::unload(const std::string &file) {
    Record call;
    call.kind = AudioCall::Kind::Unload;
    call.file = intern(file);
    log_.push_back(call);
    std::string full_path = FileUtils::getInstance()->fullPathForFilename(file);
    if (full_path.empty()) return;
    durations_.erase(full_path);
    // Several names can resolve to the same path, and each has its own copy of the length, so all
    // of them are told to ask again.
    for (auto &entry : clips_) {
        if (entry.second.full_path == full_path) entry.second.duration_known = false;
    }
}

float RecordingAudioBackend::getDuration(const std::string &file) {
    if (file.empty()) return kUnknownDuration;
    FileUtils *files = FileUtils::getInstance();
    Clip &clip = clipFor(file);
    // A changed generation means names may resolve elsewhere, so the path is looked up afresh. If
    // it comes out the same, the length is still taken from durations_ without reading the file.
    if (clip.lookup_generation != files->getLookupGeneration()) {
        clip.full_path = files->fullPathForFilename(file);
        clip.duration_known = false;
        // A missing file is looked for again next time: it may be written meanwhile.
        clip.lookup_generation = clip.full_path.empty() ? 0 : files->getLookupGeneration();
    }
    if (clip.full_path.empty()) return kUnknownDuration;
    if (!clip.duration_known) {
        auto cached = durations_.find(clip.full_path);
        if (cached == durations_.end()) {
            // An unknown length is cached like any other, so a broken file is read and logged once
            // until unload drops it.
            cached = durations_.emplace(clip.full_path, readDuration(clip.full_path)).first;
        }
        clip.duration = cached->second;
        clip.duration_known = true;
    }
    return clip.duration;
}

std::vector<AudioCall> RecordingAudioBackend::starts() const {
    std::vector<AudioCall> result;
    for (const AudioCall &call : calls()) {
        if (call.kind == AudioCall::Kind::Start) result.push_back(call);
    }
    return result;
}

size_t RecordingAudioBackend::countStarts(const std::string &file) const {
    size_t count = 0;
    for (const Record &call : log_) {
        // Reads log_ directly, which spares building calls_ just to count.
        if (call.kind == AudioCall::Kind::Start && call.file && *call.file == file) ++count;
    }
    return count;
}

std::vector<int> RecordingAudioBackend::liveIds() const {
    std::vector<int> ids;
    for (const LiveInstance &live : live_) ids.push_back(live.id);
    return ids;
}

std::vector<int> RecordingAudioBackend::playingIds() const {
    std::vector<int> ids;
    for (const LiveInstance &live : live_) {
        if (!live.paused) ids.push_back(live.id);
    }
    return ids;
}

bool RecordingAudioBackend::isLive(int id) const {
    return findLive(id) != nullptr;
}

bool RecordingAudioBackend::isPaused(int id) const {
    const LiveInstance *live = findLive(id);
    return live && live->paused;
}

std::string RecordingAudioBackend::fileOf(int id) const {
    const LiveInstance *live = findLive(id);
    return live ? *live->file : std::string();
}

float RecordingAudioBackend::volumeOf(int id) const {
    const LiveInstance *live = findLive(id);
    return live ? live->volume : 0.0f;
}

void RecordingAudioBackend::clear() {
    log_.clear();
    // Both must be emptied together: calls() goes on from the size of calls_, so old entries left
    // there would hide new ones.
    calls_.clear();
}

}  // namespace engine
