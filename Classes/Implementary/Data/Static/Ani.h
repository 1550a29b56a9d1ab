#pragma once
// One row of the animation table: an armature or skeleton file and the movement to play from it.
#include <string>

#include "engine/base/Ref.h"

class Ani : public engine::Ref {
public:
    // "Type" of a skeletal animation; armature rows carry other values.
    static constexpr int kTypeSkeleton = 2;

    static Ani *Create(int id);

    int id() const { return id_; }
    const std::string &name() const { return name_; }
    int type() const { return type_; }
    bool IsSkeleton() const { return type_ == kTypeSkeleton; }
    // The armature file, or the skeleton data file.
    const std::string &ani_file_path() const { return ani_file_path_; }
    // The armature name, or the second file (the atlas) of a skeleton.
    const std::string &ani_file_name() const { return ani_file_name_; }
    // The movement to play.
    const std::string &ani_name() const { return ani_name_; }

private:
    friend class AniTbl;
    explicit Ani(int id) : id_(id) {}

    int id_;
    std::string name_;
    int type_ = 0;
    std::string ani_file_path_;
    std::string ani_file_name_;
    std::string ani_name_;
};
