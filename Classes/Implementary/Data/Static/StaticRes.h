#pragma once
// One row of the image table: an image in English (or for every language) and in Chinese, and how a
// widget finds it (a file, or a sprite frame of a loaded sheet).
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class StaticRes : public engine::Ref {
public:
    // Values of the "TextureResType" column, as the widgets take them.
    static constexpr int kTextureFile = 0;
    static constexpr int kTextureSpriteFrame = 1;

    // The id is -1 until the loader sets it.
    static StaticRes *Create();

    int id() const { return id_; }
    const std::string &name() const { return name_; }
    const std::string &res() const { return res_; }
    int texture_res_type() const { return texture_res_type_; }
    const std::vector<int> &data() const { return data_; }
    const std::string &res_cn() const { return res_cn_; }
    // The image in the player's language: the Chinese image when save slot 12 is true, else the default.
    const std::string &GetLanguageRes() const;

private:
    friend class StaticResTbl;
    StaticRes() = default;

    int id_ = -1;
    std::string name_;
    std::string res_;
    int texture_res_type_ = 0;
    std::vector<int> data_;
    std::string res_cn_;
};
