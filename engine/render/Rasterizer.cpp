/*
 * Turns shapes given in node space into blended bytes on an RGBA canvas. Quads and polygons are
 * transformed to canvas points and cut into pixel rows by fillSpans, while dots and segments go
 * through fillShape, which measures each pixel's distance; both paths end in write. There the
 * fragment marks the stencil being made, or else passes the top mask and is blended. The box, mask
 * and stencil stacks are shared by all drawing calls, so beginStencil must be matched by
 * endStencil, and each endStencil or pushClipRect by one popMask. A separate stack, common to all
 * rasterizers, tells nodes which one to draw into.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

const char *kTag = "render";

// Coordinates computed in floating point land a hair off the value they stand for; this keeps a
// pixel centre that lies exactly on an edge (or a texel boundary) on the side the rules give it.
const double kEdgeSlack = 1e-7;
const double kTexelSlack = 1e-4;

// One stack for the whole program, built on first use so that static initialisation order does not
// matter. It holds plain pointers and owns none of them; the destructor takes a dying rasterizer
// out. Nothing here locks it.
std::vector<Rasterizer *> &targets() {
    static std::vector<Rasterizer *> stack;
    return stack;
}

// The transform in double precision, and its inverse.
struct Affine {
    double a, b, c, d, tx, ty;
    explicit Affine(const AffineTransform &t) : a(t.a), b(t.b), c(t.c), d(t.d), tx(t.tx), ty(t.ty) {}
    Affine(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
    double x(double px, double py) const { return a * px + c * py + tx; }
    double y(double px, double py) const { return b * px + d * py + ty; }
    double determinant() const { return a * d - b * c; }
    Affine inverse() const {
        // The determinant must not be zero; drawTexturedQuad and fillShape test it before calling.
        // Example: a scale of 2 with tx = 10 has determinant 4 and inverts to a scale of 0.5 with
        // tx = -5, so canvas x 14 goes back to node x 2.
        double inv = 1.0 / determinant();
        return Affine(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
    }
};

// Byte to 0..1, by table: the same values as dividing, without a division per channel per pixel.
struct ByteScale {
    float values[256];
    ByteScale() {
        for (int i = 0; i < 256; ++i) values[i] = i / 255.0f;
    }
};
// Filled by its constructor during static initialisation, so drawing must not start before this
// file's statics are built.
const ByteScale kByte;

float clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

uint8_t toByte(float v) {
    // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255. A
    // byte read through kByte comes back unchanged.
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

// One factor of the blend equation for one channel. `s` and `d` are that channel of the source and
// destination, `sa` and `da` their alphas.
float factor(GLenum f, float s, float sa, float d, float da) {
    // For the alpha channel, write passes the alphas as `s` and `d` too, so the colour factors
    // then act as alpha factors.
    switch (f) {
        case BlendFactor::ZERO:
            return 0.0f;
        case BlendFactor::ONE:
            return 1.0f;
        case BlendFactor::SRC_COLOR:
            return s;
        case BlendFactor::ONE_MINUS_SRC_COLOR:
            return 1.0f - s;
        case BlendFactor::SRC_ALPHA:
            return sa;
        case BlendFactor::ONE_MINUS_SRC_ALPHA:
            return 1.0f - sa;
        case BlendFactor::DST_ALPHA:
            return da;
        case BlendFactor::ONE_MINUS_DST_ALPHA:
            return 1.0f - da;
        case BlendFactor::DST_COLOR:
            return d;
        case BlendFactor::ONE_MINUS_DST_COLOR:
            return 1.0f - d;
        // A factor outside the list counts as one.
        default:
            return 1.0f;
    }
}

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// A pixel coordinate computed in double, within [lo, hi]; not a number gives lo.
int clampPixel(double v, int lo, int hi) {
    // The comparisons are made in double before the cast, because converting an infinite or huge
    // value to int is undefined. The test is negated so that NaN, which fails every comparison,
    // lands here.
    if (!(v > lo)) return lo;
    return v < hi ? static_cast<int>(v) : hi;
}

// The first pixel whose centre is at or past `edge`: left and bottom edges are in, right and top out.
double firstPixelFrom(double edge) {
    // Used for both ends of a half-open range. An edge at 2.5 gives 2, so pixel 2 is painted when
    // that edge is the left one and left out when it is the right one; an edge at 2.6 gives 3. The
    // result stays a double so that callers can clamp it before converting.
    return std::ceil(edge - 0.5 - kEdgeSlack);
}

// The texels a quad may read: its rectangle as stored, within the image.
struct TexelBox {
    // Sampling is clamped to this box, which keeps a quad cut from a sheet from picking up the
    // neighbouring pictures at its borders.
    int x0, y0, x1, y1;  // inclusive
};

struct Texel {
    // Channels run 0..1. The colour may be straight or premultiplied; the texel does not record
    // which, so that flag travels beside it.
    float r, g, b, a;
};

// The texels a quad reads, as plain memory.
struct Pixels {
    const unsigned char *data;
    size_t stride;  // bytes per row
};

inline Texel fetch(const Pixels &image, int x, int y) {
    // No bounds check here: the samplers clamp x and y to a box that already lies inside the
    // image.
    const unsigned char *p = image.data + static_cast<size_t>(y) * image.stride + static_cast<size_t>(x) * 4;
    return Texel{kByte.values[p[0]], kByte.values[p[1]], kByte.values[p[2]], kByte.values[p[3]]};
}

inline Texel sampleNearest(const Pixels &image, const TexelBox &box, double u, double v) {
    // Texel n covers [n, n + 1). The slack lifts a coordinate such as 2.99995, meant as 3, over
    // the boundary, so it reads texel 3 and not 2.
    int x = clampInt(static_cast<int>(std::floor(u + kTexelSlack)), box.x0, box.x1);
    int y = clampInt(static_cast<int>(std::floor(v + kTexelSlack)), box.y0, box.y1);
    return fetch(image, x, y);
}

// Weighs the four nearest texels with their colours multiplied by alpha, so a transparent texel's
// colour does not bleed into its neighbours; straight textures get straight colour back.
inline Texel sampleBilinear(const Pixels &image, const TexelBox &box, double u, double v, bool premultiplied) {
    // Texel centres lie at halves, hence the shift. u = 2.5 gives fx = 2.0 and reads texel 2
    // alone; u = 3.0 gives fx = 2.5 and weighs texels 2 and 3 equally.
    double fx = u - 0.5, fy = v - 0.5;
    double bx = std::floor(fx), by = std::floor(fy);
    float wx = static_cast<float>(fx - bx), wy = static_cast<float>(fy - by);
    // At the border of the box both neighbours clamp to the same texel, so the edge colour is
    // repeated outwards.
    int x0 = clampInt(static_cast<int>(bx), box.x0, box.x1),
        x1 = clampInt(static_cast<int>(bx) + 1, box.x0, box.x1);
    int y0 = clampInt(static_cast<int>(by), box.y0, box.y1),
        y1 = clampInt(static_cast<int>(by) + 1, box.y0, box.y1);
    const Texel corners[4] = {fetch(image, x0, y0), fetch(image, x1, y0), fetch(image, x0, y1),
                              fetch(image, x1, y1)};
    const float weights[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
    Texel sum{0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // Example: an opaque red texel and a transparent green one at half weight each sum to red
        // 0.5, alpha 0.5. The division below gives back pure red at alpha 0.5, with no green.
        float m = premultiplied ? 1.0f : corners[i].a;
        sum.r += corners[i].r * m * weights[i];
        sum.g += corners[i].g * m * weights[i];
        sum.b += corners[i].b * m * weights[i];
        sum.a += corners[i].a * weights[i];
    }
    // With no alpha at all the weighted colours are zero as well, so the sum can stay as it is.
    if (!premultiplied && sum.a > 0.0f) {
        sum.r /= sum.a;
        sum.g /= sum.a;
        sum.b /= sum.a;
    }
    return sum;
}

bool near(double v, double target) {
    return std::fabs(v - target) < 1e-4;
}

bool unitStep(double v) {
    // One component of a texel step is 0, 1 or -1. That alone does not prove a 1:1 map, since (0,
    // 0) and (1, 1) pass too; drawTexturedQuad also checks that the sizes add up to 1.
    return near(v, 0.0) || near(v, 1.0) || near(v, -1.0);
}

}  // namespace

Rasterizer::TexturedQuad Rasterizer::TexturedQuad::of(Texture2D *texture, const AffineTransform &transform,
                                                      const Color3B &color, uint8_t opacity) {
    TexturedQuad quad;
    quad.transform = transform;
    quad.texture = texture;
    // Without a texture the rectangle is empty, and drawTexturedQuad later returns without
    // drawing.
    quad.texture_rect = texture ? Rect(Vec2(), texture->getContentSizeInPixels()) : Rect::ZERO;
    quad.color = color;
    quad.opacity = opacity;
    // Premultiplied colour must not be multiplied by alpha a second time, or soft edges would turn
    // dark.
    quad.blend = texture && texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                             : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    return quad;
}

// Null pixels or a negative size give an empty canvas, on which the drawing loops have nothing to
// visit. `box_` is built from `width_` and `height_`, so these must stay declared before it in the
// class.
Rasterizer::Rasterizer(unsigned char *pixels, int width, int height)
    : pixels_(pixels),
      width_(pixels ? std::max(width, 0) : 0),
      height_(pixels ? std::max(height, 0) : 0),
      box_{0, 0, width_, height_} {}

Rasterizer::~Rasterizer() {
    std::vector<Rasterizer *> &stack = targets();
    // Removes all entries of this object, however often it was pushed, so current() cannot return
    // it after its end.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

bool Rasterizer::isGreyEffect(const GLProgramState *state) {
    const GLProgram *program = state ? state->getGLProgram() : nullptr;
    if (!program) return false;
    // A case-sensitive search anywhere in the program's name or its fragment file path; one match
    // is enough.
    return program->getName().find("Grey") != std::string::npos ||
           program->getFragmentFile().find("Grey") != std::string::npos;
}

const char *const Rasterizer::kKitBlendProgram = "KitBlendSprite_Blend";
const char *const Rasterizer::kKitColorProgram = "KitBlendSprite_Color";
const char *const Rasterizer::kKitVertexColorProgram = "KitPalette_VertexColor";

TexelCombine Rasterizer::combineOf(const GLProgramState *state) {
    const GLProgram *program = state ? state->getGLProgram() : nullptr;
    if (!program) return TexelCombine::None;
    const std::string &name = program->getName();
    // The kit's programs are matched by their full name first. The rest are told apart by fragment
    // file, with the folders cut off, so "shaders/GraphicsBoard_Stencil.fsh" and the bare file
    // name give the same combine.
    if (name == kKitBlendProgram) return TexelCombine::KitBlend;
    if (name == kKitColorProgram) return TexelCombine::KitHalfColor;
    if (name == kKitVertexColorProgram) return TexelCombine::KitVertexColor;
    const std::string &file = program->getFragmentFile();
    const size_t slash = file.find_last_of('/');
    const std::string base = file.substr(slash == std::string::npos ? 0 : slash + 1);
    static const struct {
        const char *file;
        TexelCombine combine;
    } kBoards[] = {
        {"GraphicsBoard_Color.fsh", TexelCombine::BoardColor},
        {"GraphicsBoard_ColorWithPalette.fsh", TexelCombine::BoardColorWithPalette},
        {"GraphicsBoard_ColorWithStencil.fsh", TexelCombine::BoardColorWithStencil},
        {"GraphicsBoard_Stencil.fsh", TexelCombine::BoardStencil},
        {"GraphicsBoard_EraserWithPalette.fsh", TexelCombine::BoardEraserWithPalette},
        {"GraphicsBoard_ColorAsBG.fsh", TexelCombine::BoardColorAsBG},
    };
    for (const auto &board : kBoards) {
        // The whole base name must match, so a longer or differently cased name falls through to
        // None.
        if (base == board.file) return board.combine;
    }
    return TexelCombine::None;
}

namespace {

// Straight colour of a texel stored premultiplied or straight.
Texel straighten(const Texel &t, bool premultiplied) {
    // A premultiplied texel without alpha has no colour to recover and becomes transparent black,
    // which also avoids dividing by zero. A straight texel is returned as it came.
    if (!premultiplied || t.a <= 0.0f) return premultiplied ? Texel{0, 0, 0, 0} : t;
    // Example: stored (0.25, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5).
    return Texel{t.r / t.a, t.g / t.a, t.b / t.a, t.a};
}

// One combine on straight colours; `vertex` is the quad's colour for the kit's untextured programs.
Texel combineTexels(TexelCombine kind, const Texel &p, const Texel &l, const float *filter) {
    switch (kind) {
    case TexelCombine::BoardColor: {
        // Source-over with straight colours, so the mix is divided by the resulting alpha. With
        // both alphas at 0.5, a = 0.75 and the layer supplies 0.5 / 0.75, two thirds, of the
        // colour.
        const float a = l.a + p.a * (1.0f - l.a);
        if (a <= 0.0f) return Texel{0, 0, 0, 0};
        return Texel{(l.r * l.a + p.r * p.a * (1.0f - l.a)) / a, (l.g * l.a + p.g * p.a * (1.0f - l.a)) / a,
                     (l.b * l.a + p.b * p.a * (1.0f - l.a)) / a, a};
    }
    case TexelCombine::BoardColorWithPalette:
        return Texel{l.r * l.a + p.r * (1.0f - l.a), l.g * l.a + p.g * (1.0f - l.a), l.b * l.a + p.b * (1.0f - l.a),
                     p.a};
    case TexelCombine::BoardColorWithStencil:
        return Texel{l.r, l.g, l.b, l.a * p.a};
    case TexelCombine::BoardStencil:
        return Texel{p.r, p.g, p.b, p.a * l.a};
    case TexelCombine::BoardEraserWithPalette:
        return Texel{p.r, p.g, p.b, p.a * (1.0f - l.a)};
    case TexelCombine::BoardColorAsBG:
        return Texel{l.r * filter[0], l.g * filter[1], l.b * filter[2], l.a * filter[3] * p.a};
    case TexelCombine::KitBlend:
        if (p.a <= 0.0f || l.a <= 0.0f) return Texel{0, 0, 0, 0};
        return Texel{p.r, p.g, p.b, std::min(p.a, l.a)};
    case TexelCombine::KitHalfColor:
        // Neither texel is used in this case and the next; the quad's colour and opacity multiply
        // the constant later. The quad still needs a texture with an image, since drawTexturedQuad
        // returns early without one.
        return Texel{0.5f, 0.5f, 0.5f, 0.5f};
    case TexelCombine::KitVertexColor:
        return Texel{1.0f, 1.0f, 1.0f, 1.0f};
    case TexelCombine::None:
        break;
    }
    return p;
}

}  // namespace

Color4B Rasterizer::getPixel(int x, int y) const {
    // On an empty canvas all coordinates are outside, so null pixels are not touched.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const unsigned char *p = pixels_ + (static_cast<size_t>(y) * width_ + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

Rasterizer *Rasterizer::current() {
    std::vector<Rasterizer *> &stack = targets();
    return stack.empty() ? nullptr : stack.back();
}

void Rasterizer::pushTarget(Rasterizer *target) {
    // The same target may be pushed again while it is on the stack; each push then needs its own
    // popTarget.
    if (target) targets().push_back(target);
}

void Rasterizer::popTarget(Rasterizer *target) {
    std::vector<Rasterizer *> &stack = targets();
    // Searches from the top, so targets may end out of order: popping A from A, B, A leaves A, B.
    // A target that is not there changes nothing.
    for (size_t i = stack.size(); i > 0; --i) {
        if (stack[i - 1] == target) {
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i - 1));
            return;
        }
    }
}

bool Rasterizer::isTargeted() const {
    const std::vector<Rasterizer *> &stack = targets();
    return std::find(stack.begin(), stack.end(), this) != stack.end();
}

void Rasterizer::clear(const Color4B &color) {
    for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i) {
        unsigned char *p = pixels_ + i * 4;
        // The bytes are stored as given; the colour is not multiplied by its alpha. This holds
        // even while a stencil is being made.
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = color.a;
    }
}

// Calls paint(x, y) for every pixel whose centre is inside the polygon (canvas coordinates).
template <typename Paint>
void Rasterizer::fillSpans(const std::vector<double> &xs, const std::vector<double> &ys, Paint paint) {
    // `xs` and `ys` are parallel lists of corners in outline order, with the last joined to the
    // first. Every row is crossed with all edges, and the crossings are then paired into spans.
    const size_t count = xs.size();
    if (count < 3 || width_ == 0 || height_ == 0) return;
    double min_y = *std::min_element(ys.begin(), ys.end());
    double max_y = *std::max_element(ys.begin(), ys.end());
    if (!std::isfinite(min_y) || !std::isfinite(max_y)) return;
    // Rows are limited to the clip box here and columns below, which is what lets write index the
    // canvas without checks. Using `row0` as the lower limit of `row1` makes a shape outside the
    // box an empty range.
    const int row0 = clampPixel(firstPixelFrom(min_y), box_.y0, box_.y1);
    const int row1 = clampPixel(firstPixelFrom(max_y), row0, box_.y1);
    // Scratch shared by all fills, so `paint` must not start another fill on this rasterizer.
    std::vector<double> &crossings = crossings_;
    for (int row = row0; row < row1; ++row) {
        const double yc = row + 0.5;
        crossings.clear();
        for (size_t i = 0; i < count; ++i) {
            size_t j = (i + 1) % count;
            // Each edge taken from its lower end, so two polygons sharing it compute the same x.
            size_t lo = ys[i] <= ys[j] ? i : j, hi = lo == i ? j : i;
            // An edge owns its lower end but not its upper one. Where an outline climbs through a
            // corner exactly on a row's centre, one crossing is counted and not two; at a peak
            // none is, at a valley two. Crossings therefore stay in pairs. Level edges add
            // nothing.
            if (ys[lo] == ys[hi] || yc < ys[lo] || yc >= ys[hi]) continue;
            crossings.push_back(xs[lo] + (yc - ys[lo]) * (xs[hi] - xs[lo]) / (ys[hi] - ys[lo]));
        }
        std::sort(crossings.begin(), crossings.end());
        // Even-odd filling: inside from the first crossing to the second, outside to the third,
        // and so on. Crossings at 1.2 and 4.5 paint pixels 1, 2 and 3, whose centres are 1.5, 2.5
        // and 3.5.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int x0 = clampPixel(firstPixelFrom(crossings[k]), box_.x0, box_.x1);
            const int x1 = clampPixel(firstPixelFrom(crossings[k + 1]), x0, box_.x1);
            for (int x = x0; x < x1; ++x) paint(x, row);
        }
    }
}

void Rasterizer::drawTexturedQuad(const TexturedQuad &q) {
    const Texture2D *texture = q.texture;
    const Image *image = texture ? texture->getImage() : nullptr;
    if (!image || image->isEmpty() || q.quad.size.width <= 0 || q.quad.size.height <= 0) return;
    // A texture cannot be read while it is being drawn into.
    if (image->getData() == pixels_) return;
    const Affine to_canvas(q.transform);
    // A collapsed quad covers no area, and its transform has no inverse.
    if (to_canvas.determinant() == 0.0) return;
    const Affine to_node = to_canvas.inverse();

    const double qx = q.quad.origin.x, qy = q.quad.origin.y, qw = q.quad.size.width, qh = q.quad.size.height;
    const double rx = q.texture_rect.origin.x, ry = q.texture_rect.origin.y;
    const double rw = q.texture_rect.size.width, rh = q.texture_rect.size.height;
    const bool rotated = q.rotated, flip_x = q.flipped_x, flip_y = q.flipped_y;
    // Canvas point to texel coordinates (x from the left column, y down from the top row).
    auto texelAt = [&](double cx, double cy, double &u, double &v) {
        // Goes back to node space, then to a fraction of the quad, then into the texture
        // rectangle.
        double px = to_node.x(cx, cy), py = to_node.y(cx, cy);
        double s = (px - qx) / qw, t = (py - qy) / qh;  // 0..1 across the quad, t upwards
        // Mirroring comes before the rotated case, so it acts on the picture as shown and not as
        // stored.
        if (flip_x) s = 1.0 - s;
        if (flip_y) t = 1.0 - t;
        // A picture shown 30 wide and 10 high is stored 10 wide and 30 high. With the rectangle at
        // (0, 0), its shown top-left corner (s = 0, t = 1) reads u = 10, v = 0: the top right of
        // the stored block.
        if (rotated) {
            u = rx + t * rh;
            v = ry + s * rw;
        } else {
            u = rx + s * rw;
            v = ry + (1.0 - t) * rh;
        }
    };

    // A draw that maps each pixel onto one texel (1:1, maybe turned or mirrored) copies texels
    // exactly; anything else samples smoothly unless the texture asks for hard pixels.
    double u0, v0, ux, vx, uy, vy;
    // Three neighbouring pixel centres describe the whole map because it is affine. Pixel (0, 0)
    // serves as the origin even when the quad does not cover it.
    texelAt(0.5, 0.5, u0, v0);
    texelAt(1.5, 0.5, ux, vx);
    texelAt(0.5, 1.5, uy, vy);
    const double du_dx = ux - u0, dv_dx = vx - v0, du_dy = uy - u0, dv_dy = vy - v0;
    // Drawn at full size, a step right moves (1, 0) texels and passes; at half size it moves (2,
    // 0) and fails. The offset is not tested, so an unscaled quad shifted by a fraction of a pixel
    // still copies whole texels.
    const bool one_to_one = unitStep(du_dx) && unitStep(dv_dx) && unitStep(du_dy) && unitStep(dv_dy) &&
                            near(std::fabs(du_dx) + std::fabs(dv_dx), 1.0) &&
                            near(std::fabs(du_dy) + std::fabs(dv_dy), 1.0);
    const bool smooth = texture->isAntialiased() && !one_to_one;

    // texture_rect gives the size as shown; for a rotated picture the stored block has the sides
    // swapped.
    const double stored_w = rotated ? rh : rw, stored_h = rotated ? rw : rh;
    TexelBox box;
    // A rectangle from 10 with width 20 gives texels 10 to 29. The slack keeps rounding from
    // adding a texel on either side, and the lower limit on the far edge leaves at least one texel
    // to read.
    box.x0 = clampInt(static_cast<int>(std::floor(rx + kTexelSlack)), 0, image->getWidth() - 1);
    box.y0 = clampInt(static_cast<int>(std::floor(ry + kTexelSlack)), 0, image->getHeight() - 1);
    box.x1 =
        clampInt(static_cast<int>(std::ceil(rx + stored_w - kTexelSlack)) - 1, box.x0, image->getWidth() - 1);
    box.y1 = clampInt(static_cast<int>(std::ceil(ry + stored_h - kTexelSlack)) - 1, box.y0,
                      image->getHeight() - 1);

    const bool premultiplied = texture->hasPremultipliedAlpha();
    const float o = q.opacity / 255.0f;
    const float cr = q.color.r / 255.0f, cg = q.color.g / 255.0f, cb = q.color.b / 255.0f;
    // Premultiplied texels fade as a whole; straight ones fade through their alpha only.
    const float mr = premultiplied ? cr * o : cr, mg = premultiplied ? cg * o : cg,
                mb = premultiplied ? cb * o : cb;

    std::vector<double> &xs = xs_, &ys = ys_;
    xs.resize(4);
    ys.resize(4);
    // Listed around the outline; another order would make a bow tie, which the even-odd rule would
    // fill as two triangles.
    const double corners[4][2] = {{qx, qy}, {qx + qw, qy}, {qx + qw, qy + qh}, {qx, qy + qh}};
    for (int i = 0; i < 4; ++i) {
        xs[i] = to_canvas.x(corners[i][0], corners[i][1]);
        ys[i] = to_canvas.y(corners[i][0], corners[i][1]);
    }
    const Pixels texels{image->getData(), static_cast<size_t>(image->getWidth()) * 4};
    // The second texture is read at the same normalised texture coordinates as the first.
    const Image *layer = q.combine != TexelCombine::None && q.second ? q.second->getImage() : nullptr;
    // A layer that is empty or is the canvas itself counts as missing and reads as transparent.
    // The eraser combine then keeps the whole picture, while the kit blend draws nothing.
    if (layer && (layer->isEmpty() || layer->getData() == pixels_)) layer = nullptr;
    const Pixels layer_texels{layer ? layer->getData() : nullptr, layer ? static_cast<size_t>(layer->getWidth()) * 4 : 0};
    const TexelBox layer_box{0, 0, layer ? layer->getWidth() - 1 : 0, layer ? layer->getHeight() - 1 : 0};
    // Scales texel coordinates between images of different sizes: with a picture 200 wide and a
    // layer 100 wide, u = 50 reads the layer at 25.
    const double to_layer_u = layer ? static_cast<double>(layer->getWidth()) / image->getWidth() : 0.0;
    const double to_layer_v = layer ? static_cast<double>(layer->getHeight()) / image->getHeight() : 0.0;
    const bool layer_premultiplied = q.second && q.second->hasPremultipliedAlpha();
    fillSpans(xs, ys, [&](int x, int y) {
        // The map is affine: step from the first pixel centre's texel.
        const double u = u0 + du_dx * x + du_dy * y, v = v0 + dv_dx * x + dv_dy * y;
        Texel t = smooth ? sampleBilinear(texels, box, u, v, premultiplied) : sampleNearest(texels, box, u, v);
        if (q.combine != TexelCombine::None) {
            Texel l{0, 0, 0, 0};
            // The layer is read with nearest sampling even when the picture is smoothed.
            if (layer) l = straighten(sampleNearest(layer_texels, layer_box, u * to_layer_u, v * to_layer_v),
                                      layer_premultiplied);
            t = combineTexels(q.combine, straighten(t, premultiplied), l, q.filter);
            // Combines work on straight colours; the result returns to the texture's own form,
            // which the tint below and the quad's blend expect.
            if (premultiplied) t = Texel{t.r * t.a, t.g * t.a, t.b * t.a, t.a};
        }
        Fragment f{t.r * mr, t.g * mg, t.b * mb, t.a * o};
        if (q.grey) {
            // Taken after tint and opacity. The weights add up to 1, so white stays white and a
            // premultiplied colour does not rise above its alpha.
            float grey = 0.299f * f.r + 0.587f * f.g + 0.114f * f.b;
            f.r = f.g = f.b = grey;
        }
        write(x, y, f, q.blend);
    });
}

void Rasterizer::fillPolygon(const AffineTransform &transform, const Vec2 *points, size_t count,
                             const Color4F &color, const BlendFunc &blend) {
    if (!points || count < 3) return;
    const Affine to_canvas(transform);
    std::vector<double> &xs = xs_, &ys = ys_;
    xs.resize(count);
    ys.resize(count);
    for (size_t i = 0; i < count; ++i) {
        xs[i] = to_canvas.x(points[i].x, points[i].y);
        ys[i] = to_canvas.y(points[i].x, points[i].y);
    }
    // The colour goes on unchanged; whether it should be premultiplied depends on `blend`. write
    // clamps the channels to 0..1.
    const Fragment f{color.r, color.g, color.b, color.a};
    fillSpans(xs, ys, [&](int x, int y) { write(x, y, f, blend); });
}

void Rasterizer::fillDot(const AffineTransform &transform, const Vec2 &centre, float radius,
                         const Color4F &color, const BlendFunc &blend) {
    Rect bounds(centre.x - radius, centre.y - radius, radius * 2, radius * 2);
    // A dot is a segment whose two ends coincide.
    fillShape(transform, bounds, color, blend, radius, centre, centre);
}

void Rasterizer::fillSegment(const AffineTransform &transform, const Vec2 &from, const Vec2 &to, float radius,
                             const Color4F &color, const BlendFunc &blend) {
    // The box around both ends, grown by the radius to take in the round caps.
    float x0 = std::min(from.x, to.x) - radius, y0 = std::min(from.y, to.y) - radius;
    float x1 = std::max(from.x, to.x) + radius, y1 = std::max(from.y, to.y) + radius;
    fillShape(transform, Rect(x0, y0, x1 - x0, y1 - y0), color, blend, radius, from, to);
}

// The points of node space within `radius` of the segment from..to, tested pixel by pixel inside the
// canvas box of `bounds`.
void Rasterizer::fillShape(const AffineTransform &transform, const Rect &bounds, const Color4F &color,
                           const BlendFunc &blend, float radius, const Vec2 &from, const Vec2 &to) {
    // A negative radius must be refused here because only its square is used below: -3 would
    // otherwise draw like 3.
    if (radius < 0.0f || width_ == 0 || height_ == 0) return;
    const Affine to_canvas(transform);
    if (to_canvas.determinant() == 0.0) return;
    const Affine to_node = to_canvas.inverse();
    const Rect box = transform.apply(bounds);
    const int x0 = clampPixel(std::floor(box.getMinX()), box_.x0, box_.x1);
    const int y0 = clampPixel(std::floor(box.getMinY()), box_.y0, box_.y1);
    // The margin may take in extra pixels; the distance test drops them, so it costs time but not
    // accuracy.
    const int x1 = clampPixel(std::ceil(box.getMaxX()) + 1.0, x0, box_.x1);
    const int y1 = clampPixel(std::ceil(box.getMaxY()) + 1.0, y0, box_.y1);
    const double ax = from.x, ay = from.y, bx = to.x - from.x, by = to.y - from.y;
    const double length2 = bx * bx + by * by;
    const double r2 = static_cast<double>(radius) * radius;
    const Fragment f{color.r, color.g, color.b, color.a};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            double px = to_node.x(x + 0.5, y + 0.5) - ax, py = to_node.y(x + 0.5, y + 0.5) - ay;
            // `k` is the nearest point's place along the segment, held to 0..1 so that the ends
            // are round. From (0, 0) to (10, 0), the point (13, 4) projects to 1.3, held at 1; the
            // remainder (3, 4) has length 5, so a radius of 5 just includes it. A segment without
            // length uses k = 0, avoiding a division by zero.
            double k = length2 > 0.0 ? std::min(1.0, std::max(0.0, (px * bx + py * by) / length2)) : 0.0;
            double dx = px - k * bx, dy = py - k * by;
            if (dx * dx + dy * dy <= r2 + kEdgeSlack) write(x, y, f, blend);
        }
    }
}

inline void Rasterizer::write(int x, int y, const Fragment &fragment, const BlendFunc &blend) {
    // Expects x and y inside the canvas; callers have already limited them to `box_`.
    const size_t index = static_cast<size_t>(y) * width_ + x;
    if (stencil_depth_ > 0) {
        // The innermost open stencil takes the fragment, and pixels stay untouched. Masks are not
        // consulted here, since endStencil combines the result with the outer one. Keeping the
        // highest alpha makes the drawing order irrelevant, and a fully transparent fragment still
        // leaves 0, distinct from the -1 of an undrawn pixel.
        int16_t &mark = stencils_[stencil_depth_ - 1][index];
        mark = std::max<int16_t>(mark, toByte(fragment.a));
        return;
    }
    // The top mask already includes those below it, so one lookup is enough.
    if (pixel_masks_ > 0 && !masks_[pixel_masks_ - 1][index]) return;
    unsigned char *p = pixels_ + index * 4;
    const float sa = clamp01(fragment.a);
    const float src[3] = {clamp01(fragment.r), clamp01(fragment.g), clamp01(fragment.b)};
    const float da = kByte.values[p[3]];
    // The two "over" pairs are nearly every draw; they skip the general factor lookup.
    const bool straight_over = blend == BlendFunc::ALPHA_NON_PREMULTIPLIED;
    if (straight_over || blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        // Straight colour without alpha changes nothing. Premultiplied colour with zero alpha is
        // not skipped, because it can still add light.
        if (straight_over && sa <= 0.0f) return;
        const float keep = 1.0f - sa;
        // Straight red at alpha 0.5 over opaque blue gives 128 in red and 128 in blue, and alpha
        // stays 255.
        for (int c = 0; c < 3; ++c) p[c] = toByte((straight_over ? src[c] * sa : src[c]) + kByte.values[p[c]] * keep);
        p[3] = toByte(sa + da * keep);
        return;
    }
    // Each channel reads its own old value before storing. The destination alpha was read above
    // and is replaced last, so all channels see the same one.
    for (int c = 0; c < 3; ++c) {
        float d = kByte.values[p[c]];
        float out = src[c] * factor(blend.src, src[c], sa, d, da) + d * factor(blend.dst, src[c], sa, d, da);
        p[c] = toByte(out);
    }
    // Alpha takes a source-alpha factor as one: a straight-alpha draw into a transparent texture leaves
    // its own alpha there (and colour times alpha, as render textures hold), not alpha squared.
    GLenum alpha_src = blend.src == BlendFactor::SRC_ALPHA ? BlendFactor::ONE : blend.src;
    // Example: SRC_ALPHA with ONE, drawing alpha 0.5 onto an empty pixel, stores 128; squaring the
    // alpha would store 64.
    float out_a = sa * factor(alpha_src, sa, sa, da, da) + da * factor(blend.dst, sa, sa, da, da);
    p[3] = toByte(out_a);
}

void Rasterizer::beginStencil() {
    // Grows the list when no kept buffer is free. A reused one still holds old marks, so it is
    // refilled with -1 for the whole canvas.
    if (stencil_depth_ == stencils_.size()) stencils_.emplace_back();
    stencils_[stencil_depth_++].assign(static_cast<size_t>(width_) * height_, static_cast<int16_t>(-1));
}

void Rasterizer::endStencil(float alpha_threshold, bool inverted) {
    if (stencil_depth_ == 0) {
        Log::error(kTag, "endStencil without beginStencil");
        return;
    }
    // Lowering the depth releases the buffer without erasing it, so the marks remain readable
    // until the next beginStencil.
    const std::vector<int16_t> &marks = stencils_[--stencil_depth_];
    const bool every_fragment = alpha_threshold >= 1.0f;
    const float limit = alpha_threshold * 255.0f;
    if (pixel_masks_ == masks_.size()) masks_.emplace_back();
    // Taken after the list has grown, since growing may move its elements and leave an earlier
    // reference dangling.
    std::vector<uint8_t> &mask = masks_[pixel_masks_];
    mask.resize(marks.size());
    const uint8_t *outer = pixel_masks_ > 0 ? masks_[pixel_masks_ - 1].data() : nullptr;
    for (size_t i = 0; i < marks.size(); ++i) {
        // A threshold of 0.5 gives a limit of 127.5: alpha 127 is out, 128 is in. At threshold 0 a
        // drawn but fully transparent pixel has mark 0 and stays out.
        bool in = every_fragment ? marks[i] >= 0 : marks[i] >= 0 && marks[i] > limit;
        // Flips this stencil alone; the outer mask is applied afterwards. Pixels beyond the clip
        // box also turn to 1, but `box_` still keeps drawing away from them.
        if (inverted) in = !in;
        mask[i] = (in && (!outer || outer[i])) ? 1 : 0;
    }
    // The box in force stays so: the mask only narrows it.
    clips_.push_back(Clip{box_, pixel_masks_});
    // Raised after the clip is recorded, so popMask gets the old count back.
    ++pixel_masks_;
}

void Rasterizer::pushClipRect(const AffineTransform &transform, const Rect &rect) {
    // A mirrored or scaled rectangle stays on the quick path. A quarter turn has nonzero `b` and
    // `c` and takes the stencil, although its sides are upright.
    if (transform.b != 0.0f || transform.c != 0.0f) {
        // Turned or skewed: the rectangle is drawn as a stencil.
        const Vec2 corners[4] = {Vec2(rect.getMinX(), rect.getMinY()), Vec2(rect.getMaxX(), rect.getMinY()),
                                 Vec2(rect.getMaxX(), rect.getMaxY()), Vec2(rect.getMinX(), rect.getMaxY())};
        beginStencil();
        fillPolygon(transform, corners, 4, Color4F::WHITE, BlendFunc::DISABLE);
        // The threshold of 1 keeps each pixel the polygon covered. endStencil pushes the clip
        // entry, so either path is undone by one popMask.
        endStencil(1.0f, false);
        return;
    }
    clips_.push_back(Clip{box_, pixel_masks_});
    // The pixels whose centres are inside, as a filled rectangle covers them.
    const Affine to_canvas(transform);
    // With `b` and `c` zero, x does not depend on y nor y on x, so 0 can stand for the other
    // coordinate.
    const double xa = to_canvas.x(rect.getMinX(), 0.0), xb = to_canvas.x(rect.getMaxX(), 0.0);
    const double ya = to_canvas.y(0.0, rect.getMinY()), yb = to_canvas.y(0.0, rect.getMaxY());
    const Box outer = box_;
    // A negative scale swaps the edges, hence min and max. Edges at 10.2 and 20.7 give [10, 21),
    // pixels 10 to 20. A rectangle outside the current box leaves an empty one, and nothing is
    // drawn until popMask.
    box_.x0 = clampPixel(firstPixelFrom(std::min(xa, xb)), outer.x0, outer.x1);
    box_.x1 = clampPixel(firstPixelFrom(std::max(xa, xb)), box_.x0, outer.x1);
    box_.y0 = clampPixel(firstPixelFrom(std::min(ya, yb)), outer.y0, outer.y1);
    box_.y1 = clampPixel(firstPixelFrom(std::max(ya, yb)), box_.y0, outer.y1);
}

void Rasterizer::popMask() {
    if (clips_.empty()) {
        Log::error(kTag, "popMask without a mask");
        return;
    }
    // Undoes the latest mask of either kind by restoring the box and the count together. The
    // mask's buffer is kept for the next endStencil to overwrite.
    box_ = clips_.back().box;
    pixel_masks_ = clips_.back().pixel_masks;
    clips_.pop_back();
}

}  // namespace engine
