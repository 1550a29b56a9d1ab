/*
 * Turns a file into a checked JSON document and reads typed values out of it. readDocument comes
 * first and logs its own failures; the value readers log nothing and answer false, leaving the
 * message to the caller. readFloat and readNumbers both go through readNumber, so one range rule
 * covers single values and arrays.
 */
#include "engine/anim/SkeletonJson.h"

#include <cmath>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// No skeleton is a million units wide and no animation lasts days; larger numbers are damage.
const double kLimit = 1e6;

bool readNumber(const rapidjson::Value &value, float *out) {
    if (!value.IsNumber()) return false;
    double number = value.GetDouble();
    // The limit itself passes: 1000000 is accepted, 1000001 and -1000001 are not. `out` stays
    // untouched on refusal.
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
    // An array or a bare number can be valid JSON, but the member lookup below needs an object.
    if (!json::parse(text, doc) || !doc->IsObject()) {
        Log::error("skeleton", "%s file does not parse: %s", kind, file.c_str());
        return false;
    }
    const rapidjson::Value *found = json::member(*doc, "format");
    if (!found || !found->IsString() || std::string(found->GetString()) != format) {
        Log::error("skeleton", "not a %s file (format): %s", kind, file.c_str());
        return false;
    }
    return true;
}

bool SkeletonJson::readFloat(const rapidjson::Value &object, const char *key, float fallback, float *out) {
    const rapidjson::Value *found = json::member(object, key);
    if (!found) {
        *out = fallback;
        // `out` already holds the fallback even when this answers false.
        return object.IsObject();
    }
    return readNumber(*found, out);
}

bool SkeletonJson::readInt(const rapidjson::Value &object, const char *key, int fallback, int *out) {
    const rapidjson::Value *found = json::member(object, key);
    if (!found) {
        *out = fallback;
        return object.IsObject();
    }
    // Integers within 32 bits only: 3.0 and 3000000000 are both refused.
    if (!found->IsInt()) return false;
    *out = found->GetInt();
    return true;
}

bool SkeletonJson::readString(const rapidjson::Value &object, const char *key, const std::string &fallback,
                              std::string *out) {
    const rapidjson::Value *found = json::member(object, key);
    if (!found) {
        *out = fallback;
        return object.IsObject();
    }
    if (!found->IsString()) return false;
    // The explicit length keeps text that follows an embedded NUL character.
    out->assign(found->GetString(), found->GetStringLength());
    return true;
}

bool SkeletonJson::readNumbers(const rapidjson::Value &value, float *out, rapidjson::SizeType count) {
    if (!value.IsArray() || value.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        // Earlier elements stay written when a later one fails, so `out` counts only on true.
        if (!readNumber(value[i], &out[i])) return false;
    }
    return true;
}

}  // namespace engine
