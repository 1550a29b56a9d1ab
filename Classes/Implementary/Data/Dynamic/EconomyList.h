#pragma once
// The player's purse and unlock register: coins, gems, the two progress counters and the state of
// every economy entry. Coins and gems are saved together after every change that pays; the entries
// unlocked for good are saved as a list of ids in unlock order.
#include <vector>

#include "Implementary/Data/Dynamic/EconomyInfo.h"

class EconomyList {
public:
    // A list of its own, apart from the saved state's.
    static EconomyList *GetEconomyList();

    static constexpr int kMaxCoins = 99999;
    static constexpr int kMaxGems = 999;

    // A change of the balances: negative for a payment, positive for a yield.
    struct WealthChange {
        int coins = 0;
        int gems = 0;
    };

    EconomyList() = default;
    ~EconomyList();
    EconomyList(const EconomyList &) = delete;
    EconomyList &operator=(const EconomyList &) = delete;

    // Reads the balances and the saved unlock list, then makes the entries; saved ids come unlocked.
    bool Initialize();
    // Releases the entries.
    void Clear();

    int coins() const { return coins_; }
    int gems() const { return gems_; }
    int user_progress() const { return user_progress_; }
    int bar_progress() const { return bar_progress_; }
    // Ids unlocked for good, in unlock order.
    const std::vector<int> &saved_unlock_ids() const { return saved_unlock_ids_; }

    // The saved balance, within 0 and its cap; 0 for another wealth type.
    int GetRecordUserEconomy(const EWealthType &type) const;
    // Saves coins and gems.
    void SetRecordUserEconomy() const;
    // Reads the saved unlock list again; ids outside 1 to 104 and repeats are dropped and reported.
    void InitRecordEconomyInfo();
    bool IsRecordExistId(const EGameEconomyId &id) const;
    // Appends a new id to the saved unlock list and saves it; a known id changes nothing.
    void UpdateRecordEconomyInfo(const EGameEconomyId &id);

    // The entry, or null when the table has no row for it; an id outside 1 to 104 is also reported.
    EconomyInfo *GetEconomyInfo(const EGameEconomyId &id) const;
    // Whether the entry is still locked; false without an entry.
    bool IsEconomyInfoLock(const EGameEconomyId &id) const;

    // Pays for a locked entry and unlocks it; answers what was paid. When the balances left after
    // paying would be below both prices the entry stays locked and nothing is paid. A gem price of 0
    // always unlocks. With save the unlock is also kept for later runs.
    WealthChange EconomyConsume(const EGameEconomyId &id, bool save);
    // Unlocks without paying; with save the unlock is kept for later runs.
    void EconomyForceUnlock(const EGameEconomyId &id, bool save);
    // Pays out the entry's yield, up to the caps; answers what was added.
    WealthChange EconomyProduce(const EGameEconomyId &id);
    // Adds plain coins up to the cap and saves the balances; a negative amount is refused.
    WealthChange EconomyProduce(int amount);

    // Progress credited toward a full bar (100); each answers whether it has reached 100.
    bool AddUserProgress(int points);
    bool IsAddProgressFull(int points);
    // A full bar drops by 100 and the pending counter takes the rest; false below 100.
    bool UpgradeUserProgress();
    void ResetUserProgress();
    // Forgets every payout, unlocks the saved ids again and empties both progress counters.
    void Reset();

    // Whether the id names one of the 104 entries.
    static bool IsEntryId(int id) { return id >= kEconomyIdFirst && id <= kEconomyIdLast; }

private:
    void SaveUnlockList() const;

    int coins_ = 0;
    int gems_ = 0;
    int user_progress_ = 0;
    int bar_progress_ = 0;
    std::vector<int> saved_unlock_ids_;
    // Index id - 1; null where the table has no row.
    EconomyInfo *economy_infos_[kEconomyIdCount] = {};
};
