/*
 * Loads the monster rows into a process-wide map keyed by ClassID and returns them by id, each row
 * holding the sub_type that tells which object class it is for.
 */
#include "Implementary/Data/Static/StaticMonsterTbl.h"

StaticMonsterTbl *StaticMonsterTbl::SharedStaticMonsterTbl() {
    static StaticMonsterTbl instance;
    return &instance;
}

StaticMonsterTbl::~StaticMonsterTbl() {
    Clear();
}

bool StaticMonsterTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        StaticMonster *monster = StaticMonster::Create(ReadInt(row, "ClassID"));
        StoreRow(static_monsters_, monster->class_id_, monster);
        monster->sub_type_ = ReadInt(row, "SubType");
        monster->name_ = ReadString(row, "Name");
        monster->trigger_ = ReadRect(row, "Trigger");
        monster->ani_ids_ = ReadIntList(row, "AniID");
        // Fills the base class's event lists, from which hit_num and trigger_num take their
        // answers; a row without events 107 and 115 gives -1 for both.
        monster->ReadEvents(row, "EventsParm");
        monster->sound_ids_ = ReadIntList(row, "SoundID");
        monster->random_id_ = ReadInt(row, "RandomID");
    });
}

StaticMonster *StaticMonsterTbl::static_monster(int id) const {
    return FindRow(static_monsters_, id);
}

void StaticMonsterTbl::Clear() {
    ClearDocument();
    ClearRows(static_monsters_);
}
