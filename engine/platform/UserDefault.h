#pragma once
// The settings store: typed values by key, kept as one JSON object in settings.json under the
// writable path. A flush writes a temporary file of its own, syncs it and renames it over the store,
// so a crash or a power cut leaves the old store or the new one whole; a store that cannot be read is set
// aside and the game starts afresh.
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class UserDefault {
public:
    static UserDefault *getInstance();
    // Drops the instance without flushing, like the process ending; the next getInstance reads
    // the store from disk again.
    static void destroyInstance();

    bool getBoolForKey(const std::string &key);
    bool getBoolForKey(const std::string &key, bool default_value);
    int getIntegerForKey(const std::string &key);
    int getIntegerForKey(const std::string &key, int default_value);
    float getFloatForKey(const std::string &key);
    float getFloatForKey(const std::string &key, float default_value);
    double getDoubleForKey(const std::string &key);
    double getDoubleForKey(const std::string &key, double default_value);
    std::string getStringForKey(const std::string &key);
    std::string getStringForKey(const std::string &key, const std::string &default_value);

    void setBoolForKey(const std::string &key, bool value);
    void setIntegerForKey(const std::string &key, int value);
    void setFloatForKey(const std::string &key, float value);
    void setDoubleForKey(const std::string &key, double value);
    void setStringForKey(const std::string &key, const std::string &value);

    void deleteValueForKey(const std::string &key);
    bool hasKey(const std::string &key);
    // Writes the whole store; false (and logged) when the disk refused it.
    bool flush();

    // True when the last flush did not reach the disk: the store there is older than the game's.
    bool lastFlushFailed() const { return last_flush_failed_; }

    // For tests and the harness.
    int getFlushCount() const { return flush_count_; }
    std::vector<std::string> keys();
    // The stored value as typed, Value::Null when absent.
    Value getValueForKey(const std::string &key);
    // Keeps the store in memory only: nothing is read from or written to disk.
    void setInMemory(bool in_memory);
    // Puts a value in the store as if it had been read from disk.
    void preload(const std::string &key, const Value &value);
    // Where the store lives: <writable path>settings.json.
    std::string getFilePath() const;

private:
    UserDefault() = default;

    void ensureLoaded();
    void load();
    // Looks a key up after loading; null when absent.
    const Value *find(const std::string &key);

    ValueMap values_;
    bool loaded_ = false;
    bool in_memory_ = false;
    int flush_count_ = 0;
    bool last_flush_failed_ = false;
    // Fixed at load, so a flush goes where the store was read from.
    std::string path_;
};

}  // namespace engine
