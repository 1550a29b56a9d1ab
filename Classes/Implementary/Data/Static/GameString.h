#pragma once
// One row of the text table: a text in English and in Chinese. Rows of outfit pieces carry the picture
// file (without ".png") as their English text and the skeleton attachment name as their attachment.
#include <string>

#include "engine/base/Ref.h"

class GameString : public engine::Ref {
public:
    static GameString *Create(int id);

    int id() const { return id_; }
    const std::string &text() const { return text_; }
    const std::string &attachment() const { return attachment_; }
    const std::string &text_cn() const { return text_cn_; }
    // The text in the player's language: the Chinese text when save slot 12 is true, else the English.
    const std::string &GetLanguageText() const;

private:
    friend class GameStringTbl;
    explicit GameString(int id) : id_(id) {}

    int id_;
    std::string text_;
    std::string attachment_;
    std::string text_cn_;
};
