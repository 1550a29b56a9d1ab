#pragma once
// The reward table: the rewards, by id (ERewardType + 1).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticReward.h"

class StaticRewardTbl : public StaticData {
public:
    static StaticRewardTbl *SharedStaticRewardTbl();

    // Reads the rows "ClassID", "Cost", "Get", "Words", "Icon", "Res", "Ani", "EventsParm"; false,
    // logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticReward *static_reward(int id) const;
    const std::map<int, StaticReward *> &static_reward_tbl() const { return static_reward_tbl_; }
    void Clear();

private:
    StaticRewardTbl() = default;
    ~StaticRewardTbl() override;

    std::map<int, StaticReward *> static_reward_tbl_;
};
