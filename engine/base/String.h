#pragma once
// A reference-counted text object, for values handed around as Ref (user objects, point strings).
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class String : public Ref {
public:
    static String *create(const std::string &text);
    static String *createWithFormat(const char *format, ...) __attribute__((format(printf, 1, 2)));
    const char *getCString() const { return text_.c_str(); }
    const std::string &getString() const { return text_; }
    void setString(const std::string &text) { text_ = text; }

private:
    std::string text_;
};

}  // namespace engine
