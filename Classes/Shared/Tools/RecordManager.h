#pragma once
// The thin layer over the engine's settings store: every write is flushed at once, so what is on disk
// is up to date after every single change.
#include <string>

#include "engine/base/Ref.h"

class RecordManager : public engine::Ref {
public:
    static RecordManager *SharedRecordManager();
    static void PurgeRecordManager();

    void SetInt(const std::string &key, int value);
    void SetFloat(const std::string &key, float value);
    void SetBool(const std::string &key, bool value);
    void SetString(const std::string &key, const std::string &value);

    // The stored value, or the default when the key is absent.
    int GetInt(const std::string &key, int default_value);
    float GetFloat(const std::string &key, float default_value);
    bool GetBool(const std::string &key, bool default_value);
    std::string GetString(const std::string &key, const std::string &default_value);

private:
    RecordManager() = default;
    ~RecordManager() override = default;

    static RecordManager *s_instance_;
};
