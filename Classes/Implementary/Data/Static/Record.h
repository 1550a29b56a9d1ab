#pragma once
// One row of the record-key table: the settings-store key of one save slot and the value type it takes.
#include <string>

#include "engine/base/Ref.h"

class Record : public engine::Ref {
public:
    // Value types of the "Type" column.
    static constexpr int kTypeBool = 0;
    static constexpr int kTypeInt = 1;
    static constexpr int kTypeFloat = 2;
    static constexpr int kTypeString = 3;

    static Record *Create(int id);

    // Slot number + 1.
    int id() const { return id_; }
    // The settings-store key.
    const std::string &name() const { return name_; }
    int type() const { return type_; }

private:
    friend class RecordTbl;
    explicit Record(int id) : id_(id) {}

    int id_;
    std::string name_;
    int type_ = 0;
};
