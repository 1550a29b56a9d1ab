#pragma once
// Drawing boards on a fresh engine: tiny pictures and brushes written as PNGs, the six board programs,
// and helpers to draw a node tree into a render texture and read its pixels back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/testing/Harness.h"

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char *mode :
             {"Color", "ColorWithPalette", "ColorWithStencil", "Stencil", "EraserWithPalette", "ColorAsBG"}) {
            const std::string base = std::string("Shaders/GraphicsBoard_") + mode;
            harness_.writeResource(base + ".vsh", "attribute vec4 a_position;\n");
            harness_.writeResource(base + ".fsh",
                                   "uniform sampler2D u_texture1;\nuniform vec4 filter_color;\n");
        }
        // A 3 x 3 opaque white brush; a 20 x 10 picture in one colour.
        WriteImage("brush.png", 3, 3, engine::Color4B(255, 255, 255, 255));
        WriteImage("picture.png", 20, 10, engine::Color4B(200, 40, 40, 255));
    }

    void WriteImage(const std::string &name, int width, int height, const engine::Color4B &color) {
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = color.r;
            pixels[i + 1] = color.g;
            pixels[i + 2] = color.b;
            pixels[i + 3] = color.a;
        }
        engine::Image *image = engine::Image::create();
        image->initWithRawData(pixels.data(), width, height);
        image->saveToFile(harness_.resourceDir() + "/" + name);
    }

    // The node drawn by its own transform into a fresh transparent canvas.
    engine::RenderTexture *Draw(engine::Node *node, int width, int height) {
        engine::RenderTexture *canvas = engine::RenderTexture::create(width, height);
        canvas->clear(0, 0, 0, 0);
        canvas->begin();
        node->visit();
        canvas->end();
        return canvas;
    }

    engine::Harness harness_;
};
