#include "Implementary/Data/Dynamic/UserInfo.h"

#include "Implementary/Data/ConfigManager.h"
#include "engine/base/AutoreleasePool.h"

UserInfo *UserInfo::SharedUserInfo() {
    static UserInfo instance;
    return &instance;
}

bool UserInfo::Initialize() {
    if (!ConfigManager::SharedConfigManager()->LoadGame()) return false;
    return true;
}

void UserInfo::Clear() {
    engine::PoolManager::destroyInstance();
}
