#pragma once
// The text table: every text in English and Chinese, by id. Shutdown keeps it: texts are read to the end.
#include <map>
#include <string>

#include "Implementary/Data/Static/GameString.h"
#include "Implementary/Data/Static/StaticData.h"

class GameStringTbl : public StaticData {
public:
    static GameStringTbl *SharedGameStringTbl();

    // Reads the rows "ID", "Text", "Attachment", "Text_cn"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null.
    GameString *game_string(int id) const;
    // The row's English text; empty when there is no row.
    std::string str(int id) const;
    const std::map<int, GameString *> &game_strings() const { return game_strings_; }
    void Clear();

private:
    GameStringTbl() = default;
    ~GameStringTbl() override;

    std::map<int, GameString *> game_strings_;
};
