#pragma once
// Reading JSON for every loader of the platform layer. The parse is iterative, so no nesting depth
// overflows the stack, and uses the plain number handling: the full-precision and NaN/Inf paths of
// the RapidJSON we build against crash on damaged numbers. Look-ups answer null instead of asserting
// when a value is not of the type the loader expects.
#include <rapidjson/document.h>

#include <string>

namespace engine {
namespace json {

// Builders that recurse (nested nodes, chains of parent bones) refuse data nested deeper than this.
const int kMaxDepth = 256;

// Parses `text` into `doc`. False when it is not JSON, with the reason and offset in `error`.
bool parse(const std::string &text, rapidjson::Document *doc, std::string *error = nullptr);
// The same parse, decoding the strings in place: `doc` refers into `text` and needs it, unchanged
// and alive, for as long as it is read. Spares copying every string into the document.
bool parseInPlace(std::string &text, rapidjson::Document *doc, std::string *error = nullptr);

// The member `key` of `value`; null when `value` is no object or has no such member.
const rapidjson::Value *member(const rapidjson::Value &value, const char *key);
// The member only when it is of that type; null when missing or of another type.
const rapidjson::Value *objectMember(const rapidjson::Value &value, const char *key);
const rapidjson::Value *arrayMember(const rapidjson::Value &value, const char *key);
// A string member as text; `fallback` when missing or not a string.
std::string stringMember(const rapidjson::Value &value, const char *key, const std::string &fallback = "");

}  // namespace json
}  // namespace engine
