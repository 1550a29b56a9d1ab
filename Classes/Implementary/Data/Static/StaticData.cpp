/*
 * Turns a data file into a parsed document and feeds its rows to the table that asked. LoadRows
 * calls ParseJson, then passes each object to the table's callback, which reads columns through
 * the typed readers. The document points into the text kept beside it, so the two are replaced and
 * dropped together.
 */
#include "Implementary/Data/Static/StaticData.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Utils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

// Returns false so that a failing step can log and leave in one statement.
bool StaticData::Fail(const std::string &path, const std::string &reason) {
    failed_file_ = path;
    failure_ = "data file " + path + " " + reason;
    engine::Log::error(kGameLogTag, "%s", failure_.c_str());
    return false;
}

bool StaticData::ParseJson(const std::string &path) {
    failed_file_.clear();
    failure_.clear();
    // The last load's document is dropped whole and the file parsed into a fresh one: SetNull or a
    // second parse into the same document would keep the old values in its pool, so every reload
    // would grow it.
    rapidjson::Document().Swap(document_);
    // The document's strings lie in the text, which is kept with it.
    text_ = engine::FileUtils::getInstance()->getStringFromFile(path);
    if (text_.empty()) return Fail(path, "is missing or empty");
    std::string error;
    if (!engine::json::parseInPlace(text_, &document_, &error)) {
        // After a bad parse neither the text nor anything pointing into it is kept.
        ClearDocument();
        return Fail(path, "is not valid JSON (" + error + ")");
    }
    return true;
}

void StaticData::ClearDocument() {
    // The document goes first, since its strings lie in the text freed next.
    rapidjson::Document().Swap(document_);
    std::string().swap(text_);
}

bool StaticData::LoadRows(const std::string &path,
                          const std::function<void(const rapidjson::Value &)> &read_row) {
    // Both failures return before a row is read, so the rows a table already holds stay as they
    // were.
    if (!ParseJson(path)) return false;
    if (!document_.IsArray()) return Fail(path, "does not hold an array of rows");
    for (const rapidjson::Value &row : document_.GetArray()) {
        // Elements that are not objects are skipped without a log line, and the load still
        // succeeds.
        if (row.IsObject()) read_row(row);
    }
    return true;
}

int StaticData::IntIn(const rapidjson::Value *column) {
    // IsInt refuses 3.5, "7" and numbers beyond 32 bits, so these read as 0.
    return column && column->IsInt() ? column->GetInt() : 0;
}

// The view points into the document's text; copy it before the document is cleared or reloaded.
std::string_view StaticData::TextIn(const rapidjson::Value *column) {
    if (!column || !column->IsString()) return std::string_view();
    return std::string_view(column->GetString(), column->GetStringLength());
}

std::vector<int> StaticData::IntListIn(const rapidjson::Value *column) {
    return Utils::SplitStringToInt(TextIn(column), ",");
}

std::vector<std::vector<int>> StaticData::IntListsIn(const rapidjson::Value *column) {
    return Utils::SplitString2dToInt(TextIn(column), ".");
}

engine::Rect StaticData::RectIn(const rapidjson::Value *column) {
    if (!column || !column->IsString()) return engine::Rect::ZERO;
    return Utils::toRect(column->GetString());
}

int StaticData::CheckedElement(const std::vector<int> &list, int index, const char *source,
                               const char *function, int line) {
    // The sign is tested before the cast: -1 as size_t would be huge. With three elements, index 2
    // is the last accepted.
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    WriteFailedCheck(source, function, line);
    // An element may itself be -1, so only the log line tells the two cases apart.
    return -1;
}
