#pragma once
// The record-key table: maps each save slot (row id = slot + 1) to its key and value type.
#include <map>
#include <string>

#include "Implementary/Data/Static/Record.h"
#include "Implementary/Data/Static/StaticData.h"

class RecordTbl : public StaticData {
public:
    static RecordTbl *SharedRecordTbl();

    // Reads the rows "ID", "Name", "Type"; false, logged, when the file does not load.
    bool Load(const std::string &path);
    // The row, or null when the id is -1 or has no row.
    Record *record(int id) const;
    const std::map<int, Record *> &records() const { return records_; }
    void Clear();

private:
    RecordTbl() = default;
    ~RecordTbl() override;

    std::map<int, Record *> records_;
};
