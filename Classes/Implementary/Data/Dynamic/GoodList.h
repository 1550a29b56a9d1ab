#pragma once
// The six toys and pieces of furniture, one info per good, made from the goods table at start-up.
#include "Implementary/Data/Dynamic/GoodInfo.h"
#include "Implementary/Data/EGameGoodType.h"

class GoodList {
public:
    // A list of its own, apart from the saved state's.
    static GoodList *GetGoodList();

    GoodList() = default;
    ~GoodList();
    GoodList(const GoodList &) = delete;
    GoodList &operator=(const GoodList &) = delete;

    // Makes goods 0 to 5 in order; always true.
    bool Initialize();
    void Clear();
    void Reset();

    // Null, reported, for a type outside 0 to 5.
    GoodInfo *good(const EGameGoodType &type) const;
    // Unlocks, for good, every good's economy entry.
    void GoodEconomyForceUnlock();

private:
    GoodInfo *goods_[kGoodTypeCount] = {};
};
