/*
 * Picks, orders and refills entries by weight and mirrors their weights into a save slot. A choice
 * gathers candidates, finds the heaviest or sorts them, and calls Use on those chosen, which comes
 * back through SaveRandomRecord to update the saved list and the slot. Ids handed in are matched
 * to candidates by position, so the two sequences must keep the same order throughout. Entries
 * must exist before saved weights are read, and they hold a plain pointer back to this list that
 * is cut before release.
 */
#include "Implementary/Data/Dynamic/RandomList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Implementary/Data/Static/StaticGoodTbl.h"
#include "Implementary/Data/Static/StaticMissionTbl.h"
#include "Implementary/Data/Static/StaticMonsterTbl.h"
#include "Implementary/GameRecordManager.h"
#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Utils.h"

namespace {

// Whether a sorting pass moves the right candidate before the left one. Missing candidates sink to
// the end either way.
bool ShouldSwap(const RandomInfo *left, const RandomInfo *right, bool descending) {
    // Tested first, so two missing candidates do not swap with each other.
    if (!right) return false;
    if (!left) return true;
    return descending ? left->weight() < right->weight() : left->weight() > right->weight();
}

}  // namespace

RandomList *RandomList::GetRandomList() {
    static RandomList list;
    return &list;
}

RandomList::~RandomList() {
    Clear();
}

bool RandomList::Initialize() {
    Clear();
    for (int id = kGameRandomFirst; id <= kGameRandomLast; ++id) {
        entries_[id - 1] = RandomInfo::Create(static_cast<EGameRandomId>(id), this);
        entries_[id - 1]->retain();
    }
    // Comes after the loop because each saved weight is put into an existing entry, replacing its
    // default.
    ReadRandomRecod();
    return true;
}

void RandomList::Clear() {
    for (RandomInfo *&info : entries_) {
        // Another holder may keep the info alive past this release; with its owner cut, a later
        // Use changes the weight without calling back into this list.
        if (info) info->DetachOwner();
        engine::safeRelease(info);
    }
}

void RandomList::Reset() {
    for (RandomInfo *info : entries_) {
        if (info) info->Reset();
    }
}

RandomInfo *RandomList::random_info(const EGameRandomId &id) const {
    if (id < kGameRandomFirst || id > kGameRandomLast) {
        GAME_CHECK_FAILED();
        return nullptr;
    }
    return entries_[id - 1];
}

int RandomList::GetSystemRandomData(const EGameRandomId &id) const {
    RandomInfo *info = random_info(id);
    if (!info) return 0;
    if (info->group() != kRandomGroupSystem) GAME_CHECK_FAILED();
    // The draw leaves the weight as it was, so nothing is saved.
    return info->GetSysytemRandomValue();
}

void RandomList::GetGroupRandom(const EGameRandomGroupType &group, std::vector<RandomInfo *> &out) const {
    for (RandomInfo *info : entries_) {
        if (info && info->group() == group) out.push_back(info);
    }
}

void RandomList::GetGroupRandom(const EGameRandomGroupType &group, const std::vector<int> &ids,
                                std::vector<RandomInfo *> &out) const {
    // System and role entries are not named by table rows, so the ids are ignored for them. An
    // unknown group adds nothing.
    switch (group) {
        case kRandomGroupSystem:
        case kRandomGroupRole:
            GetGroupRandom(group, out);
            return;
        case kRandomGroupGood:
        case kRandomGroupMonster:
        case kRandomGroupMission:
            break;
        default:
            return;
    }
    for (int id : ids) {
        int random_id = -1;
        if (group == kRandomGroupGood) {
            // The ids count from 0 and the rows from 1, here and in the two branches below.
            StaticGood *row = StaticGoodTbl::SharedStaticGoodTbl()->static_good(id + 1);
            if (row) random_id = row->random_id();
        } else if (group == kRandomGroupMonster) {
            StaticMonster *row = StaticMonsterTbl::SharedStaticMonsterTbl()->static_monster(id + 1);
            if (row) random_id = row->random_id();
        } else {
            StaticMission *row = StaticMissionTbl::SharedStaticMissionTbl()->static_mission(id + 1);
            if (row) random_id = row->random_id();
        }
        // A missing row keeps its place, so the ids and their candidates stay side by side.
        out.push_back(random_id < 0 ? nullptr : random_info(static_cast<EGameRandomId>(random_id)));
        // Reports a missing row or a negative random id; an id that is not negative but out of
        // range is reported by random_info instead.
        if (random_id < 0) GAME_CHECK_FAILED();
    }
}

RandomInfo *RandomList::GetGroupMaxWeightRandom(const EGameRandomGroupType &group) {
    std::vector<RandomInfo *> entries;
    RandomInfo *best = GetGroupMaxWeightRandomForAdjust(group, entries);
    if (best) best->Use();
    return best;
}

int RandomList::GetGroupMaxWeightRandom(const EGameRandomGroupType &group, const std::vector<int> &ids) {
    std::vector<RandomInfo *> candidates;
    GetGroupRandom(group, ids, candidates);
    // A mismatch can arise for the role and system groups, which return the whole group whatever
    // the number of ids. It is reported, and the choice goes on.
    if (candidates.size() != ids.size()) GAME_CHECK_FAILED();
    // Only positions that have both an id and a candidate take part.
    size_t count = std::min(candidates.size(), ids.size());
    RandomInfo *best = nullptr;
    int best_id = -1;
    for (size_t i = 0; i < count; ++i) {
        RandomInfo *candidate = candidates[i];
        // A row may name an entry of a different group; such a candidate cannot win.
        if (!candidate || candidate->group() != group) continue;
        // Strictly greater keeps the earliest of equals: ids 4, 9, 2 with weights 30, 50, 50 give
        // 9.
        if (!best || candidate->weight() > best->weight()) {
            best = candidate;
            best_id = ids[i];
        }
    }
    if (!best) return -1;
    best->Use();
    return best_id;
}

