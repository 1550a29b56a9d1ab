#pragma once
// One row of the reward table: a reward's threshold, what it gives and shows, its animations and
// scripted events.
#include <vector>

#include "Implementary/Data/Static/StaticEvent.h"

class StaticReward : public StaticEvent {
public:
    // The id is -1 until the loader sets it.
    static StaticReward *Create();

    // The reward id (ERewardType + 1).
    int class_id() const { return class_id_; }
    // Threshold of the reward choice.
    int cost() const { return cost_; }
    int get() const { return get_; }
    int words() const { return words_; }
    int icon() const { return icon_; }
    int res() const { return res_; }
    const std::vector<int> &anis() const { return anis_; }

    // Animation id by StaticRewardAniType; -1, reported, outside the list.
    int ani_id(int type) const;

private:
    friend class StaticRewardTbl;
    StaticReward() = default;

    int class_id_ = -1;
    int cost_ = 0;
    int get_ = 0;
    int words_ = 0;
    int icon_ = 0;
    int res_ = 0;
    std::vector<int> anis_;
};
