/*
 * Plain colour values that start as opaque white and compare component by component. Nothing here
 * converts between the byte and float forms, so a caller who mixes them must scale by 255 itself.
 * The named constants are declared inside each type and defined at the end of the file.
 */
#pragma once
// Colours: 3 and 4 bytes (0-255) and 4 floats (0-1).
#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    bool operator==(const Color3B &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B &o) const { return !(*this == o); }
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B GRAY;
};

// Alpha takes part in equality, so a fully transparent white is not equal to WHITE.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color4B &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B &o) const { return !(*this == o); }
    static const Color4B WHITE;
    static const Color4B BLACK;
};

// Components are stored as given, without clamping to 0-1, and compared exactly, so two colours
// reached by different arithmetic may differ in the last bit.
struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    bool operator==(const Color4F &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F &o) const { return !(*this == o); }
    static const Color4F WHITE;
    static const Color4F BLACK;
};

// The constants are defined down here because a type is still incomplete inside its own body;
// inline lets every file that includes the header share one definition.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4F Color4F::WHITE{1, 1, 1, 1};
inline constexpr Color4F Color4F::BLACK{0, 0, 0, 1};

}  // namespace engine
