/*
 * Builds image rows and picks between their default and Chinese images.
 */
#include "Implementary/Data/Static/StaticRes.h"

#include "Implementary/GameRecordManager.h"

StaticRes *StaticRes::Create() {
    StaticRes *res = new StaticRes();
    res->autorelease();
    return res;
}

// The record is read on each call, so a language change shows at the next call. A missing record
// counts as not Chinese. The chosen text is returned as it stands, even when empty, and the
// reference is valid only while the row lives.
const std::string &StaticRes::GetLanguageRes() const {
    bool chinese = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordChinese, false);
    return chinese ? res_cn_ : res_;
}
