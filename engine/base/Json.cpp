/*
 * Parses JSON text into RapidJSON documents and looks up members by key and type. Both parse
 * functions end in the same helper, which turns the document's error state into a bool and a
 * message. The typed look-ups all go through member, so a missing key and a wrong type look the
 * same to the caller.
 */
#include "engine/base/Json.h"

#include <rapidjson/error/en.h>

namespace engine {
namespace json {

namespace {

bool parsed(const rapidjson::Document &doc, std::string *error) {
    if (!doc.HasParseError()) return true;
    // Written only on failure: after a good parse the caller's string keeps what it held before.
    if (error) {
        *error = std::string(rapidjson::GetParseError_En(doc.GetParseError())) + " at offset " +
                 std::to_string(doc.GetErrorOffset());
    }
    return false;
}

}  // namespace

bool parse(const std::string &text, rapidjson::Document *doc, std::string *error) {
    // This parse copies the strings into the document, so the text may change or go away
    // afterwards.
    doc->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return parsed(*doc, error);
}

bool parseInPlace(std::string &text, rapidjson::Document *doc, std::string *error) {
    // The string's terminating NUL ends the input where its length does: a NUL byte inside reads
    // as the end either way.
    doc->ParseInsitu<rapidjson::kParseIterativeFlag>(&text[0]);
    return parsed(*doc, error);
}

const rapidjson::Value *member(const rapidjson::Value &value, const char *key) {
    // FindMember requires an object, so the type is checked before the search.
    if (!value.IsObject()) return nullptr;
    auto found = value.FindMember(key);
    // The pointer aims into the document and is good only while the document lives and this object
    // is not modified.
    return found == value.MemberEnd() ? nullptr : &found->value;
}

const rapidjson::Value *objectMember(const rapidjson::Value &value, const char *key) {
    const rapidjson::Value *found = member(value, key);
    return found && found->IsObject() ? found : nullptr;
}

const rapidjson::Value *arrayMember(const rapidjson::Value &value, const char *key) {
    const rapidjson::Value *found = member(value, key);
    return found && found->IsArray() ? found : nullptr;
}

std::string stringMember(const rapidjson::Value &value, const char *key, const std::string &fallback) {
    const rapidjson::Value *found = member(value, key);
    if (!found || !found->IsString()) return fallback;
    return std::string(found->GetString(), found->GetStringLength());
}

}  // namespace json
}  // namespace engine
