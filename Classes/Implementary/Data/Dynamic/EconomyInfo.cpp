/*
 * Joins one row of the economy table with the player's state for it, and answers what it costs,
 * what it yields and whether it can be bought. Create hands out only entries that have a row; the
 * queries still test for a missing one and fall back to 0, false or -1.
 */
#include "Implementary/Data/Dynamic/EconomyInfo.h"

#include "Implementary/Data/Static/StaticEconomy.h"
#include "Implementary/Data/Static/StaticEconomyTbl.h"

EconomyInfo *EconomyInfo::Create(const EGameEconomyId &id) {
    EconomyInfo *info = new EconomyInfo();
    if (!info->Init(id)) {
        info->release();
        return nullptr;
    }
    // The caller receives an autoreleased object and has to retain it to keep it.
    info->autorelease();
    return info;
}

EconomyInfo::~EconomyInfo() {
    engine::safeRelease(static_economy_);
}

bool EconomyInfo::Init(const EGameEconomyId &id) {
    // Held, so the entry stays readable even after the tables are emptied at shutdown.
    engine::setRetained(static_economy_, StaticEconomyTbl::SharedStaticEconomyTbl()->static_economy(id));
    Reset();
    return static_economy_ != nullptr;
}

void EconomyInfo::Reset() {
    produced_ = false;
}

bool EconomyInfo::IsRepeatConsume() const {
    if (!static_economy_) return false;
    int type = static_economy_->type();
    // For these types the unlocked flag does not block another purchase in CanConsume.
    return type == 7 || type == 8 || type == 11;
}

int EconomyInfo::Consume(const EWealthType &type) const {
    if (!static_economy_) return 0;
    if (type == kWealthCoin) return static_economy_->consume_coin();
    if (type == kWealthGem) return static_economy_->consume_gem();
    return 0;
}

int EconomyInfo::Produce(const EWealthType &type) const {
    if (!static_economy_) return 0;
    if (type == kWealthCoin) return static_economy_->produce_coin();
    if (type == kWealthGem) return static_economy_->produce_gem();
    return 0;
}

bool EconomyInfo::CanConsume(int coins, int gems) const {
    if (unlocked_ && !IsRepeatConsume()) return false;
    // Both prices must be covered, and an exact balance is enough: at 100 coins and 0 gems, a
    // balance of 100 and 0 passes, while 99 and 50 fails.
    return coins >= Consume(kWealthCoin) && gems >= Consume(kWealthGem);
}

int EconomyInfo::SubType2Obj() const {
    if (!static_economy_) return -1;
    // Types 3 and 4 share kind 3, so the type cannot be recovered from the result.
    switch (static_economy_->type()) {
        case 1:
            return 1;
        case 3:
        case 4:
            return 3;
        case 6:
            return 4;
        case 10:
            return 9;
        default:
            return -1;
    }
}
