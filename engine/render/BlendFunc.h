#pragma once
// How a drawn pixel combines with what is already there: result = src * source factor + dst * dest factor.
// The factor values are the usual GL enumerants, so data written against them reads the same here.

namespace engine {

using GLenum = unsigned int;

struct BlendFactor {
    static constexpr GLenum ZERO = 0x0000;
    static constexpr GLenum ONE = 0x0001;
    static constexpr GLenum SRC_COLOR = 0x0300;
    static constexpr GLenum ONE_MINUS_SRC_COLOR = 0x0301;
    static constexpr GLenum SRC_ALPHA = 0x0302;
    static constexpr GLenum ONE_MINUS_SRC_ALPHA = 0x0303;
    static constexpr GLenum DST_ALPHA = 0x0304;
    static constexpr GLenum ONE_MINUS_DST_ALPHA = 0x0305;
    static constexpr GLenum DST_COLOR = 0x0306;
    static constexpr GLenum ONE_MINUS_DST_COLOR = 0x0307;
};

struct BlendFunc {
    GLenum src = BlendFactor::ONE;
    GLenum dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc &o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc &o) const { return !(*this == o); }

    // (one, one - src alpha): colours already multiplied by their alpha.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // (src alpha, one - src alpha): straight alpha.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // (src alpha, one): light adds up.
    static const BlendFunc ADDITIVE;
    // (one, zero): the source replaces the destination.
    static const BlendFunc DISABLE;
};

inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA,
                                                              BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};

}  // namespace engine