void RandomList::CountGroupRandomForDescending(const EGameRandomGroupType &group, std::vector<int> &ids,
                                               int n) {
    // The line is taken here so that a failed check points to this public method and not to the
    // shared helper.
    CountGroupRandom(group, ids, n, true, __LINE__);
}

void RandomList::CountGroupRandomForIncreasing(const EGameRandomGroupType &group, std::vector<int> &ids,
                                               int n) {
    CountGroupRandom(group, ids, n, false, __LINE__);
}

void RandomList::CountGroupRandom(const EGameRandomGroupType &group, std::vector<int> &ids, int n,
                                  bool descending, int line) {
    std::vector<RandomInfo *> candidates;
    GetGroupRandom(group, ids, candidates);
    if (candidates.size() != ids.size()) {
        WriteFailedCheck(
            __FILE__, descending ? "CountGroupRandomForDescending" : "CountGroupRandomForIncreasing", line);
    }
    size_t count = std::min(candidates.size(), ids.size());
    // A bubble sort: only strictly out-of-order neighbours swap, so equal weights keep their order.
    for (size_t pass = 0; pass + 1 < count; ++pass) {
        // Each pass settles one more candidate at the end, so the range shrinks by one. Weights 3,
        // 5, 5 in descending order become 5, 3, 5 and then 5, 5, 3.
        for (size_t i = 0; i + 1 < count - pass; ++i) {
            if (ShouldSwap(candidates[i], candidates[i + 1], descending)) {
                std::swap(candidates[i], candidates[i + 1]);
                // The ids move along with their candidates; otherwise the caller's order would no
                // longer match the weights.
                std::swap(ids[i], ids[i + 1]);
            }
        }
    }
    // Charging waits until the sort is done, since Use changes the weights being compared. With n
    // at 0 or below, the ids are only sorted.
    int used = 0;
    for (size_t i = 0; i < count && used < n; ++i) {
        // A missing candidate does not count towards n.
        if (!candidates[i]) continue;
        // Two ids that share an entry charge it twice if both are among the first n.
        candidates[i]->Use();
        ++used;
    }
}

RandomInfo *RandomList::GetGroupMaxWeightRandomForAdjust(const EGameRandomGroupType &group,
                                                         std::vector<RandomInfo *> &out) const {
    // The caller's vector may already hold entries; only those appended from here on are compared,
    // and none of them is null.
    size_t first = out.size();
    GetGroupRandom(group, out);
    RandomInfo *best = nullptr;
    for (size_t i = first; i < out.size(); ++i) {
        if (!best || out[i]->weight() > best->weight()) best = out[i];
    }
    return best;
}

bool RandomList::AdjustGroupWeight(const EGameRandomGroupType &group) {
    std::vector<RandomInfo *> entries;
    RandomInfo *best = GetGroupMaxWeightRandomForAdjust(group, entries);
    if (!best || !best->IsLessMin()) return false;
    // Taken once before the loop, because adjusting the heaviest entry changes its own distance.
    int distance = best->GetDistanceMax();
    // Adding one distance to all keeps their gaps, short of saturation: with minimum 10 and
    // maximum 100, weights 5 and 2 become 100 and 97. Each step saves its own entry.
    for (RandomInfo *info : entries) info->Adjust(distance);
    return true;
}

void RandomList::ReadRandomRecod() {
    std::string text = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordRandomWeights, "[]");
    saved_weights_.clear();
    for (const std::vector<int> &pair : Utils::SplitString2dToInt(text, ".")) {
        // A pair without its weight, with an id outside 1 to 6, or repeating an id is damage: skipped, so the
        // next save writes the slot clean.
        if (pair.size() < 2 || pair[0] < kGameRandomFirst || pair[0] > kGameRandomLast ||
            GetRecordIdIndex(pair[0]) >= 0) {
            GAME_CHECK_FAILED();
            continue;
        }
        RandomInfo *info = entries_[pair[0] - 1];
        // Uses set_weight because Use or Adjust would write the slot while it is still being read.
        // Entries without a saved pair keep their present weight.
        if (info) info->set_weight(pair[1]);
        saved_weights_.push_back({pair[0], pair[1]});
    }
}

void RandomList::SaveRandomRecord(const EGameRandomId &id) {
    RandomInfo *info = id >= kGameRandomFirst && id <= kGameRandomLast ? entries_[id - 1] : nullptr;
    if (!info) {
        GAME_CHECK_FAILED();
        return;
    }
    int index = GetRecordIdIndex(id);
    if (index < 0) {
        // The first save of an id adds its pair and writes the slot, even if the weight is still
        // the default.
        saved_weights_.push_back({static_cast<int>(id), info->weight()});
    } else if (saved_weights_[index][1] == info->weight()) {
        // The saved weight already matches, so the slot is not written again.
        return;
    } else {
        saved_weights_[index][1] = info->weight();
    }
    WriteRecord();
}

int RandomList::GetRecordIdIndex(int id) const {
    for (size_t i = 0; i < saved_weights_.size(); ++i) {
        if (saved_weights_[i][0] == id) return static_cast<int>(i);
    }
    return -1;
}

void RandomList::WriteRecord() const {
    // Writes the whole saved list each time, so pairs of entries that did not change are carried
    // over.
    GameRecordManager::SharedGameRecordManager()->SetRecord(
        kRecordRandomWeights, Utils::IntArrayToSplitString(saved_weights_, "."));
}
