#pragma once
// The six weighted-random entries and their saved weights (save slot 9). A choice among candidates is
// not left to chance: the heaviest wins and loses weight for it, so candidates take turns; only
// entries of the system group draw a true random number.
#include <vector>

#include "Implementary/Data/Dynamic/RandomInfo.h"
#include "Implementary/Data/EGameRandomGroupType.h"
#include "Implementary/Data/EGameRandomId.h"

class RandomList {
public:
    // A list of its own, apart from the saved state's.
    static RandomList *GetRandomList();

    RandomList() = default;
    ~RandomList();
    RandomList(const RandomList &) = delete;
    RandomList &operator=(const RandomList &) = delete;

    // Makes entries 1 to 6, then takes their saved weights from slot 9; always true.
    bool Initialize();
    void Clear();
    // Every weight back to its default (the saved list is left as it is).
    void Reset();

    // Null, reported, for an id outside 1 to 6.
    RandomInfo *random_info(const EGameRandomId &id) const;
    // A uniform draw of the entry; an entry outside the system group is reported first. 0 without it.
    int GetSystemRandomData(const EGameRandomId &id) const;

    // Appends every entry of the group, in id order.
    void GetGroupRandom(const EGameRandomGroupType &group, std::vector<RandomInfo *> &out) const;
    // The candidates for the ids: the pet and system groups take every entry of the group; the goods,
    // monster and mission groups the entry named by each id's row ("RandomID"), in the ids' order, with
    // null where the row or its entry is missing.
    void GetGroupRandom(const EGameRandomGroupType &group, const std::vector<int> &ids,
                        std::vector<RandomInfo *> &out) const;
    // The heaviest entry of the group (the first of equal weights), used; null when the group is empty.
    RandomInfo *GetGroupMaxWeightRandom(const EGameRandomGroupType &group);
    // The id whose candidate of the group is heaviest (the first of equal weights); its entry is used.
    // -1 when no candidate qualifies.
    int GetGroupMaxWeightRandom(const EGameRandomGroupType &group, const std::vector<int> &ids);
    // Orders the ids by their candidates' weights, heaviest first (equal weights keep their order),
    // and uses the first n candidates.
    void CountGroupRandomForDescending(const EGameRandomGroupType &group, std::vector<int> &ids, int n);
    // The same with the lightest first.
    void CountGroupRandomForIncreasing(const EGameRandomGroupType &group, std::vector<int> &ids, int n);
    // Appends every entry of the group and answers the heaviest (the first of equal weights), or null.
    RandomInfo *GetGroupMaxWeightRandomForAdjust(const EGameRandomGroupType &group,
                                                 std::vector<RandomInfo *> &out) const;
    // When the group's heaviest entry has sunk below its WeightMin, lifts every entry of the group by the
    // distance that puts the heaviest on its WeightMax, and answers true.
    bool AdjustGroupWeight(const EGameRandomGroupType &group);

    // Slot 9 into the saved list and the weights; damaged pairs are reported and skipped.
    void ReadRandomRecod();
    // Writes the entry's weight into the saved list, and slot 9 when it changed.
    void SaveRandomRecord(const EGameRandomId &id);
    // The position of the id's pair in the saved list, -1 when it has none.
    int GetRecordIdIndex(int id) const;
    // (random id, weight) pairs in the order each id was first saved.
    const std::vector<std::vector<int>> &saved_weights() const { return saved_weights_; }

private:
    // Orders ids and their candidates (heaviest first when descending) and uses the first n.
    void CountGroupRandom(const EGameRandomGroupType &group, std::vector<int> &ids, int n, bool descending,
                          int line);
    void WriteRecord() const;

    RandomInfo *entries_[kGameRandomCount] = {};
    std::vector<std::vector<int>> saved_weights_;
};
