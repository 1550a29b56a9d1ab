#pragma once
// The little state of one interaction target on the pet, beside its monster-table row: the hits it
// still takes, the triggers it has had and the outfit piece it shows.
#include "Implementary/Data/EGameMonsterType.h"
#include "engine/base/Ref.h"

class StaticMonster;

class MonsterInfo : public engine::Ref {
public:
    // Never null: a monster without a row still gets its state.
    static MonsterInfo *Create(const EGameMonsterType &type);
    // Logs the monster's id, then Reset.
    bool Init(const EGameMonsterType &type);
    // Back to the row's counts: triggers done 0 with event 115, hits left from event 107.
    void Reset();

    EGameMonsterType type() const { return type_; }
    // The monster-table row (id type + 1), or null.
    StaticMonster *static_monster() const { return static_monster_; }

    int hits_left() const { return hits_left_; }
    int triggers_done() const { return triggers_done_; }
    // The triggers the row asks for (event 115), -1 without the event or the row.
    int trigger_num() const;
    // One hit taken; never below 0.
    void HitOnce();
    bool IsHitDone() const { return hits_left_ == 0; }
    // One trigger more, up to the row's trigger count.
    void TriggerOnce();
    bool IsTriggerDone() const { return triggers_done_ == trigger_num(); }
    int current_reverse_trigger_num() const { return trigger_num() - triggers_done_; }

    // The outfit piece shown, -1 for none: a text-table id for a skeleton-slot monster, a resource id
    // for a skin monster. Only the wardrobe writes it.
    int dress_index() const { return dress_index_; }
    void set_dress_index(int index) { dress_index_ = index; }

private:
    MonsterInfo() = default;
    ~MonsterInfo() override;

    EGameMonsterType type_ = kGameMonsterFirst;
    StaticMonster *static_monster_ = nullptr;
    int hits_left_ = 0;
    int triggers_done_ = 0;
    int dress_index_ = -1;
};
