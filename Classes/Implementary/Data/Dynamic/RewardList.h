#pragma once
// The 19 rewards and which of them the player has received. The saved state never fills it, so in
// play every lookup is null.
#include <string>

#include "Implementary/Data/Dynamic/RewardInfo.h"
#include "Implementary/Data/ERewardType.h"

class RewardList {
public:
    // A list of its own, apart from the saved state's.
    static RewardList *GetRewardList();

    RewardList() = default;
    ~RewardList();
    RewardList(const RewardList &) = delete;
    RewardList &operator=(const RewardList &) = delete;

    // Makes rewards 0 to 18 in order; always true.
    bool Initialize();
    void Clear();
    void Reset();

    // Null, reported, for a type outside 0 to 18; null for every type until Initialize.
    RewardInfo *reward(const ERewardType &type) const;
    // The 1-based index of the cheapest reward not yet received whose Cost the value reaches (the first
    // of equal costs; a Cost of 0 gives way to any later choice); 0 when none.
    int GetRewardId(int value) const;
    // Marks the reward received; answers the brace list of every received reward id.
    std::string Record(RewardInfo *info);
    // The received rewards are never stored, so there is nothing to bring back.
    void Check() {}

private:
    RewardInfo *rewards_[kRewardTypeCount] = {};
};
