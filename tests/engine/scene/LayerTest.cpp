// Layers cover the window: position at the lower-left corner, scale and rotation about the centre.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class LayerTest : public ::testing::Test {
protected:
    // The reset comes before the view is installed. Window and design sizes differ on purpose: the
    // tests expect 640 x 960, so a layer that took its size from the 500 x 800 window would fail.
    LayerTest() {
        resetAll();
        GLView *view = GLView::createWithRect("pet", Rect(0, 0, 500, 800), 1.0f);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
        Director::getInstance()->setOpenGLView(view);
    }
    ~LayerTest() override { resetAll(); }
};

TEST_F(LayerTest, ScenesAndLayersAreWindowSized) {
    EXPECT_EQ(Scene::create()->getContentSize(), Size(640, 960));
    Layer *layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 960));
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 640, 960));
}

TEST_F(LayerTest, ColourLayerKeepsItsColourAndSize) {
    LayerColor *clear = LayerColor::create(Color4B(0, 0, 0, 0));
    EXPECT_EQ(clear->getContentSize(), Size(640, 960));
    EXPECT_EQ(clear->getColor4B(), Color4B(0, 0, 0, 0));
    // Opacity is the alpha of the colour given at creation.
    EXPECT_EQ(clear->getOpacity(), 0);
    LayerColor *panel = LayerColor::create(Color4B(10, 20, 30, 200), 100, 50);
    EXPECT_EQ(panel->getContentSize(), Size(100, 50));
    EXPECT_EQ(panel->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(panel->getOpacity(), 200);
    panel->changeWidthAndHeight(30, 40);
    EXPECT_EQ(panel->getContentSize(), Size(30, 40));
}

TEST_F(LayerTest, ColourLayerScalesAboutTheWindowCentreWhileItsPositionStaysTheCorner) {
    LayerColor *layer = LayerColor::create(Color4B(0, 0, 0, 0));
    layer->setScale(2.0f);
    EXPECT_EQ(layer->getPosition(), Vec2::ZERO);
    // The centre (320, 480) stays put while the size doubles to 1280 x 1920, so the corner moves
    // to 320 - 640 = -320 and 480 - 960 = -480.
    EXPECT_EQ(layer->getBoundingBox(), Rect(-320, -480, 1280, 1920));
    // The AR conversion measures from the anchor, which is the centre and does not move under
    // scaling.
    EXPECT_EQ(layer->convertToWorldSpaceAR(Vec2::ZERO), Vec2(320, 480));
}

}  // namespace
