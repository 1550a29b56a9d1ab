#include "Implementary/GameObject/Economy/EconomyManager.h"

void EconomyManager::InitEconomyManager() {
    ResetUserProgressCheckInfo();
}

void EconomyManager::ClearEconomyManager() {
    ResetUserProgressCheckInfo();
}

void EconomyManager::ResetUserProgressCheckInfo() {
    progress_check_info_.clear();
}

bool EconomyManager::EconomyTick(float dt) {
    for (auto &entry : progress_check_info_) entry.second += dt;
    return true;
}

bool EconomyManager::UpdateUserProgress(int key) {
    auto it = progress_check_info_.find(key);
    if (it != progress_check_info_.end() && it->second < kProgressCoolDown) return false;
    progress_check_info_[key] = 0.0f;
    return true;
}
