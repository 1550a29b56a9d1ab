#pragma once
// The state of the 16 props, one info per prop, made from the prop table at start-up.
#include "Implementary/Data/Dynamic/PropInfo.h"
#include "Implementary/Data/EGamePropType.h"

class PropList {
public:
    // A list of its own, apart from the saved state's.
    static PropList *GetPropList();

    PropList() = default;
    ~PropList();
    PropList(const PropList &) = delete;
    PropList &operator=(const PropList &) = delete;

    // Makes props 0 to 15 in order; always true.
    bool Initialize();
    // Clears every prop's lock (the launch runs it).
    void Check();
    void Clear();
    void Reset();

    // Null, reported, for a type outside 0 to 15.
    PropInfo *item(const EGamePropType &type) const;
    // Clears the lock of the first prop that still has one and answers it; null when none.
    PropInfo *UnlockOneItem();
    // Unlocks, for good, every prop's economy entry.
    void PropEconomyForceUnlock();

private:
    PropInfo *items_[kPropTypeCount] = {};
};
