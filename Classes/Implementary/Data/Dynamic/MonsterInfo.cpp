/*
 * Counts hits down and triggers up for one monster, with starting values and limits taken from its
 * table row. Reset sets only the counters whose event the row has; the others, and dress_index_,
 * stay as they were.
 */
#include "Implementary/Data/Dynamic/MonsterInfo.h"

#include "Implementary/Data/Static/StaticMonsterTbl.h"
#include "Shared/Tools/FailedCheck.h"
#include "engine/base/Log.h"

MonsterInfo *MonsterInfo::Create(const EGameMonsterType &type) {
    MonsterInfo *info = new MonsterInfo();
    info->Init(type);
    info->autorelease();
    return info;
}

MonsterInfo::~MonsterInfo() {
    engine::safeRelease(static_monster_);
}

bool MonsterInfo::Init(const EGameMonsterType &type) {
    type_ = type;
    engine::setRetained(static_monster_,
                        StaticMonsterTbl::SharedStaticMonsterTbl()->static_monster(type + 1));
    engine::Log::debug(kGameLogTag, "%d", type + 1);
    Reset();
    return true;
}

void MonsterInfo::Reset() {
    if (!static_monster_) return;
    if (static_monster_->ExistEventId(StaticMonster::kEventTriggerNum)) triggers_done_ = 0;
    if (static_monster_->ExistEventId(StaticMonster::kEventHitNum)) hits_left_ = static_monster_->hit_num();
}

int MonsterInfo::trigger_num() const {
    return static_monster_ ? static_monster_->trigger_num() : -1;
}

void MonsterInfo::HitOnce() {
    // From 3 the calls give 2, 1, 0 and then stay at 0.
    hits_left_ = hits_left_ >= 2 ? hits_left_ - 1 : 0;
}

void MonsterInfo::TriggerOnce() {
    // With a row count of 3 a fourth call leaves triggers_done_ at 3; IsTriggerDone tests for
    // equality, so overshooting would undo it.
    int cap = trigger_num();
    triggers_done_ = triggers_done_ < cap ? triggers_done_ + 1 : cap;
}
