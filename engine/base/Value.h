#pragma once
// A loosely typed value (null, bool, int, float, double, string, vector, map) for the layout
// reader and the settings store.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
public:
    enum class Type { None, Boolean, Integer, Float, Double, String, Vector, Map };

    Value() = default;
    explicit Value(bool v) : data_(v) {}
    explicit Value(int v) : data_(v) {}
    explicit Value(float v) : data_(v) {}
    explicit Value(double v) : data_(v) {}
    explicit Value(const char *v) : data_(std::string(v ? v : "")) {}
    explicit Value(const std::string &v) : data_(v) {}
    explicit Value(const ValueVector &v) : data_(v) {}
    explicit Value(const ValueMap &v) : data_(v) {}

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::None; }

    // Conversions follow the usual loose rules: numbers convert among themselves, strings parse.
    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueVector &asValueVector() const;
    const ValueMap &asValueMap() const;

    bool operator==(const Value &o) const { return data_ == o.data_; }
    bool operator!=(const Value &o) const { return !(data_ == o.data_); }

    static const Value Null;

private:
    std::variant<std::monostate, bool, int, float, double, std::string, ValueVector, ValueMap> data_;
};

}  // namespace engine
