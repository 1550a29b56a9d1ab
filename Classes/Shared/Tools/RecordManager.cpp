/*
 * Reads and writes typed values by string key in the engine's settings store through one shared
 * object. The setters store and flush in one step, and the getters hand the caller's default to
 * the store. The object holds no values itself, so purging it loses no settings.
 */
#include "Shared/Tools/RecordManager.h"

#include "engine/platform/UserDefault.h"

RecordManager *RecordManager::s_instance_ = nullptr;

RecordManager *RecordManager::SharedRecordManager() {
    if (!s_instance_) s_instance_ = new RecordManager();
    return s_instance_;
}

void RecordManager::PurgeRecordManager() {
    engine::safeRelease(s_instance_);
}

void RecordManager::SetInt(const std::string &key, int value) {
    engine::UserDefault *store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key, value);
    // The flush comes with every single value, so saving many keys in a loop pays for one flush
    // per key.
    store->flush();
}

void RecordManager::SetFloat(const std::string &key, float value) {
    engine::UserDefault *store = engine::UserDefault::getInstance();
    store->setFloatForKey(key, value);
    store->flush();
}

void RecordManager::SetBool(const std::string &key, bool value) {
    engine::UserDefault *store = engine::UserDefault::getInstance();
    store->setBoolForKey(key, value);
    store->flush();
}

void RecordManager::SetString(const std::string &key, const std::string &value) {
    engine::UserDefault *store = engine::UserDefault::getInstance();
    store->setStringForKey(key, value);
    store->flush();
}

// The default belongs to the call, not to the key: two callers with different defaults get
// different answers while the key is absent.
int RecordManager::GetInt(const std::string &key, int default_value) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, default_value);
}

float RecordManager::GetFloat(const std::string &key, float default_value) {
    return engine::UserDefault::getInstance()->getFloatForKey(key, default_value);
}

bool RecordManager::GetBool(const std::string &key, bool default_value) {
    return engine::UserDefault::getInstance()->getBoolForKey(key, default_value);
}

std::string RecordManager::GetString(const std::string &key, const std::string &default_value) {
    return engine::UserDefault::getInstance()->getStringForKey(key, default_value);
}
