/*
 * Keeps the balances and unlocks in memory and writes them through GameRecordManager. Initialize
 * must run first: it loads both balances and the unlocked ids, creates the entries and applies
 * those ids to them. Afterwards EconomyConsume turns money into an unlock, and the EconomyProduce
 * overloads turn yields into money, each answering with the change in balance. An unlock lives in
 * two places, the entry's flag and saved_unlock_ids_, and only the second is written to the store.
 */
#include "Implementary/Data/Dynamic/EconomyList.h"

#include <algorithm>
#include <string>

#include "Implementary/Data/Static/StaticEconomy.h"
#include "Implementary/GameRecordManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Utils.h"

namespace {

// Adds up to the room left under the cap, so a large yield can never overflow the balance.
int AddCapped(int &balance, int amount, int cap) {
    // With 99990 coins, a yield of 50 and a cap of 99999 the room is 9, so 9 is added and
    // returned; a full balance adds 0.
    int room = std::max(0, cap - balance);
    int added = std::min(amount, room);
    balance += added;
    return added;
}

}  // namespace

EconomyList *EconomyList::GetEconomyList() {
    static EconomyList list;
    return &list;
}

EconomyList::~EconomyList() {
    Clear();
}

bool EconomyList::Initialize() {
    Clear();
    coins_ = GetRecordUserEconomy(kWealthCoin);
    gems_ = GetRecordUserEconomy(kWealthGem);
    InitRecordEconomyInfo();
    ResetUserProgress();
    for (int id = kEconomyIdFirst; id <= kEconomyIdLast; ++id) {
        EconomyInfo *info = EconomyInfo::Create(static_cast<EGameEconomyId>(id));
        if (!info) continue;
        info->retain();
        economy_infos_[id - 1] = info;
    }
    for (int id : saved_unlock_ids_) {
        if (EconomyInfo *info = economy_infos_[id - 1]) info->set_unlocked(true);
    }
    return true;
}

void EconomyList::Clear() {
    for (EconomyInfo *&info : economy_infos_) engine::safeRelease(info);
}

// A store without records starts at 100 coins and 0 gems; a stored 120000 coins reads as 99999 and
// -5 as 0.
int EconomyList::GetRecordUserEconomy(const EWealthType &type) const {
    GameRecordManager *records = GameRecordManager::SharedGameRecordManager();
    // A hand-edited store may hold anything; the balances stay within what the game can pay out.
    if (type == kWealthCoin) return std::clamp(records->GetRecord(kRecordCoins, 100), 0, kMaxCoins);
    if (type == kWealthGem) return std::clamp(records->GetRecord(kRecordGems, 0), 0, kMaxGems);
    return 0;
}

void EconomyList::SetRecordUserEconomy() const {
    GameRecordManager *records = GameRecordManager::SharedGameRecordManager();
    records->SetRecord(kRecordCoins, coins_);
    records->SetRecord(kRecordGems, gems_);
}

void EconomyList::InitRecordEconomyInfo() {
    saved_unlock_ids_.clear();
    std::string text = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordUnlockedEconomy, "{}");
    for (const std::string &element : Utils::SplitString(text, ",")) {
        int id = Utils::toInt(element);
        // The duplicate test runs against the list being built, so 3, 7, 3 leaves 3 and 7. The
        // range test matters later, because Initialize and Reset index economy_infos_ with id - 1
        // unchecked.
        if (!IsEntryId(id) || IsRecordExistId(static_cast<EGameEconomyId>(id))) {
            GAME_CHECK_FAILED();
            continue;
        }
        saved_unlock_ids_.push_back(id);
    }
}

bool EconomyList::IsRecordExistId(const EGameEconomyId &id) const {
    return std::find(saved_unlock_ids_.begin(), saved_unlock_ids_.end(), id) != saved_unlock_ids_.end();
}

void EconomyList::UpdateRecordEconomyInfo(const EGameEconomyId &id) {
    if (!IsEntryId(id)) {
        GAME_CHECK_FAILED();
        return;
    }
    if (IsRecordExistId(id)) return;
    saved_unlock_ids_.push_back(id);
    SaveUnlockList();
}

void EconomyList::SaveUnlockList() const {
    std::string text = "{";
    for (size_t i = 0; i < saved_unlock_ids_.size(); ++i) {
        if (i > 0) text += ",";
        text += Utils::toStringFromInt(saved_unlock_ids_[i]);
    }
    text += "}";
    GameRecordManager::SharedGameRecordManager()->SetRecord(kRecordUnlockedEconomy, text);
}

