#pragma once
// One argument or result crossing to the host activity: nothing (void), a boolean, a 32-bit int,
// a 64-bit long, a float or a UTF-8 string. The kinds match the host's method signatures.
#include <cstdint>
#include <string>

namespace engine {

class HostValue {
public:
    enum class Type { Void, Bool, Int, Long, Float, String };

    HostValue() = default;
    static HostValue ofBool(bool value);
    static HostValue ofInt(int32_t value);
    static HostValue ofLong(int64_t value);
    static HostValue ofFloat(float value);
    static HostValue ofString(const std::string &value);

    Type getType() const { return type_; }
    bool isVoid() const { return type_ == Type::Void; }
    // A boolean answer reduced to true or false; numbers count as true when not zero.
    bool asBool() const;
    int32_t asInt() const;
    int64_t asLong() const;
    float asFloat() const;
    // Empty unless a string.
    const std::string &asString() const { return text_; }
    // The signature letter of the kind: 'V', 'Z', 'I', 'J', 'F', or 'L' for a string.
    char signatureCode() const;
    // For logs and test failures, e.g. "I:42" or "S:\"hello\"".
    std::string describe() const;

    bool operator==(const HostValue &o) const;
    bool operator!=(const HostValue &o) const { return !(*this == o); }

private:
    Type type_ = Type::Void;
    int64_t integer_ = 0;
    float number_ = 0.0f;
    std::string text_;
};

}  // namespace engine
