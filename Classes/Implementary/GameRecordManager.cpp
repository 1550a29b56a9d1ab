/*
 * Reads and writes saved values by slot, with the value's type checked against the record table.
 * Every access first goes through TypedRecord, which finds the slot's record and confirms its
 * type; the record's name is then the key handed to RecordManager, which does the storing. The C++
 * type of the argument picks the overload and with it the expected record type. On a mismatch the
 * failure is reported, a write is dropped and a read answers the caller's default.
 */
#include "Implementary/GameRecordManager.h"

#include "Implementary/Data/Static/RecordTbl.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/RecordManager.h"
#include "engine/base/Log.h"

GameRecordManager *GameRecordManager::s_instance_ = nullptr;

GameRecordManager *GameRecordManager::SharedGameRecordManager() {
    // Created on demand, so a call after a purge builds a new instance; pointers kept from before
    // the purge are dead.
    if (!s_instance_) {
        s_instance_ = new GameRecordManager();
        engine::Log::debug(kGameLogTag, "GameRecordManager created");
    }
    return s_instance_;
}

void GameRecordManager::PurgeGameRecordManager() {
    if (s_instance_) {
        delete s_instance_;
        s_instance_ = nullptr;
        engine::Log::debug(kGameLogTag, "GameRecordManager purged");
    }
    // Outside the test, so the underlying manager is purged even if this one was never created.
    RecordManager::PurgeRecordManager();
}

// The caller passes its own __func__, so the report names SetRecord or GetRecord and not this
// helper.
const Record *GameRecordManager::TypedRecord(const ERecordId &slot, int type, const char *caller) {
    // Slots count from 0 and table ids from 1, so slot 0 is looked up as record 1.
    const Record *record = RecordTbl::SharedRecordTbl()->record(static_cast<int>(slot) + 1);
    if (!record || record->type() != type) {
        // A data mistake: the record-key file lacks the slot or types it for another value.
        WriteFailedCheck(__FILE__, caller, __LINE__);
        return nullptr;
    }
    return record;
}

// The argument must have the slot's exact type: SetRecord(slot, 1) picks the int overload, and on
// a bool slot that is a mismatch that stores nothing.
void GameRecordManager::SetRecord(const ERecordId &slot, bool value) {
    if (const Record *record = TypedRecord(slot, Record::kTypeBool, __func__)) {
        RecordManager::SharedRecordManager()->SetBool(record->name(), value);
    }
}

void GameRecordManager::SetRecord(const ERecordId &slot, int value) {
    if (const Record *record = TypedRecord(slot, Record::kTypeInt, __func__)) {
        RecordManager::SharedRecordManager()->SetInt(record->name(), value);
    }
}

// A plain 0.5 is a double and fits the bool, int and float overloads equally well, so the call
// does not compile; write 0.5f.
void GameRecordManager::SetRecord(const ERecordId &slot, float value) {
    if (const Record *record = TypedRecord(slot, Record::kTypeFloat, __func__)) {
        RecordManager::SharedRecordManager()->SetFloat(record->name(), value);
    }
}

void GameRecordManager::SetRecord(const ERecordId &slot, const std::string &value) {
    if (const Record *record = TypedRecord(slot, Record::kTypeString, __func__)) {
        RecordManager::SharedRecordManager()->SetString(record->name(), value);
    }
}

// Needed for string literals: without it a const char * would convert to bool before std::string,
// and the call would land in the bool overload. Null is stored as an empty string.
void GameRecordManager::SetRecord(const ERecordId &slot, const char *value) {
    SetRecord(slot, std::string(value ? value : ""));
}

bool GameRecordManager::GetRecord(const ERecordId &slot, bool default_value) {
    const Record *record = TypedRecord(slot, Record::kTypeBool, __func__);
    // The default serves twice: here when the slot fails its check, and inside RecordManager,
    // which receives it along with the key.
    return record ? RecordManager::SharedRecordManager()->GetBool(record->name(), default_value)
                  : default_value;
}

int GameRecordManager::GetRecord(const ERecordId &slot, int default_value) {
    const Record *record = TypedRecord(slot, Record::kTypeInt, __func__);
    return record ? RecordManager::SharedRecordManager()->GetInt(record->name(), default_value)
                  : default_value;
}

float GameRecordManager::GetRecord(const ERecordId &slot, float default_value) {
    const Record *record = TypedRecord(slot, Record::kTypeFloat, __func__);
    return record ? RecordManager::SharedRecordManager()->GetFloat(record->name(), default_value)
                  : default_value;
}

std::string GameRecordManager::GetRecord(const ERecordId &slot, const std::string &default_value) {
    const Record *record = TypedRecord(slot, Record::kTypeString, __func__);
    return record ? RecordManager::SharedRecordManager()->GetString(record->name(), default_value)
                  : default_value;
}

// Keeps a literal default away from the bool overload, as in SetRecord. The explicit std::string
// picks the overload above; passing the pointer on would call this one again.
std::string GameRecordManager::GetRecord(const ERecordId &slot, const char *default_value) {
    return GetRecord(slot, std::string(default_value ? default_value : ""));
}

// Lets one string slot hold many values. The key is the name and sub-name joined with nothing
// between: a name "pet" with sub-name "2" is kept under "pet2". Sub-names must therefore not
// produce a key that another record uses.
void GameRecordManager::SetRecordForSubName(const ERecordId &slot, const std::string &sub_name,
                                            const std::string &value) {
    if (const Record *record = TypedRecord(slot, Record::kTypeString, __func__)) {
        RecordManager::SharedRecordManager()->SetString(record->name() + sub_name, value);
    }
}

// Finds a value only under the very sub_name it was written with, as the key is joined the same
// way.
std::string GameRecordManager::GetRecordForSubName(const ERecordId &slot, const std::string &sub_name,
                                                   const std::string &default_value) {
    const Record *record = TypedRecord(slot, Record::kTypeString, __func__);
    return record ? RecordManager::SharedRecordManager()->GetString(record->name() + sub_name, default_value)
                  : default_value;
}
