/*
 * Keeps settings in a map in memory and moves them to and from one JSON file. The first access
 * loads the file through StoreReader into a separate map, which replaces the live one only if the
 * whole document parsed. Setters go through preload and change memory alone, so a change reaches
 * the disk at the next flush. A flush serializes the map to a temporary file, syncs it, renames it
 * over the store and then syncs the folder, in that order. Getters share find and convert the
 * stored value to the type asked for.
 */
#include "engine/platform/UserDefault.h"

#include <fcntl.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char *kTag = "UserDefault";
const char *kFileName = "settings.json";
// Iterative, and every number handed over as its text: the number paths of the RapidJSON we build
// against crash or misread damaged numbers, and strtod reads back exactly what the writer wrote.
const unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

UserDefault *g_instance = nullptr;

// The kinds that serialize can write as a plain JSON value; preload turns the others away.
bool isStorable(const Value &value) {
    switch (value.getType()) {
        case Value::Type::Boolean:
        case Value::Type::Integer:
        case Value::Type::Float:
        case Value::Type::Double:
        case Value::Type::String:
            return true;
        default:
            return false;
    }
}

// Casting a double outside the int range is undefined, so the limits are tested first: 3e9 gives
// INT_MAX and -2.9 is cut to -2. NaN fails both comparisons and needs its own test.
int clampToInt(double number) {
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (number >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(number);
}

// Value::asInt casts without a range check; a hand-edited store must not make that undefined.
int toInt(const Value &value) {
    switch (value.getType()) {
        case Value::Type::Float:
        case Value::Type::Double:
            return clampToInt(value.asDouble());
        case Value::Type::String: {
            // strtoll stops at its own limits for longer numbers, so the two checks below still
            // catch them. "12abc" gives 12, and text that does not start with a number gives 0.
            long long parsed = std::strtoll(value.asString().c_str(), nullptr, 10);
            if (parsed < INT_MIN) return INT_MIN;
            if (parsed > INT_MAX) return INT_MAX;
            return static_cast<int>(parsed);
        }
        default:
            return value.asInt();
    }
}

float toFloat(const Value &value) {
    double number = value.asDouble();
    // The constant is the largest finite float. A finite double beyond it, such as 1e39, becomes
    // an infinity of the same sign here instead of going through an out-of-range cast; NaN and
    // infinities pass straight to the cast.
    if (std::isfinite(number) && std::fabs(number) > 3.4028234663852886e38) {
        return number > 0 ? HUGE_VALF : -HUGE_VALF;
    }
    return static_cast<float>(number);
}

std::string serialize(const ValueMap &values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto &entry : values) {
        // The length is passed so that a NUL inside a key does not cut it short. The writer
        // escapes it, which keeps raw NUL bytes out of the file; load treats those as damage.
        writer.Key(entry.first.data(), static_cast<rapidjson::SizeType>(entry.first.size()), true);
        const Value &value = entry.second;
        switch (value.getType()) {
            case Value::Type::Boolean:
                writer.Bool(value.asBool());
                break;
            case Value::Type::Integer:
                writer.Int(value.asInt());
                break;
            case Value::Type::Float:
            case Value::Type::Double: {
                // Plain JSON has no NaN or infinity: they are written as the texts "nan", "inf" and
                // "-inf", which read back as those numbers.
                const double number = value.asDouble();
                if (!std::isfinite(number)) {
                    writer.String(std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf");
                } else {
                    // A whole number such as 3 is written as 3.0. The point makes RawNumber read
                    // it back as a double, not an int.
                    writer.Double(number);
                }
                break;
            }
            default: {
                std::string text = value.asString();
                writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()), true);
                break;
            }
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Reads the store's one object into a value map: booleans, numbers (an int when it is a whole number
// that fits, else a double) and strings at the top level; nested lists and objects are left out.
class StoreReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, StoreReader> {
public:
    // The map is borrowed and must outlive the parse.
    explicit StoreReader(ValueMap *values) : values_(values) {}

    bool Default() { return true; }
    // A null is skipped, so its key counts as absent and getters return their default.
    bool Null() { return true; }
    bool Bool(bool b) { return put(Value(b)); }
    bool RawNumber(const char *text, rapidjson::SizeType length, bool) {
        const std::string number(text, length);
        if (number.find_first_of(".eE") == std::string::npos) {
            // strtoll sets errno on overflow but does not clear it on success, so an old error
            // must be wiped first. "42" becomes an int; "3000000000" is above INT_MAX and becomes
            // a double, as does "1e3", which skips this branch because of its exponent.
            errno = 0;
            long long whole = std::strtoll(number.c_str(), nullptr, 10);
            if (errno == 0 && whole >= INT_MIN && whole <= INT_MAX)
                return put(Value(static_cast<int>(whole)));
        }
        return put(Value(std::strtod(number.c_str(), nullptr)));
    }
    bool String(const char *text, rapidjson::SizeType length, bool) {
        return put(Value(std::string(text, length)));
    }
    bool Key(const char *text, rapidjson::SizeType length, bool) {
        // Held until the value arrives. Keys inside nested objects overwrite it too, which does no
        // harm: the next top-level value brings its own key first.
        key_.assign(text, length);
        return true;
    }
    bool StartObject() {
        // Only the outermost value counts: in [{}] the object starts at depth 1 and leaves the
        // flag false.
        if (depth_ == 0) was_object_ = true;
        ++depth_;
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() {
        ++depth_;
        return true;
    }
    bool EndArray(rapidjson::SizeType) { return close(); }

    // The document was an object (not a list, a string or a number).
    bool wasObject() const { return was_object_; }

private:
    bool put(const Value &value) {
        // Depth 1 is directly inside the root. {"a":1,"b":{"c":2}} stores a and drops c, and a
        // repeated key keeps its last value. A root list also gets here, but load discards the map
        // when wasObject is false.
        if (depth_ == 1) (*values_)[key_] = value;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    ValueMap *values_;
    std::string key_;
    int depth_ = 0;
    bool was_object_ = false;
};

// Tells a store that does not exist, which is normal on a first run, from one that exists but
// cannot be read. Both return false; only the first sets missing.
bool readFile(const std::string &path, std::string *out, bool *missing) {
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *missing = errno == ENOENT;
        return false;
    }
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) out->append(chunk, got);
    // fread returns 0 at the end of the file and on an error alike. Without this check a half-read
    // store would pass for a complete one.
    bool ok = !std::ferror(file);
    std::fclose(file);
    *missing = false;
    return ok;
}

// A single write may take fewer bytes than asked, so it goes on from where the last one stopped;
// an interrupted write is retried. On failure errno is left for flush to report.
bool writeAll(int fd, const std::string &text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// The rename changes the folder, not the file, so the folder needs a sync of its own to survive a
// power cut. Errors are ignored because the new store is already in place. The slash is kept so
// that a file directly under the root gives "/" and not an empty name.
void syncFolderOf(const std::string &path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Keeps an unreadable store under the first free ".corrupt" name; an older one is not overwritten.
std::string moveAside(const std::string &path) {
    // Tries settings.json.corrupt, then .corrupt.1 up to .corrupt.99. An empty result means that
    // the names were taken or the rename failed, and the file stays where it was.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string target = path + ".corrupt" + (attempt ? "." + std::to_string(attempt) : "");
        if (access(target.c_str(), F_OK) == 0) continue;
        if (rename(path.c_str(), target.c_str()) == 0) return target;
        break;
    }
    return std::string();
}

}  // namespace

UserDefault *UserDefault::getInstance() {
    if (!g_instance) g_instance = new UserDefault();
    return g_instance;
}

void UserDefault::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// Once path_ is set, a later change of the writable path no longer moves the store.
std::string UserDefault::getFilePath() const {
    if (!path_.empty()) return path_;
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void UserDefault::ensureLoaded() {
    if (loaded_) return;
    // Set before loading and kept even if that fails. A second load could replace values that were
    // set since the first.
    loaded_ = true;
    if (!in_memory_) load();
}

void UserDefault::load() {
    path_ = getFilePath();
    // A leftover settings.json.tmp.* is a flush that never reached its rename: the store it was
    // meant to replace is still the last good one, so only settings.json is read.
    std::string text;
    bool missing = false;
    bool read = readFile(path_, &text, &missing);
    // No store yet: the map stays empty and nothing is logged or moved.
    if (!read && missing) return;
    // Parsed apart from values_, so a document that breaks off halfway leaves no partial settings
    // behind.
    ValueMap parsed;
    StoreReader handler(&parsed);
    bool parsed_ok = false;
    if (read) {
        rapidjson::Reader reader;
        rapidjson::StringStream stream(text.c_str());
        // The text ends at its first NUL for the stream; a store with one inside is damaged.
        parsed_ok = text.find('\0') == std::string::npos &&
                    !reader.Parse<kParseFlags>(stream, handler).IsError() && handler.wasObject();
    }
    if (!read || !parsed_ok) {
        std::string kept = moveAside(path_);
        Log::error(kTag, "the settings store %s cannot be read; %s; starting from defaults", path_.c_str(),
                   kept.empty() ? "it could not be moved aside" : ("kept as " + kept).c_str());
        return;
    }
    values_ = std::move(parsed);
}

// The pointer leads into values_; use it before the store changes.
const Value *UserDefault::find(const std::string &key) {
    ensureLoaded();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string &key) {
    return getBoolForKey(key, false);
}

// The default stands in for an absent key only. A value of another type is converted, and the same
// holds for the other getters.
bool UserDefault::getBoolForKey(const std::string &key, bool default_value) {
    const Value *value = find(key);
    return value ? value->asBool() : default_value;
}

int UserDefault::getIntegerForKey(const std::string &key) {
    return getIntegerForKey(key, 0);
}

int UserDefault::getIntegerForKey(const std::string &key, int default_value) {
    const Value *value = find(key);
    return value ? toInt(*value) : default_value;
}

float UserDefault::getFloatForKey(const std::string &key) {
    return getFloatForKey(key, 0.0f);
}

float UserDefault::getFloatForKey(const std::string &key, float default_value) {
    const Value *value = find(key);
    return value ? toFloat(*value) : default_value;
}

double UserDefault::getDoubleForKey(const std::string &key) {
    return getDoubleForKey(key, 0.0);
}

double UserDefault::getDoubleForKey(const std::string &key, double default_value) {
    const Value *value = find(key);
    return value ? value->asDouble() : default_value;
}

std::string UserDefault::getStringForKey(const std::string &key) {
    return getStringForKey(key, std::string());
}

std::string UserDefault::getStringForKey(const std::string &key, const std::string &default_value) {
    const Value *value = find(key);
    return value ? value->asString() : default_value;
}

// Like the other setters, this changes memory only; call flush to save.
void UserDefault::setBoolForKey(const std::string &key, bool value) {
    preload(key, Value(value));
}

void UserDefault::setIntegerForKey(const std::string &key, int value) {
    preload(key, Value(value));
}

void UserDefault::setFloatForKey(const std::string &key, float value) {
    preload(key, Value(value));
}

void UserDefault::setDoubleForKey(const std::string &key, double value) {
    preload(key, Value(value));
}

void UserDefault::setStringForKey(const std::string &key, const std::string &value) {
    preload(key, Value(value));
}

// The key leaves the disk at the next flush, which writes the whole map and not just the changes.
void UserDefault::deleteValueForKey(const std::string &key) {
    ensureLoaded();
    values_.erase(key);
}

bool UserDefault::hasKey(const std::string &key) {
    return find(key) != nullptr;
}

std::vector<std::string> UserDefault::keys() {
    ensureLoaded();
    std::vector<std::string> result;
    for (const auto &entry : values_) result.push_back(entry.first);
    return result;
}

Value UserDefault::getValueForKey(const std::string &key) {
    const Value *value = find(key);
    return value ? *value : Value::Null;
}

void UserDefault::setInMemory(bool in_memory) {
    in_memory_ = in_memory;
    // Switching on before first use means the disk is never read.
    if (in_memory) loaded_ = true;
}

// The common way in for the setters. Loading comes first, as a later load would replace the map
// and lose the new value. A refused value leaves the old one under that key.
void UserDefault::preload(const std::string &key, const Value &value) {
    ensureLoaded();
    if (!isStorable(value)) {
        Log::error(kTag, "the value for '%s' is not a bool, number or string; not stored", key.c_str());
        return;
    }
    values_[key] = value;
}

bool UserDefault::flush() {
    // Flushing before the first access would otherwise replace the store on disk with an empty
    // one.
    ensureLoaded();
    // Counts attempts, including failed ones and those that stay in memory.
    ++flush_count_;
    if (in_memory_) return true;
    // Still empty when setInMemory marked the store as loaded, so load never ran, and was then
    // switched off.
    if (path_.empty()) path_ = getFilePath();

    const std::string text = serialize(values_);
    // Assumed failed until the rename has worked, so the error returns below need not set it.
    last_flush_failed_ = true;
    // A temporary name of its own: another process flushing the same folder must not write into it.
    std::string temporary = path_ + ".tmp.XXXXXX";
    // Fills in the X characters inside the string itself, so temporary then holds the real name.
    // The file sits beside the store because rename cannot cross file systems.
    int fd = mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) {
        Log::error(kTag, "cannot write a temporary store beside %s: %s", path_.c_str(), std::strerror(errno));
        return false;
    }
    // mkostemp creates the file readable by its owner alone, hence the mode change. The data must
    // be synced before the rename; otherwise a power cut could leave the new name on a file with
    // missing contents.
    bool ok = fchmod(fd, 0644) == 0 && writeAll(fd, text) && fsync(fd) == 0;
    // Kept now because close may change errno.
    int saved_errno = errno;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    ok = close(fd) == 0 && ok;
    if (ok && rename(temporary.c_str(), path_.c_str()) == 0) {
        syncFolderOf(path_);
        last_flush_failed_ = false;
        return true;
    }
    // If ok is still true here, the rename is what failed, so its errno is the one to report.
    if (ok) saved_errno = errno;
    unlink(temporary.c_str());
    Log::error(kTag, "flushing the settings store to %s failed: %s", path_.c_str(),
               std::strerror(saved_errno));
    return false;
}

}  // namespace engine
