/*
 * Converts a loosely typed value to whatever type the caller asks for, by switching on the type it
 * holds. Kinds with no reading in the wanted type give false, zero, empty text or an empty
 * container instead of an error. The type is the variant's index, so the Type enumerators and the
 * variant's alternatives must keep the same order.
 */
#include "engine/base/Value.h"

#include <cstdlib>

namespace engine {

const Value Value::Null;

bool Value::asBool() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(data_);
        case Type::Integer: return std::get<int>(data_) != 0;
        case Type::Float: return std::get<float>(data_) != 0.0f;
        case Type::Double: return std::get<double>(data_) != 0.0;
        case Type::String: {
            const std::string &s = std::get<std::string>(data_);
            // Only these texts are false, and the match is exact: "False" and "0.0" are true.
            return !(s.empty() || s == "0" || s == "false");
        }
        default: return false;
    }
}

int Value::asInt() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer: return std::get<int>(data_);
        // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2. The value must fit an int.
        case Type::Float: return static_cast<int>(std::get<float>(data_));
        case Type::Double: return static_cast<int>(std::get<double>(data_));
        // atoi reads the leading number and ignores the rest: "12px" gives 12, "abc" gives 0.
        case Type::String: return std::atoi(std::get<std::string>(data_).c_str());
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::Integer: return std::get<int>(data_);
        case Type::Float: return std::get<float>(data_);
        case Type::Double: return std::get<double>(data_);
        // asFloat comes through here too, so a string parses the same way for both: "1.5e2" gives
        // 150.
        case Type::String: return std::atof(std::get<std::string>(data_).c_str());
        default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(data_) ? "true" : "false";
        case Type::Integer: return std::to_string(std::get<int>(data_));
        // to_string writes six decimals: 0.5 becomes "0.500000", and a value as small as 1e-7
        // becomes "0.000000".
        case Type::Float: return std::to_string(std::get<float>(data_));
        case Type::Double: return std::to_string(std::get<double>(data_));
        case Type::String: return std::get<std::string>(data_);
        default: return std::string();
    }
}

const ValueVector &Value::asValueVector() const {
    // Static, so the reference stays valid after the call. When a vector is held, the reference is
    // into this Value and lasts only as long as its content.
    static const ValueVector empty;
    return getType() == Type::Vector ? std::get<ValueVector>(data_) : empty;
}

const ValueMap &Value::asValueMap() const {
    static const ValueMap empty;
    return getType() == Type::Map ? std::get<ValueMap>(data_) : empty;
}

}  // namespace engine
