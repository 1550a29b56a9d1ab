#pragma once
// A node that owns an RGBA canvas of whole pixels. Between begin() and end() every node visited is
// drawn into the canvas instead of anywhere else, placed by its own transform only: canvas pixel
// (0, 0) is point (0, 0) of what is drawn, y up. The canvas is the texture of a sprite the node shows
// centred on its position; like any render texture its rows are stored bottom first, so a sprite made
// from getTexture() shows it upside down unless flipped vertically (getSprite()'s own is flipped).
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Rasterizer;
class Sprite;

class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture *, const std::string &)>;

    // Autoreleased; null for a size below one pixel. Every format is kept as RGBA8888.
    static RenderTexture *create(int width, int height);
    static RenderTexture *create(int width, int height, Texture2D::PixelFormat format);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);

    // Makes the canvas the target of every draw until end(); begins nest.
    void begin();
    // begin(), then clear() (components 0 to 1).
    void beginWithClear(float r, float g, float b, float a);
    // Sets every pixel, begun or not.
    void clear(float r, float g, float b, float a);
    void end();
    bool isBegun() const { return begun_ > 0; }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Sprite *getSprite() const { return sprite_; }
    Texture2D *getTexture() const { return texture_; }
    // Canvas pixel (x, y), (0, 0) the lower-left one.
    Color4B getPixel(int x, int y) const;

    // The canvas as an image the right way up (rows top first), new: the caller releases it.
    Image *newImage() const;
    // As RGBA (or RGB when asked) PNG, at an absolute path as given or under the writable path for a
    // relative one. Answers whether the file was written; the callback, when given, hears the full
    // path after a successful save only. JPG is not written.
    bool saveToFile(const std::string &file, bool is_rgba = true, const SaveCallback &callback = nullptr);
    bool saveToFile(const std::string &file, Image::Format format, bool is_rgba = true,
                    const SaveCallback &callback = nullptr);

    using Node::visit;
    void visit(Renderer *renderer, const AffineTransform &parent_transform, uint8_t parent_opacity) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void updateDisplayedOpacity(uint8_t parent_opacity) override;
    void updateDisplayedColor(const Color3B &parent_color) override;

protected:
    RenderTexture() = default;

    int width_ = 0;
    int height_ = 0;
    Image *image_ = nullptr;  // the texture's pixels, rows bottom first
    Texture2D *texture_ = nullptr;
    Sprite *sprite_ = nullptr;
    Rasterizer *canvas_ = nullptr;
    int begun_ = 0;
};

}  // namespace engine
