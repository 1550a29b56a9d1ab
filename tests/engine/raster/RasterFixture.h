#pragma once
// A fresh engine per test (harness), textures made from inline pixels, and read-back helpers for
// render textures: pixel (x, y) counted from the lower-left, as drawn.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/testing/Harness.h"

namespace engine {
inline std::ostream &operator<<(std::ostream &out, const Color4B &c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace raster_test {

using engine::Color4B;

class RasterFixture : public ::testing::Test {
protected:
    // A texture whose pixel (x, y), y down from the top row as images store them, is pixel(x, y).
    // Autoreleased.
    static engine::Texture2D *makeTexture(int w, int h, const std::function<Color4B(int, int)> &pixel) {
        engine::Image *image = engine::Image::create();
        std::vector<unsigned char> data(static_cast<size_t>(w) * h * 4);
        image->initWithRawData(data.data(), w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image->setPixel(x, y, pixel(x, y));
        engine::Texture2D *texture = new engine::Texture2D();
        texture->initWithImage(image);
        texture->autorelease();
        return texture;
    }
    static engine::Texture2D *solidTexture(int w, int h, const Color4B &color) {
        return makeTexture(w, h, [&](int, int) { return color; });
    }
    // Distinct texels: (x * 50 + 10, y * 60 + 20, 90, 255), one half-transparent at (1, 0).
    static Color4B patterned(int x, int y) {
        if (x == 1 && y == 0) return Color4B(200, 100, 50, 128);
        return Color4B(static_cast<uint8_t>(x * 50 + 10), static_cast<uint8_t>(y * 60 + 20), 90, 255);
    }

    static engine::RenderTexture *makeCanvas(int w, int h) {
        engine::RenderTexture *canvas = engine::RenderTexture::create(w, h);
        EXPECT_NE(canvas, nullptr);
        return canvas;
    }
    // Visits the node alone into the canvas, cleared to `clear` first.
    static void render(engine::RenderTexture *canvas, engine::Node *node,
                       const Color4B &clear = Color4B(0, 0, 0, 0)) {
        canvas->beginWithClear(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
        node->visit();
        canvas->end();
    }
    static int countCovered(engine::RenderTexture *canvas) {
        int count = 0;
        for (int y = 0; y < canvas->getPixelsHigh(); ++y)
            for (int x = 0; x < canvas->getPixelsWide(); ++x) count += canvas->getPixel(x, y).a != 0 ? 1 : 0;
        return count;
    }

    engine::Harness harness_;
};

}  // namespace raster_test
