/*
 * Reads the record-key rows into one shared map and finds them by row id, not by slot: coins, slot
 * 2, are under id 3.
 */
#include "Implementary/Data/Static/RecordTbl.h"

RecordTbl *RecordTbl::SharedRecordTbl() {
    static RecordTbl instance;
    return &instance;
}

RecordTbl::~RecordTbl() {
    Clear();
}

bool RecordTbl::Load(const std::string &path) {
    return LoadRows(path, [this](const rapidjson::Value &row) {
        Record *record = Record::Create(ReadInt(row, "ID"));
        StoreRow(records_, record->id_, record);
        record->name_ = ReadString(row, "Name");
        // A missing or mistyped type reads as 0, the bool type.
        record->type_ = ReadInt(row, "Type");
    });
}

Record *RecordTbl::record(int id) const {
    if (id == -1) return nullptr;
    return FindRow(records_, id);
}

void RecordTbl::Clear() {
    ClearDocument();
    ClearRows(records_);
}
