/*
 * Creates one reward per type, keeps them in type order and releases them together.
 */
#include "Implementary/GameObject/Reward/RewardCollection.h"

#include "Implementary/GameObject/Reward/GameReward.h"
#include "Shared/Tools/FailedCheck.h"

RewardCollection::~RewardCollection() {
    ClearGameRewards();
}

bool RewardCollection::InitGameRewards() {
    for (int type = kRewardFirst; type < kRewardTypeCount; ++type) {
        GameReward *reward = GameReward::Create();
        // Create returns an autoreleased object, so this reference is what keeps it;
        // ClearGameRewards gives it back.
        reward->retain();
        game_rewards_.push_back(reward);
    }
    return true;
}

void RewardCollection::ClearGameRewards() {
    std::vector<GameReward *> old_rewards;
    old_rewards.swap(game_rewards_);
    for (GameReward *reward : old_rewards) reward->release();
}

GameReward *RewardCollection::game_reward(const ERewardType &type) const {
    if (type > kRewardLast) GAME_CHECK_FAILED();
    // The check above only reports, and this test keeps the index in range.
    if (type < 0 || static_cast<size_t>(type) >= game_rewards_.size()) return nullptr;
    return game_rewards_[static_cast<size_t>(type)];
}
