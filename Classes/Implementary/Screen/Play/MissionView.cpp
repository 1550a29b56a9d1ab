#include "Implementary/Screen/Play/MissionView.h"

#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

void MissionView::CheckMission(bool reload) {
    engine::Log::debug(kGameLogTag, "MissionView::CheckMission %s", reload ? "true" : "false");
    ++checks_;
}

void MissionView::RefreshMissionTips(GameMission *) {
    engine::Log::debug(kGameLogTag, "MissionView::RefreshMissionTips");
    ++tips_;
}

void MissionView::MissionCooldownComplete(GameMission *) {
    engine::Log::debug(kGameLogTag, "MissionView::MissionCooldownComplete");
    ++cooldowns_;
}
