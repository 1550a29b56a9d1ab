#pragma once
// The 19 rewards by index; the reward table's id is the index + 1.
// Based on int: any index from outside is a value the lookups can check and refuse.
enum ERewardType : int {
    kRewardFirst = 0,
    kRewardLast = 18,
    kRewardTypeCount = 19,
};
