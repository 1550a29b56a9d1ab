#pragma once
// Typed access to the save slots. Code names a slot, never a key: the record-key table gives each
// slot its key and the one value type it accepts. A slot without a row, or asked for another type,
// is neither written nor read (the caller's default comes back) and a failed check is logged.
#include <string>

#include "Implementary/Data/ERecordId.h"

class Record;

class GameRecordManager {
public:
    static GameRecordManager *SharedGameRecordManager();
    // Deletes the instance, then purges the RecordManager.
    static void PurgeGameRecordManager();

    void SetRecord(const ERecordId &slot, bool value);
    void SetRecord(const ERecordId &slot, int value);
    void SetRecord(const ERecordId &slot, float value);
    void SetRecord(const ERecordId &slot, const std::string &value);
    // A text literal is a string, not a bool.
    void SetRecord(const ERecordId &slot, const char *value);

    bool GetRecord(const ERecordId &slot, bool default_value);
    int GetRecord(const ERecordId &slot, int default_value);
    float GetRecord(const ERecordId &slot, float default_value);
    std::string GetRecord(const ERecordId &slot, const std::string &default_value);
    std::string GetRecord(const ERecordId &slot, const char *default_value);

    // String slots only: the key is the slot's key followed by the sub-name.
    void SetRecordForSubName(const ERecordId &slot, const std::string &sub_name, const std::string &value);
    std::string GetRecordForSubName(const ERecordId &slot, const std::string &sub_name,
                                    const std::string &default_value);

private:
    GameRecordManager() = default;
    ~GameRecordManager() = default;

    // The slot's row when it exists and is typed for the value type; otherwise null, and the failed-check
    // line names the caller.
    static const Record *TypedRecord(const ERecordId &slot, int type, const char *caller);

    static GameRecordManager *s_instance_;
};
