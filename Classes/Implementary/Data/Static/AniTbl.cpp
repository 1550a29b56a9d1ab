/*
 * Fills one shared map of animation rows from a JSON file and answers lookups by id. The map holds
 * one reference to each row until Clear or the destructor releases it.
 */
#include "Implementary/Data/Static/AniTbl.h"

#include "engine/anim/ArmatureDataManager.h"

AniTbl *AniTbl::SharedAniTbl() {
    static AniTbl instance;
    return &instance;
}

AniTbl::~AniTbl() {
    Clear();
}

bool AniTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        Ani *ani = Ani::Create(ReadInt(row, "ID"));
        // Storing retains the row, so the pending autorelease cannot free it; the columns below
        // are filled through the same pointer.
        StoreRow(anis_, ani->id_, ani);
        ani->name_ = ReadString(row, "Name");
        ani->type_ = ReadInt(row, "Type");
        ani->ani_file_path_ = ReadString(row, "AniFilePath");
        ani->ani_file_name_ = ReadString(row, "AniFileName");
        ani->ani_name_ = ReadString(row, "AniName");
    });
}

Ani *AniTbl::ani(int id) const {
    return FindRow(anis_, id);
}

void AniTbl::RemoveAllAniFiles() const {
    // Files that were never registered (skeleton rows among them) are simply not there to forget.
    engine::ArmatureDataManager *armatures = engine::ArmatureDataManager::getInstance();
    // Walks the stored rows, so it has to run before Clear empties the map.
    for (const auto &entry : anis_) armatures->removeArmatureFileInfo(entry.second->ani_file_path());
}

void AniTbl::Clear() {
    ClearDocument();
    ClearRows(anis_);
}
