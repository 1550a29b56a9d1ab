/*
 * Implements a tagged value: type_ says which of the integer, float or text fields carries the
 * content. The factories set the tag and that one field, and the readers convert between kinds
 * where they can, giving zero or false otherwise instead of failing. The letter from signatureCode
 * is what HostBridge compares with a method signature.
 */
#include "engine/platform/HostValue.h"

#include <cstdio>

namespace engine {

HostValue HostValue::ofBool(bool value) {
    HostValue result;
    result.type_ = Type::Bool;
    // Bool shares the integer field with Int and Long, so one branch can read all three.
    result.integer_ = value ? 1 : 0;
    return result;
}

HostValue HostValue::ofInt(int32_t value) {
    HostValue result;
    result.type_ = Type::Int;
    result.integer_ = value;
    return result;
}

HostValue HostValue::ofLong(int64_t value) {
    HostValue result;
    result.type_ = Type::Long;
    result.integer_ = value;
    return result;
}

HostValue HostValue::ofFloat(float value) {
    HostValue result;
    result.type_ = Type::Float;
    result.number_ = value;
    return result;
}

HostValue HostValue::ofString(const std::string &value) {
    HostValue result;
    result.type_ = Type::String;
    result.text_ = value;
    return result;
}

bool HostValue::asBool() const {
    switch (type_) {
        case Type::Bool:
        case Type::Int:
        case Type::Long:
            return integer_ != 0;
        case Type::Float:
            return number_ != 0.0f;
        default:
            return false;
    }
}

int32_t HostValue::asInt() const {
    // Narrowing a long keeps its low 32 bits, as the host's own int conversion does.
    if (type_ == Type::Bool || type_ == Type::Int || type_ == Type::Long) {
        // For example, 4294967301 is 2^32 + 5 and gives 5.
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(integer_)));
    }
    // Floats are not truncated: 2.5 gives 0 here, not 2.
    return 0;
}

int64_t HostValue::asLong() const {
    return type_ == Type::Bool || type_ == Type::Int || type_ == Type::Long ? integer_ : 0;
}

float HostValue::asFloat() const {
    if (type_ == Type::Float) return number_;
    // Large integers are rounded, as a float holds 24 significant bits: 16777217 becomes 16777216.
    return type_ == Type::Bool || type_ == Type::Int || type_ == Type::Long ? static_cast<float>(integer_)
                                                                            : 0.0f;
}

char HostValue::signatureCode() const {
    switch (type_) {
        case Type::Void:
            return 'V';
        case Type::Bool:
            return 'Z';
        case Type::Int:
            return 'I';
        case Type::Long:
            return 'J';
        case Type::Float:
            return 'F';
        case Type::String:
            return 'L';
    }
    // No parsed parameter is ever '?', so a value with this code cannot pass the bridge's argument
    // check.
    return '?';
}

std::string HostValue::describe() const {
    switch (type_) {
        case Type::Void:
            return "V";
        case Type::Bool:
            return integer_ ? "Z:true" : "Z:false";
        case Type::Int:
        case Type::Long:
            return std::string(1, signatureCode()) + ":" + std::to_string(integer_);
        case Type::Float: {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "F:%g", static_cast<double>(number_));
            return buffer;
        }
        case Type::String:
            // Strings are marked 'S' here but 'L' in signatures, and quotes inside the text are
            // not escaped.
            return "S:\"" + text_ + "\"";
    }
    return "?";
}

bool HostValue::operator==(const HostValue &o) const {
    // The tag counts too, so Bool true and Int 1 differ; a Float holding NaN does not equal even
    // itself.
    return type_ == o.type_ && integer_ == o.integer_ && number_ == o.number_ && text_ == o.text_;
}

}  // namespace engine
