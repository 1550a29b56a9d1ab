#pragma once
// One weighted-random entry: its row and its current weight. A use lowers the weight, so entries that
// draw against each other take turns; every change of weight is saved through the list that owns it.
#include "Implementary/Data/EGameRandomId.h"
#include "engine/base/Ref.h"

class GameRandom;
class RandomList;

class RandomInfo : public engine::Ref {
public:
    // Never null. The owner saves the weight after each change; with no owner nothing is saved.
    static RandomInfo *Create(const EGameRandomId &id, RandomList *owner);
    bool Init(const EGameRandomId &id, RandomList *owner);
    // Weight := the row's WeightDefault.
    void Reset();

    EGameRandomId id() const { return id_; }
    // The weighted-random row, or null.
    GameRandom *game_random() const { return game_random_; }
    // The row's group (EGameRandomGroupType); 0 without a row.
    int group() const;
    int weight() const { return weight_; }
    // The row's bounds and cost; 0 without a row.
    int weight_min() const;
    int weight_max() const;
    int weight_consume() const;
    // Takes a saved weight back without saving it again.
    void set_weight(int weight) { weight_ = weight; }

    // Weight -= WeightConsume, saved.
    void Use();
    // Weight += n, saved.
    void Adjust(int n);
    int GetDistanceMax() const;
    bool IsLessMin() const;
    // Weight -= WeightConsume; below WeightMin it is refilled to WeightMax and the answer is true.
    // Saved either way.
    bool UseAndAdjust();
    // A uniform draw between WeightMin and WeightMax inclusive, from the engine's shared source.
    int GetSysytemRandomValue() const;

    // The owning list is going away.
    void DetachOwner() { owner_ = nullptr; }

private:
    RandomInfo() = default;
    ~RandomInfo() override;

    void Save();

    EGameRandomId id_ = kGameRandomFirst;
    GameRandom *game_random_ = nullptr;
    RandomList *owner_ = nullptr;
    int weight_ = 0;
};
