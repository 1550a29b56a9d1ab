#pragma once
// Reading the skeleton and atlas files: one JSON document per file (parsed by engine/base/Json),
// checked for its "format", and
// small value readers that refuse damage (wrong types, non-finite or absurd numbers) instead of
// guessing. Every refusal is the caller's one logged error.
#include <rapidjson/document.h>

#include <string>

namespace engine {

class SkeletonJson {
public:
    // Reads and parses the file; false with one logged error naming it when it is missing, does not
    // parse, is no object, or names another format. `kind` labels the error ("skeleton", "atlas").
    static bool readDocument(const std::string &file, const char *format, const char *kind,
                             rapidjson::Document *doc);

    // A missing key gives the fallback; a present key of the wrong type, or `object` not being an
    // object, answers false.
    static bool readFloat(const rapidjson::Value &object, const char *key, float fallback, float *out);
    static bool readInt(const rapidjson::Value &object, const char *key, int fallback, int *out);
    static bool readString(const rapidjson::Value &object, const char *key, const std::string &fallback,
                           std::string *out);
    // Exactly `count` numbers.
    static bool readNumbers(const rapidjson::Value &value, float *out, rapidjson::SizeType count);
};

}  // namespace engine
