#pragma once
// Draws into an RGBA canvas in software: transformed textured quads, filled polygons, dots and
// segments, with the usual blend factors and with masks for clipping. Render textures and the
// screenshot renderer draw through it, so what the game paints and erases is real pixels.
//
// The canvas is width * height * 4 bytes, rows bottom first: pixel (0, 0) is the lower-left one and
// y goes up, as the world does. Pixel (x, y) is the square [x, x + 1) x [y, y + 1); a shape covers
// the pixels whose centres lie inside it (left and bottom edges in, right and top edges out), so
// shapes that share an edge never both paint a pixel on it.
//
// Nodes draw into the current target: the top of a stack that a begun render texture, or the
// screenshot renderer while it draws a frame, pushes itself onto. No target, nothing drawn.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class GLProgramState;
class Texture2D;

// How a texel is combined with the texel of a second texture at the same texture coordinates (the
// second read in its stored row order), for the programs the rasterizer knows besides the grey one: the
// drawing boards' six (P the picture texel, L the layer texel, F the filter colour, straight colours)
// and the drawing kit's three. The result then takes the quad's colour, opacity and blend.
enum class TexelCombine {
    None,
    BoardColor,             // L over P
    BoardColorWithPalette,  // rgb = L.rgb * L.a + P.rgb * (1 - L.a), a = P.a
    BoardColorWithStencil,  // (L.rgb, L.a * P.a)
    BoardStencil,           // (P.rgb, P.a * L.a): the brush reveals the picture
    BoardEraserWithPalette, // (P.rgb, P.a * (1 - L.a))
    BoardColorAsBG,         // (L.rgb * F.rgb, L.a * F.a * P.a)
    KitBlend,               // transparent where P.a or L.a is 0, else (P.rgb, min(P.a, L.a))
    KitHalfColor,           // the vertex colour times 0.5, no texel
    KitVertexColor,         // the vertex colour alone
};

class Rasterizer {
public:
    // A rectangle of a texture drawn onto a rectangle of node space.
    struct TexturedQuad {
        AffineTransform transform;  // node space to canvas pixels
        Rect quad;                  // where it lands, in node space
        Texture2D *texture = nullptr;
        // In texture pixels, x from the left column and y from the top row, sized as shown; a rotated
        // rectangle is stored turned 90 degrees clockwise over (x, y, height, width), as sheets do.
        Rect texture_rect;
        bool rotated = false;
        bool flipped_x = false;
        bool flipped_y = false;
        Color3B color;          // multiplies the texels
        uint8_t opacity = 255;  // multiplies the texels' alpha (and, premultiplied, their colour)
        BlendFunc blend;
        bool grey = false;  // drawn in shades of grey (the locked look)
        TexelCombine combine = TexelCombine::None;
        const Texture2D *second = nullptr;      // the layer the combine reads; none reads as transparent
        float filter[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // F of BoardColorAsBG

        // The whole texture, tinted, blended over as its alpha is stored; the caller places `quad`.
        static TexturedQuad of(Texture2D *texture, const AffineTransform &transform, const Color3B &color,
                               uint8_t opacity);
    };

    // The combine a program state asks for: a board program by its fragment file
    // "GraphicsBoard_<Mode>.fsh", a kit program by the name the kit gives it; None for any other.
    static TexelCombine combineOf(const GLProgramState *state);
    // The names the drawing kit gives its programs made from source strings.
    static const char *const kKitBlendProgram;
    static const char *const kKitColorProgram;
    static const char *const kKitVertexColorProgram;

    // Shader sources are never compiled: the one effect the game relies on, the grey look, is known
    // by its program's name; every other program draws plainly.
    static bool isGreyEffect(const GLProgramState *state);

    // Over caller-owned pixels, which must outlive the drawing.
    Rasterizer(unsigned char *pixels, int width, int height);
    ~Rasterizer();
    Rasterizer(const Rasterizer &) = delete;
    Rasterizer &operator=(const Rasterizer &) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const unsigned char *getPixels() const { return pixels_; }
    // (0, 0) is the lower-left pixel; outside gives (0, 0, 0, 0).
    Color4B getPixel(int x, int y) const;

    // The current target, or null.
    static Rasterizer *current();
    static void pushTarget(Rasterizer *target);
    // Takes the target's last entry off the stack (normally the top).
    static void popTarget(Rasterizer *target);
    bool isTargeted() const;

    // Every pixel, masks and blending aside.
    void clear(const Color4B &color);

    void drawTexturedQuad(const TexturedQuad &quad);
    // Closed outline; the even-odd rule decides the inside of a self-crossing one.
    void fillPolygon(const AffineTransform &transform, const Vec2 *points, size_t count, const Color4F &color,
                     const BlendFunc &blend);
    // A disc; under a scaling transform, the ellipse it becomes.
    void fillDot(const AffineTransform &transform, const Vec2 &centre, float radius, const Color4F &color,
                 const BlendFunc &blend);
    // Every point within `radius` of the segment (round ends).
    void fillSegment(const AffineTransform &transform, const Vec2 &from, const Vec2 &to, float radius,
                     const Color4F &color, const BlendFunc &blend);

    // Masks. Between beginStencil and endStencil, drawing marks a stencil instead of pixels; endStencil
    // turns it into a mask, ANDed with the one in force, that holds until popMask. A pixel is in the
    // mask when a fragment drawn there had alpha above the threshold (a threshold of 1 or more counts
    // every fragment, whatever its alpha); inverted, the mask is everything else.
    void beginStencil();
    void endStencil(float alpha_threshold, bool inverted);
    // The rectangle (of node space) as a mask, for panels that clip their children. Under a transform
    // that keeps it upright it is kept as a pixel box, which costs nothing per pixel.
    void pushClipRect(const AffineTransform &transform, const Rect &rect);
    void popMask();
    size_t getMaskDepth() const { return clips_.size(); }

private:
    struct Fragment {
        float r, g, b, a;
    };
    template <typename Paint>
    void fillSpans(const std::vector<double> &xs, const std::vector<double> &ys, Paint paint);
    void fillShape(const AffineTransform &transform, const Rect &bounds, const Color4F &color,
                   const BlendFunc &blend, float radius, const Vec2 &from, const Vec2 &to);
    void write(int x, int y, const Fragment &fragment, const BlendFunc &blend);

    // Pixels [x0, x1) x [y0, y1) of the canvas.
    struct Box {
        int x0, y0, x1, y1;
    };
    // What a pushed mask replaced, for popMask to put back.
    struct Clip {
        Box box;
        size_t pixel_masks;
    };

    unsigned char *pixels_;
    int width_;
    int height_;
    // Drawing lands only inside the box and, while pixel masks are in force, where the top one is 1.
    Box box_;
    std::vector<Clip> clips_;
    // The first pixel_masks_ are in use; the rest keep their storage for the next push, so masks pushed
    // every frame allocate nothing once the stack has been as deep.
    std::vector<std::vector<uint8_t>> masks_;
    size_t pixel_masks_ = 0;
    // Per pixel the highest alpha drawn there while a stencil is being made, -1 where nothing was; the
    // first stencil_depth_ are being made, the rest are kept storage as for the masks.
    std::vector<std::vector<int16_t>> stencils_;
    size_t stencil_depth_ = 0;
    // Scratch for the shape being filled, kept so that drawing allocates nothing once warm.
    std::vector<double> xs_, ys_, crossings_;
};

}  // namespace engine
