#pragma once
// One reward beside its reward-table row: whether the player has received it.
#include "Implementary/Data/ERewardType.h"
#include "engine/base/Ref.h"

class StaticReward;

class RewardInfo : public engine::Ref {
public:
    // Never null: a reward without a row still gets its state.
    static RewardInfo *Create(const ERewardType &type);
    // Reports a missing row.
    bool Init(const ERewardType &type);
    void Reset() { received_ = false; }

    ERewardType type() const { return type_; }
    // The reward-table row (id type + 1), or null.
    StaticReward *static_reward() const { return static_reward_; }
    bool received() const { return received_; }
    void set_received(bool received) { received_ = received; }

private:
    RewardInfo() = default;
    ~RewardInfo() override;

    ERewardType type_ = kRewardFirst;
    StaticReward *static_reward_ = nullptr;
    bool received_ = false;
};
