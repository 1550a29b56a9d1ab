/*
 * Builds text objects that already belong to the autorelease pool, so a caller who keeps one
 * beyond the next drain must retain it.
 */
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

String *String::create(const std::string &text) {
    String *object = new String();
    object->text_ = text;
    object->autorelease();
    return object;
}

String *String::createWithFormat(const char *format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measures only, on a copy because args is read again below. A result of zero or less leaves
    // the text empty.
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    return create(text);
}

}  // namespace engine
