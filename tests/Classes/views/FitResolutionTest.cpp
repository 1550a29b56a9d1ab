// The design resolution chosen for a screen, the scales, and the refits of editor coordinates.
#include <gtest/gtest.h>

#include "Shared/Tools/FitResolution.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/RecordingHost.h"
#include "engine/scene/Node.h"
#include "support/GameFixture.h"

namespace {

// FitResolution is one shared object, so a test calls Frame before it measures anything; otherwise
// it would see the screen of an earlier case.
class FitResolutionTest : public GameFixture {
protected:
    static FitResolution *fit() { return FitResolution::SharedFitResolution(); }
    // The order counts: the view and the editor size have to be in place before InitResolutionInfo
    // works out the design size from the two.
    void Frame(float w, float h) {
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("pet", engine::Rect(0, 0, w, h)));
        fit()->SetEditorResolution(engine::Size(640, 960));
        fit()->InitResolutionInfo();
    }
    // Read back from the view and not from FitResolution, so it shows what the engine will really
    // use.
    static engine::Size Design() {
        return engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
    }
};

TEST_F(FitResolutionTest, TheDesignKeepsTheScreensAspectAndTheWholeEditorArea) {
    // A frame, the design size it should give, and the whole numbers told to the host. A frame
    // narrower than 2:3 keeps the width of 640: 1080 x 1920 gives 640 x 1920 / 1080 = 1137.78. A
    // wider one keeps the height of 960: 1536 x 2048 gives 960 x 1536 / 2048 = 720.
    struct Case {
        float w, h;
        float design_w, design_h;
        int reported_w, reported_h;
    } cases[] = {
        {640, 960, 640, 960, 640, 960},
        {1080, 1920, 640, 1137.7778f, 640, 1137},
        {1536, 2048, 720, 960, 720, 960},
        {500, 800, 640, 1024, 640, 1024},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w);
        // Leaves the coming report of the screen size as the last one, whatever the previous case
        // sent.
        harness_.host().clearCalls();
        Frame(c.w, c.h);
        EXPECT_NEAR(Design().width, c.design_w, 0.01f);
        EXPECT_NEAR(Design().height, c.design_h, 0.01f);
        // For 1536 x 2048 the scales are 720 / 640 = 1.125 across and 960 / 960 = 1 upwards.
        const engine::Vec2 scale = fit()->GetResolutionScale();
        EXPECT_NEAR(scale.x, c.design_w / 640.0f, 1e-5f);
        EXPECT_NEAR(scale.y, c.design_h / 960.0f, 1e-5f);
        engine::Node *node = engine::Node::create();
        fit()->FitNodeResolutionScale(node);
        EXPECT_NEAR(node->getScaleY(), scale.y, 1e-5f);
        // Undoes the first fit, so that the second is measured from scale 1.
        node->setScale(1.0f);
        fit()->FitNodeScaleForEdit(node);
        EXPECT_NEAR(node->getScaleX(), scale.x, 1e-5f);
        EXPECT_NEAR(node->getScaleY(), scale.y, 1e-5f);
        const engine::HostCall *call = harness_.host().lastCall("setGameScreenSize");
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->args.size(), 2u);
        // The size is cut to a whole number and not rounded: 1137.78 is reported as 1137.
        EXPECT_EQ(call->args[0].asInt(), c.reported_w);
        EXPECT_EQ(call->args[1].asInt(), c.reported_h);
    }
}

TEST_F(FitResolutionTest, EachFitTypeMovesACoordinateByItsRule) {
    // The two type numbers are rules for one axis each. In the cases below, horizontal 6 keeps the
    // distance from the right edge and vertical 3 that from the top, while 2 keeps the offset from
    // the centre and 1 scales. Worked through for 620 with type 6: 640 - 620 = 20, so 720 - 20 =
    // 700.
    struct Case {
        float w, h;
        int horizontal, vertical;
        engine::Vec2 editor;
        engine::Vec2 expected;
    } cases[] = {
        {640, 960, 2, 3, {100, 920}, {100, 920}},                // 2:3: nothing moves
        {1080, 1920, 4, 3, {100, 920}, {100, 1137.7778f - 40}},  // 40 below the top
        {1080, 1920, 1, 1, {100, 480}, {100, 568.8889f}},        // scaled
        {1080, 1920, 2, 2, {100, 500}, {100, 588.8889f}},        // 20 above the centre
        {1536, 2048, 6, 4, {620, 300}, {700, 300}},              // 20 from the right
        {1536, 2048, 2, 2, {300, 300}, {340, 300}},              // 20 left of the centre
        {1536, 2048, 3, 6, {620, 300}, {620, 300}},              // a type of the other axis: as laid out
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " " << c.horizontal << "/" << c.vertical);
        Frame(c.w, c.h);
        engine::Node *node = engine::Node::create();
        // This form takes the editor point as an argument; the one below reads it from the node.
        // The position is set back in between because the first call has already moved the node.
        fit()->FitNodeRelativeEditor(node, c.horizontal, c.vertical, c.editor);
        EXPECT_NEAR(node->getPosition().x, c.expected.x, 0.01f);
        EXPECT_NEAR(node->getPosition().y, c.expected.y, 0.01f);
        node->setPosition(c.editor);
        fit()->FitNodeRelativeEditor(node, c.horizontal, c.vertical);
        EXPECT_NEAR(node->getPosition().x, c.expected.x, 0.01f);
        EXPECT_NEAR(node->getPosition().y, c.expected.y, 0.01f);
    }
}

TEST_F(FitResolutionTest, InWorldFormsPlaceTheWorldPointInTheParentsSpace) {
    Frame(1536, 2048);  // 720 x 960
    // Size 200 x 100 with a centred anchor and a scale of 2 puts the parent's lower left corner at
    // (400 - 200, 300 - 100) = (200, 200) in the world, the starting point of the second half of
    // the test.
    engine::Node *parent = engine::Node::create();
    parent->setContentSize(engine::Size(200, 100));
    parent->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    parent->setPosition(engine::Vec2(400, 300));
    parent->setScale(2.0f);
    engine::Node *child = engine::Node::create();
    parent->addChild(child);

    // 20 from the right of the world: x = 700, taken as (700 - 400) / 2 from the parent's anchor.
    fit()->FitNodeRelativeEditorInWorld(child, 6, 4, engine::Vec2(620, 500));
    EXPECT_NEAR(child->getPosition().x, 150.0f, 0.01f);
    // The height keeps its world value of 500 and becomes (500 - 300) / 2 = 100.
    EXPECT_NEAR(child->getPosition().y, 100.0f, 0.01f);

    // From the node's own world place: at the parent's origin, the world (200, 200); centred, x is
    // 240 in the world, (240 - 400) / 2 from the anchor; y stays, (200 - 300) / 2.
    child->setPosition(engine::Vec2::ZERO);
    fit()->FitNodeRelativeEditorInWorld(child, 2, 4);
    EXPECT_NEAR(child->getPosition().x, -80.0f, 0.01f);
    EXPECT_NEAR(child->getPosition().y, -50.0f, 0.01f);

    // Without a parent there is no space to convert into, and the three calls leave the node where
    // it is instead of failing.
    engine::Node *orphan = engine::Node::create();
    orphan->setPosition(engine::Vec2(620, 500));
    fit()->FitNodeRelativeEditorInWorld(orphan, 6, 6, engine::Vec2(620, 500));
    fit()->FitNodeRelativeEditorInWorld(orphan, 6, 6);
    fit()->FitNode(orphan, 6, 6);
    EXPECT_EQ(orphan->getPosition(), engine::Vec2(620, 500));
}

}  // namespace
