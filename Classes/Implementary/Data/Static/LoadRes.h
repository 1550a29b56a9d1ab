#pragma once
// One row of the load-resource table: a file the loading screen loads or unloads, and how.
#include <string>

#include "engine/base/Ref.h"

class LoadRes : public engine::Ref {
public:
    // Values of the "Type" column.
    static constexpr int kTypeImage = 0;         // into the texture cache
    static constexpr int kTypeSpriteFrames = 1;  // a sprite-frame sheet
    static constexpr int kTypeArmature = 2;      // an armature data file
    static constexpr int kTypeLayout = 3;        // the editor layout of a view

    static LoadRes *Create(int id);

    int id() const { return id_; }
    const std::string &name() const { return name_; }
    int type() const { return type_; }
    const std::string &file() const { return file_; }

private:
    friend class LoadResTbl;
    explicit LoadRes(int id) : id_(id) {}

    int id_;
    std::string name_;
    int type_ = 0;
    std::string file_;
};
