#include "engine/anim/SkeletonJson.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// No skeleton is a million units wide and no animation lasts days; larger numbers are damage.
const double kLimit = 1e6;

bool readNumber(const rapidjson::Value &value, float *out) {
    if (!value.IsNumber()) return false;
    double number = value.GetDouble();
    if (!std::isfinite(number) || std::fabs(number) > kLimit) return false;
    *out = static_cast<float>(number);
    return true;
}

}  // namespace

bool SkeletonJson::readDocument(const std::string &file, const char *format, const char *kind,
                                rapidjson::Document *doc) {
    FileUtils *files = FileUtils::getInstance();
    std::string full = file.empty() ? "" : files->fullPathForFilename(file);
    if (full.empty()) {
        Log::error("skeleton", "%s file not found: %s", kind, file.c_str());
        return false;
    }
    std::string text = files->getStringFromFile(full);
    doc->Parse(text.data(), text.size());
    if (doc->HasParseError() || !doc->IsObject()) {
        Log::error("skeleton", "%s file does not parse: %s", kind, file.c_str());
        return false;
    }
    auto found = doc->FindMember("format");
    if (found == doc->MemberEnd() || !found->value.IsString() ||
        std::string(found->value.GetString()) != format) {
        Log::error("skeleton", "not a %s file (format): %s", kind, file.c_str());
        return false;
    }
    return true;
}

bool SkeletonJson::readFloat(const rapidjson::Value &object, const char *key, float fallback, float *out) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) {
        *out = fallback;
        return true;
    }
    return readNumber(found->value, out);
}

bool SkeletonJson::readInt(const rapidjson::Value &object, const char *key, int fallback, int *out) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) {
        *out = fallback;
        return true;
    }
    if (!found->value.IsInt()) return false;
    *out = found->value.GetInt();
    return true;
}

bool SkeletonJson::readString(const rapidjson::Value &object, const char *key, const std::string &fallback,
                              std::string *out) {
    auto found = object.FindMember(key);
    if (found == object.MemberEnd()) {
        *out = fallback;
        return true;
    }
    if (!found->value.IsString()) return false;
    out->assign(found->value.GetString(), found->value.GetStringLength());
    return true;
}

bool SkeletonJson::readNumbers(const rapidjson::Value &value, float *out, rapidjson::SizeType count) {
    if (!value.IsArray() || value.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        if (!readNumber(value[i], &out[i])) return false;
    }
    return true;
}

}  // namespace engine
