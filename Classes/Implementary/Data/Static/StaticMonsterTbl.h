#pragma once
// The monster table: the interaction targets on the pet, by id (EGameMonsterType + 1).
#include <map>
#include <string>

#include "Implementary/Data/Static/StaticData.h"
#include "Implementary/Data/Static/StaticMonster.h"

class StaticMonsterTbl : public StaticData {
public:
    static StaticMonsterTbl *SharedStaticMonsterTbl();

    // Reads the rows "ClassID", "SubType", "Name", "Trigger", "AniID", "EventsParm", "SoundID",
    // "RandomID"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    StaticMonster *static_monster(int id) const;
    const std::map<int, StaticMonster *> &static_monsters() const { return static_monsters_; }
    void Clear();

private:
    StaticMonsterTbl() = default;
    ~StaticMonsterTbl() override;

    std::map<int, StaticMonster *> static_monsters_;
};