EconomyInfo *EconomyList::GetEconomyInfo(const EGameEconomyId &id) const {
    if (!IsEntryId(id)) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return economy_infos_[id - 1];
}

// False does not prove an unlock: an id without an entry gives it too.
bool EconomyList::IsEconomyInfoLock(const EGameEconomyId &id) const {
    EconomyInfo *info = GetEconomyInfo(id);
    return info && !info->unlocked();
}

EconomyList::WealthChange EconomyList::EconomyConsume(const EGameEconomyId &id, bool save) {
    WealthChange change;
    EconomyInfo *info = GetEconomyInfo(id);
    if (!info) {
        GAME_CHECK_FAILED();
        return change;
    }
    // An entry is not charged twice. The same zero change stands for a refused or free purchase,
    // so the result alone does not show whether the entry is unlocked.
    if (info->unlocked()) return change;

    int coin_price = info->Consume(kWealthCoin);
    int gem_price = info->Consume(kWealthGem);
    int coin_paid = coins_ >= coin_price ? coin_price : 0;
    int gem_paid = gems_ >= gem_price ? gem_price : 0;
    // The unlock is decided on what would be left; when it fails nothing is taken.
    if (coins_ - coin_paid < coin_price && gems_ - gem_paid < gem_price) return change;

    coins_ -= coin_paid;
    gems_ -= gem_paid;
    change.coins = -coin_paid;
    change.gems = -gem_paid;
    info->set_unlocked(true);
    SetRecordUserEconomy();
    // The payment is stored either way; without save the unlock stays on the entry alone and
    // Initialize will not bring it back.
    if (save) UpdateRecordEconomyInfo(id);
    return change;
}

void EconomyList::EconomyForceUnlock(const EGameEconomyId &id, bool save) {
    EconomyInfo *info = GetEconomyInfo(id);
    if (!info) {
        GAME_CHECK_FAILED();
        return;
    }
    info->set_unlocked(true);
    if (save) UpdateRecordEconomyInfo(id);
}

EconomyList::WealthChange EconomyList::EconomyProduce(const EGameEconomyId &id) {
    WealthChange change;
    EconomyInfo *info = GetEconomyInfo(id);
    if (!info) return change;
    if (info->produced() && !info->IsRepeatConsume()) return change;

    int coin_yield = info->Produce(kWealthCoin);
    int gem_yield = info->Produce(kWealthGem);
    if (coin_yield <= 0 && gem_yield <= 0) return change;
    if (coin_yield > 0) change.coins = AddCapped(coins_, coin_yield, kMaxCoins);
    if (gem_yield > 0) change.gems = AddCapped(gems_, gem_yield, kMaxGems);
    // Other types are saved by whoever shows the new balance.
    if (info->static_economy()->type() == 11) {
        // Marks the payout so that the guard near the top refuses a second one unless the entry
        // repeats. This happens even when a full purse made the change 0.
        info->set_produced(true);
        SetRecordUserEconomy();
    }
    return change;
}

// An economy id passed as a plain int picks this overload and is paid out as that many coins, so
// ids must arrive as EGameEconomyId.
EconomyList::WealthChange EconomyList::EconomyProduce(int amount) {
    WealthChange change;
    if (amount < 0) {
        GAME_CHECK_FAILED();
        return change;
    }
    change.coins = AddCapped(coins_, amount, kMaxCoins);
    SetRecordUserEconomy();
    return change;
}

// Points past 100 are kept: 90 plus 25 gives 115, and UpgradeUserProgress carries the 15 over.
bool EconomyList::AddUserProgress(int points) {
    user_progress_ += points;
    return user_progress_ >= 100;
}

bool EconomyList::IsAddProgressFull(int points) {
    bar_progress_ += points;
    return bar_progress_ >= 100;
}

// Takes 100 per call, so 250 leaves 150 and a second call succeeds too. The bar counter is
// overwritten, which brings the two counters back in step.
bool EconomyList::UpgradeUserProgress() {
    if (user_progress_ < 100) return false;
    user_progress_ -= 100;
    bar_progress_ = user_progress_;
    return true;
}

void EconomyList::ResetUserProgress() {
    user_progress_ = 0;
    bar_progress_ = 0;
}

void EconomyList::Reset() {
    for (EconomyInfo *info : economy_infos_) {
        if (info) info->Reset();
    }
    // Runs after the entries' own Reset so that the saved ids end up unlocked whatever that call
    // leaves. Balances and the saved list are not touched.
    for (int id : saved_unlock_ids_) {
        if (EconomyInfo *info = economy_infos_[id - 1]) info->set_unlocked(true);
    }
    ResetUserProgress();
}
