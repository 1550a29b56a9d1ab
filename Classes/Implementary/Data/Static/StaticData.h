#pragma once
// Base of every static table: owns the parsed document of the last file the table read and the
// typed column readers that every table uses, so nothing a data file holds can crash a load.
#include <rapidjson/document.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

class StaticData : public engine::Ref {
public:
    // Reads the whole file through the engine's file utilities and parses it into this table's
    // document. False, with one error line naming the file, when the file is missing, empty or not JSON.
    bool ParseJson(const std::string &path);
    const rapidjson::Document &document() const { return document_; }
    // The file whose load failed last and the line logged about it; both empty after a load that succeeded.
    const std::string &failed_file() const { return failed_file_; }
    const std::string &failure() const { return failure_; }

    // Column readers: a missing or mistyped column reads as 0, "", an empty list or the zero rectangle.
    static int ReadInt(const rapidjson::Value &row, const char *key) { return IntIn(Column(row, key)); }
    static std::string ReadString(const rapidjson::Value &row, const char *key) {
        return std::string(TextIn(Column(row, key)));
    }
    // A brace-list column such as "{3,7,12}".
    static std::vector<int> ReadIntList(const rapidjson::Value &row, const char *key) {
        return IntListIn(Column(row, key));
    }
    // A bracket-list column such as "[{107,3}.{115,2}]".
    static std::vector<std::vector<int>> ReadIntLists(const rapidjson::Value &row, const char *key) {
        return IntListsIn(Column(row, key));
    }
    // A rectangle column such as "{10,20,300,40}".
    static engine::Rect ReadRect(const rapidjson::Value &row, const char *key) { return RectIn(Column(row, key)); }

    // A row's list element by index (0 <= index < size); outside the list the failed-check line names
    // source, function and line and the answer is -1.
    static int CheckedElement(const std::vector<int> &list, int index, const char *source,
                              const char *function, int line);

protected:
    StaticData() = default;
    ~StaticData() override = default;

    // Drops the parsed document and its text, as a table that never loaded has them.
    void ClearDocument();

    // ParseJson, then hands each object element of the root array to read_row, in array order.
    // A root that is not an array is a failed load (one error line naming the file); an empty array
    // is a valid, empty table.
    bool LoadRows(const std::string &path, const std::function<void(const rapidjson::Value &)> &read_row);

    // Row maps: each row is retained by its map; a later row under the same id takes the place of the
    // earlier one.
    template <typename Row>
    static void StoreRow(std::map<int, Row *> &rows, int id, Row *row) {
        row->retain();
        // Files list their rows by rising id: such a row goes at the end without a search.
        if (rows.empty() || rows.rbegin()->first < id) {
            rows.emplace_hint(rows.end(), id, row);
            return;
        }
        auto found = rows.find(id);
        if (found != rows.end()) {
            Row *old = found->second;
            found->second = row;
            old->release();
        } else {
            rows.emplace(id, row);
        }
    }
    // Never adds an entry for an id that has no row.
    template <typename Row>
    static Row *FindRow(const std::map<int, Row *> &rows, int id) {
        auto found = rows.find(id);
        return found == rows.end() ? nullptr : found->second;
    }
    template <typename Row>
    static void ClearRows(std::map<int, Row *> &rows) {
        std::map<int, Row *> old;
        old.swap(rows);
        for (auto &entry : old) entry.second->release();
    }

private:
    // The first member named key, as FindMember finds it; null when the row is no object or lacks it.
    // Inline, so that a key written at the call is measured and compared as a constant: the readers
    // run for every column of every row.
    static const rapidjson::Value *Column(const rapidjson::Value &row, const char *key) {
        if (!row.IsObject()) return nullptr;
        const size_t length = std::strlen(key);
        for (auto member = row.MemberBegin(); member != row.MemberEnd(); ++member) {
            if (member->name.GetStringLength() == length &&
                std::memcmp(member->name.GetString(), key, length) == 0) {
                return &member->value;
            }
        }
        return nullptr;
    }
    // What a found column (or null) reads as.
    static int IntIn(const rapidjson::Value *column);
    static std::string_view TextIn(const rapidjson::Value *column);
    static std::vector<int> IntListIn(const rapidjson::Value *column);
    static std::vector<std::vector<int>> IntListsIn(const rapidjson::Value *column);
    static engine::Rect RectIn(const rapidjson::Value *column);

    bool Fail(const std::string &path, const std::string &reason);

    // Declared before the document, which refers into it, so it outlives the document.
    std::string text_;
    rapidjson::Document document_;
    std::string failed_file_;
    std::string failure_;
};
