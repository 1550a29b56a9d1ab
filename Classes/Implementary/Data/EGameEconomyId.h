#pragma once
// The economy entries by their table id, 1 to 104.
enum EGameEconomyId : int {
    kEconomyIdNone = 0,  // a shop item without an entry
    kEconomyIdFirst = 1,
    kEconomyIdLast = 104,
    kEconomyIdCount = 104,
};
