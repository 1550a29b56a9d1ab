#pragma once
// The saved state of one economy entry: whether the thing behind it is unlocked and whether its
// yield has been paid out, beside the entry's price and yield from the economy table.
#include "Implementary/Data/EGameEconomyId.h"
#include "Implementary/Data/EWealthType.h"
#include "engine/base/Ref.h"

class StaticEconomy;

class EconomyInfo : public engine::Ref {
public:
    // Null when the economy table has no row for the id.
    static EconomyInfo *Create(const EGameEconomyId &id);

    // Looks the row up, then Reset; false without a row.
    bool Init(const EGameEconomyId &id);
    // Forgets the payout; the unlocked flag stays.
    void Reset();

    StaticEconomy *static_economy() const { return static_economy_; }
    bool unlocked() const { return unlocked_; }
    void set_unlocked(bool unlocked) { unlocked_ = unlocked; }
    bool produced() const { return produced_; }
    void set_produced(bool produced) { produced_ = produced; }
    // Whether the item's lock badge offers a rewarded video (rather than a mini game).
    bool video() const { return video_; }
    void set_video(bool video) { video_ = video; }

    // Types 7, 8 and 11 may be paid and yield again and again.
    bool IsRepeatConsume() const;
    // The price / the yield in one currency; 0 for any other wealth type.
    int Consume(const EWealthType &type) const;
    int Produce(const EWealthType &type) const;
    // Whether the balances cover the price of an entry that can still be bought.
    bool CanConsume(int coins, int gems) const;
    // The object kind (EGameObjectType) the entry's type stands for; -1 for none.
    int SubType2Obj() const;

private:
    EconomyInfo() = default;
    ~EconomyInfo() override;

    StaticEconomy *static_economy_ = nullptr;
    bool unlocked_ = false;
    bool produced_ = false;
    bool video_ = true;
};
