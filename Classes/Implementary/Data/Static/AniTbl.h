#pragma once
// The animation table: armature and skeleton files and their movements, by id (EAniId).
#include <map>
#include <string>

#include "Implementary/Data/Static/Ani.h"
#include "Implementary/Data/Static/StaticData.h"

class AniTbl : public StaticData {
public:
    static AniTbl *SharedAniTbl();

    // Reads the rows "ID", "Name", "Type", "AniFilePath", "AniFileName", "AniName"; false, logged, when
    // the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    Ani *ani(int id) const;
    const std::map<int, Ani *> &anis() const { return anis_; }
    // Makes the armature runtime forget the file of every row.
    void RemoveAllAniFiles() const;
    void Clear();

private:
    AniTbl() = default;
    ~AniTbl() override;

    std::map<int, Ani *> anis_;
};
