/*
 * Reads the text rows into one shared map and hands out either the whole row or just its English
 * text.
 */
#include "Implementary/Data/Static/GameStringTbl.h"

GameStringTbl *GameStringTbl::SharedGameStringTbl() {
    static GameStringTbl instance;
    return &instance;
}

GameStringTbl::~GameStringTbl() {
    Clear();
}

bool GameStringTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        GameString *text = GameString::Create(ReadInt(row, "ID"));
        StoreRow(game_strings_, text->id_, text);
        text->text_ = ReadString(row, "Text");
        text->attachment_ = ReadString(row, "Attachment");
        text->text_cn_ = ReadString(row, "Text_cn");
    });
}

GameString *GameStringTbl::game_string(int id) const {
    return FindRow(game_strings_, id);
}

// Returns a copy that stays valid after Clear. It ignores the language setting; for the player's
// language, take the row and call GetLanguageText.
std::string GameStringTbl::str(int id) const {
    const GameString *text = game_string(id);
    return text ? text->text() : std::string();
}

void GameStringTbl::Clear() {
    // Document and rows are separate: the rows own copies of their strings.
    ClearDocument();
    ClearRows(game_strings_);
}
