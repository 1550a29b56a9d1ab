#pragma once
// The 19 rewards by index; the reward table's id is the index + 1.
enum ERewardType {
    kRewardFirst = 0,
    kRewardLast = 18,
    kRewardTypeCount = 19,
};
