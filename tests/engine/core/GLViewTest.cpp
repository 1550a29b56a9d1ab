// The view stand-in: design resolution policies, visible area, and what the director reads from it.
#include "CoreTestSupport.h"
#include "engine/core/GLView.h"

using namespace engine;

namespace {

using GLViewTest = coretest::EngineTest;

// One policy with the scales and areas it must give. `design` is the size read back after the
// call, which the two fixed policies change from the 640 x 960 asked for; `visible` and `origin`
// are in design units, not pixels.
struct PolicyCase {
    const char *name;
    ResolutionPolicy policy;
    float scale_x, scale_y;
    Size design, visible;
    Vec2 origin;
};

class ResolutionPolicyTest : public coretest::EngineTest, public ::testing::WithParamInterface<PolicyCase> {};

// The game's window: 500 x 800 pixels for a 640 x 960 design.
TEST_P(ResolutionPolicyTest, ScalesAndVisibleAreaFollowThePolicy) {
    const PolicyCase &c = GetParam();
    GLView *view = GLView::createWithRect("pet", Rect(0, 0, 500, 800), 1.0f);
    view->setDesignResolutionSize(640, 960, c.policy);
    EXPECT_FLOAT_EQ(view->getScaleX(), c.scale_x);
    EXPECT_FLOAT_EQ(view->getScaleY(), c.scale_y);
    EXPECT_EQ(view->getDesignResolutionSize(), c.design);
    // The tolerance leaves room for float rounding, since a scale such as 800 / 960 has no exact
    // binary form.
    EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3f);
    EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3f);
    EXPECT_TRUE(view->getVisibleOrigin().fuzzyEquals(c.origin, 1e-3f));
}

// The width ratio is 500 / 640 = 0.78125 and the height ratio 800 / 960 = 0.8333. Show-all takes
// the smaller, no-border the larger, exact-fit one for each axis. No-border shows 500 / 0.8333 =
// 600 of the 640 units, so 20 are cut off on each side. Fixed width keeps 640 and gets a height of
// 800 / 0.78125 = 1024; fixed height keeps 960 and gets a width of 600.
INSTANTIATE_TEST_SUITE_P(
    Policies, ResolutionPolicyTest,
    ::testing::Values(PolicyCase{"ShowAll", ResolutionPolicy::SHOW_ALL, 500.0f / 640, 500.0f / 640,
                                 Size(640, 960), Size(640, 960), Vec2(0, 0)},
                      PolicyCase{"ExactFit", ResolutionPolicy::EXACT_FIT, 500.0f / 640, 800.0f / 960,
                                 Size(640, 960), Size(640, 960), Vec2(0, 0)},
                      PolicyCase{"NoBorder", ResolutionPolicy::NO_BORDER, 800.0f / 960, 800.0f / 960,
                                 Size(640, 960), Size(600, 960), Vec2(20, 0)},
                      PolicyCase{"FixedWidth", ResolutionPolicy::FIXED_WIDTH, 500.0f / 640, 500.0f / 640,
                                 Size(640, 1024), Size(640, 1024), Vec2(0, 0)},
                      PolicyCase{"FixedHeight", ResolutionPolicy::FIXED_HEIGHT, 800.0f / 960, 800.0f / 960,
                                 Size(600, 960), Size(600, 960), Vec2(0, 0)}),
    [](const ::testing::TestParamInfo<PolicyCase> &info) { return std::string(info.param.name); });

TEST_F(GLViewTest, DirectorReadsWindowAndVisibleSizeFromItsView) {
    Director *director = Director::getInstance();
    // With no view set, the director answers with null and a zero size.
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getWinSize(), Size::ZERO);
    GLView *view = GLView::createWithRect("pet", Rect(0, 0, 500, 800), 1.0f);
    director->setOpenGLView(view);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "pet");
    EXPECT_EQ(director->getOpenGLView()->getFrameSize(), Size(500, 800));
    // Until a design resolution is set, the window size is the frame size. Afterwards it is the
    // design size, and the director must show the change without being given the view again.
    EXPECT_EQ(director->getWinSize(), Size(500, 800));
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(director->getWinSize(), Size(640, 960));
    EXPECT_EQ(director->getVisibleSize(), Size(640, 960));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
    // The show-all area is centred in the frame.
    const Rect port = view->getViewPortRect();
    // At scale 0.78125 the 640 x 960 design covers 500 x 750 pixels; the 50 rows left over are
    // split evenly, so the port starts at y = 25.
    EXPECT_FLOAT_EQ(port.size.width, 500.0f);
    EXPECT_FLOAT_EQ(port.size.height, 750.0f);
    EXPECT_FLOAT_EQ(port.origin.y, 25.0f);
}

TEST_F(GLViewTest, ContextAttributesAreKeptUntilReset) {
    GLContextAttrs attrs;
    attrs.depthBits = 16;
    attrs.stencilBits = 0;
    GLView::setGLContextAttrs(attrs);
    EXPECT_EQ(GLView::getGLContextAttrs().depthBits, 16);
    EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 0);
    // The attributes are static and set here without any view, so only the reset brings the
    // defaults back for whoever asks next.
    engine::resetAll();
    const GLContextAttrs fresh = GLView::getGLContextAttrs();
    EXPECT_EQ(fresh.redBits + fresh.greenBits + fresh.blueBits + fresh.alphaBits, 32);
    EXPECT_EQ(fresh.depthBits, 24);
    EXPECT_EQ(fresh.stencilBits, 8);
}

}  // namespace
