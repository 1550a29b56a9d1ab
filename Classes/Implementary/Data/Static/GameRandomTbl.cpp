/*
 * Reads the weighted-random rows into one shared map keyed by "ClassID" and finds them by that id.
 * It only holds the data: no draw happens here.
 */
#include "Implementary/Data/Static/GameRandomTbl.h"

GameRandomTbl *GameRandomTbl::SharedGameRandomTbl() {
    static GameRandomTbl instance;
    return &instance;
}

GameRandomTbl::~GameRandomTbl() {
    Clear();
}

bool GameRandomTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        GameRandom *random = GameRandom::Create(ReadInt(row, "ClassID"));
        // A repeated id releases the earlier row, so a pointer kept without a retain may dangle
        // after a reload.
        StoreRow(game_random_tbl_, random->class_id_, random);
        random->name_ = ReadString(row, "Name");
        random->group_ = ReadInt(row, "Group");
        // Weights are taken as they stand: nothing here checks that the minimum is below the
        // maximum.
        random->weight_min_ = ReadInt(row, "WeightMin");
        random->weight_max_ = ReadInt(row, "WeightMax");
        random->weight_consume_ = ReadInt(row, "WeightConsume");
        random->weight_default_ = ReadInt(row, "WeightDefault");
    });
}

GameRandom *GameRandomTbl::game_random(int id) const {
    return FindRow(game_random_tbl_, id);
}

void GameRandomTbl::Clear() {
    ClearDocument();
    ClearRows(game_random_tbl_);
}
