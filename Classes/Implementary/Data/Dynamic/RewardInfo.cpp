/*
 * Ties one reward to its table row and holds that row for as long as the info lives.
 */
#include "Implementary/Data/Dynamic/RewardInfo.h"

#include "Implementary/Data/Static/StaticRewardTbl.h"
#include "Shared/Tools/FailedCheck.h"

RewardInfo *RewardInfo::Create(const ERewardType &type) {
    RewardInfo *info = new RewardInfo();
    info->Init(type);
    info->autorelease();
    return info;
}

RewardInfo::~RewardInfo() {
    engine::safeRelease(static_reward_);
}

bool RewardInfo::Init(const ERewardType &type) {
    type_ = type;
    // Types count from 0 and row ids from 1, so type 4 reads row 5.
    engine::setRetained(static_reward_, StaticRewardTbl::SharedStaticRewardTbl()->static_reward(type + 1));
    if (!static_reward_) GAME_CHECK_FAILED();
    return true;
}
