/*
 * Makes autoreleased text rows and picks a row's language.
 */
#include "Implementary/Data/Static/GameString.h"

#include "Implementary/GameRecordManager.h"

GameString *GameString::Create(int id) {
    GameString *text = new GameString(id);
    text->autorelease();
    return text;
}

const std::string &GameString::GetLanguageText() const {
    // Read on every call, so a changed setting shows at the next request.
    bool chinese = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
    return chinese ? text_cn_ : text_;
}
