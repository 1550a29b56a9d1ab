#pragma once
// The reward objects by ERewardType. Nothing creates them at run time, so the collection stays
// empty. Held by value in the runtime hub.
#include <vector>

#include "Implementary/Data/ERewardType.h"
#include "engine/base/Ref.h"

class GameReward;

class RewardCollection : public engine::Ref {
public:
    RewardCollection() = default;
    ~RewardCollection() override;

    // Creates the 19 rewards in type order; answers true.
    bool InitGameRewards();
    void ClearGameRewards();
    const std::vector<GameReward *> &game_rewards() const { return game_rewards_; }
    // Null for any type outside the collection.
    GameReward *game_reward(const ERewardType &type) const;

private:
    std::vector<GameReward *> game_rewards_;  // each retained
};
