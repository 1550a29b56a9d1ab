#include "Implementary/Data/Static/StaticData.h"

#include "Shared/Tools/FailedCheck.h"
#include "Shared/Tools/Utils.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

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
    // parse in place would keep the old values in the document's pool, so every reload would grow it.
    rapidjson::Document().Swap(document_);
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) return Fail(path, "is missing or empty");
    std::string error;
    if (!engine::json::parse(text, &document_, &error)) {
        rapidjson::Document().Swap(document_);
        return Fail(path, "is not valid JSON (" + error + ")");
    }
    return true;
}

bool StaticData::LoadRows(const std::string &path,
                          const std::function<void(const rapidjson::Value &)> &read_row) {
    if (!ParseJson(path)) return false;
    if (!document_.IsArray()) return Fail(path, "does not hold an array of rows");
    for (const rapidjson::Value &row : document_.GetArray()) {
        if (row.IsObject()) read_row(row);
    }
    return true;
}

int StaticData::ReadInt(const rapidjson::Value &row, const char *key) {
    if (!row.IsObject()) return 0;
    auto found = row.FindMember(key);
    if (found == row.MemberEnd() || !found->value.IsInt()) return 0;
    return found->value.GetInt();
}

std::string StaticData::ReadString(const rapidjson::Value &row, const char *key) {
    if (!row.IsObject()) return std::string();
    auto found = row.FindMember(key);
    if (found == row.MemberEnd() || !found->value.IsString()) return std::string();
    return std::string(found->value.GetString(), found->value.GetStringLength());
}

namespace {

// The column's text where the document holds it; empty when missing or not a string.
std::string_view StringColumn(const rapidjson::Value &row, const char *key) {
    if (!row.IsObject()) return std::string_view();
    auto found = row.FindMember(key);
    if (found == row.MemberEnd() || !found->value.IsString()) return std::string_view();
    return std::string_view(found->value.GetString(), found->value.GetStringLength());
}

}  // namespace

std::vector<int> StaticData::ReadIntList(const rapidjson::Value &row, const char *key) {
    return Utils::SplitStringToInt(StringColumn(row, key), ",");
}

std::vector<std::vector<int>> StaticData::ReadIntLists(const rapidjson::Value &row, const char *key) {
    return Utils::SplitString2dToInt(StringColumn(row, key), ".");
}

engine::Rect StaticData::ReadRect(const rapidjson::Value &row, const char *key) {
    if (!row.IsObject()) return engine::Rect::ZERO;
    auto found = row.FindMember(key);
    if (found == row.MemberEnd() || !found->value.IsString()) return engine::Rect::ZERO;
    return Utils::toRect(found->value.GetString());
}

int StaticData::CheckedElement(const std::vector<int> &list, int index, const char *source,
                               const char *function, int line) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    WriteFailedCheck(source, function, line);
    return -1;
}
