#pragma once
// The renderer the runner attaches for screenshots: each frame draws the running scene, in world
// points one pixel each, into a window-sized RGBA buffer through the software rasterizer, and the
// last frame can be read back or saved as a PNG.
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;

class SoftwareRenderer : public Renderer {
public:
    // A buffer of a fixed size; zero sizes follow the director's window size at every frame.
    SoftwareRenderer(int width = 0, int height = 0);
    ~SoftwareRenderer() override;

    // Clears to the clear colour, then draws the tree with its own transform.
    void drawScene(Node *scene) override;

    // Opaque black unless set.
    void setClearColor(const Color4B &color) { clear_color_ = color; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // (0, 0) is the lower-left pixel, as in the world.
    Color4B getPixel(int x, int y) const;
    // The last frame's RGBA pixels, rows bottom first; null before any frame.
    const unsigned char *getPixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    // The last frame as an image (rows top first), new: the caller releases it. Null before any frame.
    Image *newImage() const;
    // A PNG at an absolute path, or under the writable path for a relative one.
    bool saveToFile(const std::string &path) const;

private:
    void resize(int width, int height);

    bool follow_window_;
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;  // rows bottom first
    Rasterizer *canvas_ = nullptr;
    Color4B clear_color_ = Color4B::BLACK;
};

}  // namespace engine
