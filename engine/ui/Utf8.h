#pragma once
// Splits UTF-8 text into characters, so text widgets measure and count what a reader sees. A broken
// byte counts as one character of its own.
#include <string>
#include <vector>

namespace engine {
namespace ui {

inline std::vector<std::string> splitUtf8(const std::string &text) {
    std::vector<std::string> characters;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
        if (i + length > text.size()) length = 1;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace ui
}  // namespace engine
