// Widget hit tests and touch routing: rotated and scaled parents, clipping ancestors, the phase
// sequence with the highlighted flag, swallowing between overlapping widgets, enabled against
// touch-enabled, and a scroll view taking over a child's drag.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;
using ui_test::Events;

namespace {

// Touches widgets in a running scene with simulated fingers and checks who hears which phase.
// Buttons made through addButton log into events_, so a test compares that list with the exact
// order it expects and clears it before a second round. A button's position is its centre, which
// is how the expected ranges are worked out. The scroll tests further down reuse the helper inside
// a scroll view.
class WidgetTouchTest : public ui_test::UiFixture {
protected:
    // A button without images, centred at the point.
    Button *addButton(Node *parent, const std::string &name, const Vec2 &centre, const Size &size,
                      int z = 0) {
        Button *button = Button::create();
        button->setName(name);
        // Without this the size set next would only be kept as the custom size, and there is no
        // image here to give another.
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(size);
        button->setPosition(centre);
        parent->addChild(button, z);
        record(button);
        return button;
    }
};

TEST_F(WidgetTouchTest, HitTestFollowsRotatedAndScaledParents) {
    Node *parent = Node::create();
    parent->setPosition(200, 200);
    parent->setRotation(90);
    parent->setScale(2);
    scene_->addChild(parent);
    Button *button = addButton(parent, "b", Vec2(0, 0), Size(40, 20));

    // 40 x 20 doubled and turned upright: x 180..220, y 160..240.
    struct Probe {
        Vec2 point;
        bool hit;
    } probes[] = {{{200, 235}, true},  {{215, 200}, true},  {{180, 160}, true},
                  {{235, 200}, false}, {{200, 245}, false}, {{225, 200}, false}};
    // Each transform matters to some point: (200, 235) is outside the unrotated box x 160..240, y
    // 180..220, and (215, 200) is outside the turned but unscaled one, x 190..210. (235, 200)
    // would hit if the rotation were ignored. (180, 160) is the very corner, so edges count as
    // inside.
    for (const Probe &probe : probes) {
        EXPECT_EQ(button->hitTest(probe.point), probe.hit) << probe.point.x << "," << probe.point.y;
    }
    harness_.tap(Vec2(200, 235));
    EXPECT_EQ(events_, (Events{"b:began", "b:ended"}));
}

TEST_F(WidgetTouchTest, WidgetScaledToNothingIsNeverHit) {
    Button *button = addButton(scene_, "b", Vec2(0, 0), Size(40, 20));
    button->setScale(0);
    // A scale of zero has no inverse, so no world point can be taken back into the button's own
    // space; even the point it sits on has to miss.
    EXPECT_FALSE(button->hitTest(Vec2(0, 0)));
    harness_.tap(Vec2(0, 0));
    EXPECT_TRUE(events_.empty());
}

TEST_F(WidgetTouchTest, ClippingAncestorHidesTheChildOutsideIt) {
    Layout *panel = Layout::create();
    panel->setContentSize(Size(100, 100));
    panel->setClippingEnabled(true);
    Node *middle = Node::create();  // a plain node between them does not break the chain
    panel->addChild(middle);
    scene_->addChild(panel);
    Button *button = addButton(middle, "b", Vec2(100, 50), Size(60, 40));  // x 70..130

    // The panel ends at x 100. At 120 hitTest still says yes because it looks only at the widget's
    // own box; the clipping ancestors are a separate question, and a touch needs both.
    EXPECT_TRUE(button->hitTest(Vec2(120, 50)));
    EXPECT_FALSE(button->isClippingParentContainsPoint(Vec2(120, 50)));
    harness_.tap(Vec2(120, 50));
    EXPECT_TRUE(events_.empty());
    harness_.tap(Vec2(80, 50));
    EXPECT_EQ(events_, (Events{"b:began", "b:ended"}));

    events_.clear();
    panel->setClippingEnabled(false);
    harness_.tap(Vec2(120, 50));
    EXPECT_EQ(events_, (Events{"b:began", "b:ended"}));
}

// Plays rows of steps on one button covering 50..150 on both axes. The last phase depends on the
// highlight at the moment of lifting, not on where the finger lifts: a move outside clears it and
// leads to canceled, a move back restores it. In "lift outside unmoved" no move has cleared it, so
// even (300, 300) gives ended and a click.
TEST_F(WidgetTouchTest, PhasesEndedInsideOrWhileHighlightedAndCanceledOutside) {
    enum Kind { DOWN, MOVE, UP, CANCEL };
    struct Step {
        Kind kind;
        Vec2 at;
    };
    const Vec2 in(100, 100), in2(120, 130), out(300, 300);
    struct Case {
        const char *name;
        std::vector<Step> steps;
        Events expected;
        int clicks;
    } cases[] = {
        {"tap", {{DOWN, in}, {UP, in}}, {"b:began", "b:ended"}, 1},
        {"move inside", {{DOWN, in}, {MOVE, in2}, {UP, in2}}, {"b:began", "b:moved", "b:ended"}, 1},
        {"drag out", {{DOWN, in}, {MOVE, out}, {UP, out}}, {"b:began", "b:moved", "b:canceled"}, 0},
        {"out and back",
         {{DOWN, in}, {MOVE, out}, {MOVE, in}, {UP, in}},
         {"b:began", "b:moved", "b:moved", "b:ended"},
         1},
        {"lift outside unmoved", {{DOWN, in}, {UP, out}}, {"b:began", "b:ended"}, 1},
        {"cancelled", {{DOWN, in}, {CANCEL, in}}, {"b:began", "b:canceled"}, 0},
    };
    Button *button = addButton(scene_, "b", Vec2(100, 100), Size(100, 100));
    int clicks = 0;
    button->addClickEventListener([&clicks](Ref *) { ++clicks; });
    for (const Case &c : cases) {
        events_.clear();
        clicks = 0;
        for (const Step &step : c.steps) {
            switch (step.kind) {
                case DOWN:
                    harness_.touchDown(step.at);
                    break;
                case MOVE:
                    harness_.touchMove(step.at);
                    break;
                case UP:
                    harness_.touchUp(step.at);
                    break;
                case CANCEL:
                    harness_.touchCancel(step.at);
                    break;
            }
        }
        EXPECT_EQ(events_, c.expected) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_FALSE(button->isHighlighted()) << c.name;
    }
}

TEST_F(WidgetTouchTest, HighlightFollowsTheFingerAndPositionsAreKept) {
    Button *button = addButton(scene_, "b", Vec2(100, 100), Size(100, 100));
    bool highlighted_at_began = false;
    button->addTouchEventListener([&](Ref *, Widget::TouchEventType type) {
        // Reads the flag inside the callback, because the highlight has to be set before the
        // listener hears of the touch.
        if (type == Widget::TouchEventType::BEGAN) highlighted_at_began = button->isHighlighted();
    });
    harness_.touchDown(Vec2(90, 95));
    EXPECT_TRUE(highlighted_at_began);
    harness_.touchMove(Vec2(300, 95));
    EXPECT_FALSE(button->isHighlighted());
    harness_.touchMove(Vec2(110, 120));
    EXPECT_TRUE(button->isHighlighted());
    harness_.touchUp(Vec2(130, 140));
    // Each position belongs to its own phase: the moves leave the began point alone, and lifting
    // at (130, 140) leaves the move point at (110, 120).
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(90, 95));
    EXPECT_EQ(button->getTouchMovePosition(), Vec2(110, 120));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(130, 140));
}

TEST_F(WidgetTouchTest, SwallowingTopWidgetHidesTheTouchFromTheOneBelow) {
    Button *top = addButton(scene_, "top", Vec2(100, 100), Size(100, 100), 2);
    addButton(scene_, "bottom", Vec2(120, 100), Size(100, 100), 1);
    harness_.tap(Vec2(110, 100));
    EXPECT_EQ(events_, (Events{"top:began", "top:ended"}));

    events_.clear();
    // Now both buttons hold the same finger, and each phase reaches the top one and then the
    // bottom one.
    top->setSwallowTouches(false);
    harness_.tap(Vec2(110, 100));
    EXPECT_EQ(events_, (Events{"top:began", "bottom:began", "top:ended", "bottom:ended"}));
}

TEST_F(WidgetTouchTest, DisabledOrTouchDisabledWidgetsLetTheTouchThrough) {
    Layout *panel = Layout::create();
    // The panel also covers the bottom button at a higher z, so it must not swallow the touch
    // itself, or "bottom" would never be heard.
    panel->setContentSize(Size(400, 400));
    scene_->addChild(panel, 2);
    Button *top = addButton(panel, "top", Vec2(100, 100), Size(100, 100));
    addButton(scene_, "bottom", Vec2(100, 100), Size(100, 100), 1);

    struct Case {
        const char *name;
        bool top_enabled, top_touch, panel_enabled;
        const char *taker;
    } cases[] = {
        {"all on", true, true, true, "top"},
        {"top disabled", false, true, true, "bottom"},
        {"top not touch-enabled", true, false, true, "bottom"},
        {"parent disabled", true, true, false, "bottom"},
    };
    for (const Case &c : cases) {
        // All three flags are set for each row, since the widgets keep their state from the row
        // before.
        top->setEnabled(c.top_enabled);
        top->setTouchEnabled(c.top_touch);
        panel->setEnabled(c.panel_enabled);
        events_.clear();
        harness_.tap(Vec2(100, 100));
        const std::string taker = c.taker;
        EXPECT_EQ(events_, (Events{taker + ":began", taker + ":ended"})) << c.name;
    }
    // The panel is still disabled from the last row, yet the button looks normal: the look follows
    // its own enabled flag, not its parent's.
    EXPECT_EQ(top->getBrightStyle(), Widget::BrightStyle::NORMAL);
    top->setEnabled(false);
    EXPECT_EQ(top->getBrightStyle(), Widget::BrightStyle::NONE);
}

TEST_F(WidgetTouchTest, SecondFingerOnAHeldWidgetGoesToWhatLiesBelow) {
    addButton(scene_, "top", Vec2(100, 100), Size(100, 100), 2);
    addButton(scene_, "bottom", Vec2(100, 100), Size(100, 100), 1);
    harness_.touchDown(Vec2(100, 100), 0);
    // Finger 1 also lands on the top button, which is already held by finger 0. It falls through
    // to the bottom button, and lifting it ends only that button's touch.
    harness_.touchDown(Vec2(110, 100), 1);
    harness_.touchUp(Vec2(110, 100), 1);
    harness_.touchUp(Vec2(100, 100), 0);
    EXPECT_EQ(events_, (Events{"top:began", "bottom:began", "bottom:ended", "top:ended"}));
}

class ScrollTakeOverTest : public WidgetTouchTest {
protected:
    void SetUp() override {
        WidgetTouchTest::SetUp();
        view_ = ScrollView::create();
        view_->setName("view");
        view_->setContentSize(Size(200, 200));
        // Content of 600 in a view of 200 lets the inner y run from -400 (top showing) to 0
        // (bottom showing).
        view_->setInnerContainerSize(Size(200, 600));
        scene_->addChild(view_);
        // The content starts top-aligned (inner y = -400), so the button shows at y 100.
        button_ = addButton(view_, "b", Vec2(100, 500), Size(100, 50));
    }
    ScrollView *view_ = nullptr;
    Button *button_ = nullptr;
};

TEST_F(ScrollTakeOverTest, DragBeyondTheThresholdScrollsAndCancelsTheChild) {
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -400));
    EXPECT_EQ(button_->getParent(), view_->getInnerContainer());
    EXPECT_EQ(view_->getChildByName("b"), button_);
    // The view follows the finger by the full 60 points, -400 + 60 = -340. The button still hears
    // the moves, but its touch closes with canceled.
    harness_.drag(Vec2(100, 100), Vec2(100, 160), 3);
    EXPECT_EQ(events_, (Events{"b:began", "b:moved", "b:moved", "b:moved", "b:canceled"}));
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -340));
    EXPECT_FALSE(view_->isScrolling());
}

TEST_F(ScrollTakeOverTest, ChildThatLetsTheFingerThroughScrollsTheViewOnce) {
    button_->setSwallowTouches(false);
    harness_.drag(Vec2(100, 100), Vec2(100, 160), 3);
    // The finger can reach the view both through the child and directly. Its 60 points must count
    // once; counted twice, the position would be -280.
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -340));
    EXPECT_EQ(events_.back(), "b:canceled");
}

TEST_F(ScrollTakeOverTest, SmallMovesLeaveTheTouchToTheChild) {
    harness_.drag(Vec2(100, 100), Vec2(100, 108), 2);
    EXPECT_EQ(events_, (Events{"b:began", "b:moved", "b:moved", "b:ended"}));
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -400));
}

TEST_F(ScrollTakeOverTest, ChildThatDoesNotPropagateKeepsItsTouch) {
    button_->setPropagateTouchEvents(false);
    harness_.drag(Vec2(100, 80), Vec2(100, 120), 2);
    EXPECT_EQ(events_, (Events{"b:began", "b:moved", "b:moved", "b:ended"}));
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -400));
}

TEST_F(ScrollTakeOverTest, DragOnTheViewItselfScrollsWithinBounds) {
    // x 20 is left of the button (50..150), so the view takes the drag itself: -400 + 45 = -355.
    // The second drag asks for 780 points more and is held at 0.
    harness_.drag(Vec2(20, 20), Vec2(20, 65), 3);
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -355));
    harness_.drag(Vec2(20, 20), Vec2(20, 800), 4);  // far past the bottom edge
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_TRUE(events_.empty());
}

TEST_F(WidgetTouchTest, WidgetMayRemoveItselfFromItsOwnEndedCallback) {
    Button *button = addButton(scene_, "b", Vec2(100, 100), Size(100, 100));
    button->addTouchEventListener([button](Ref *, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) button->removeFromParent();
    });
    // The button leaves the tree while its own event is still being delivered, so it has to stay
    // alive until the dispatch returns.
    harness_.tap(Vec2(100, 100));
    harness_.step();
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // Nothing is expected after this tap; it is there to reach any listener the removed button
    // might have left behind.
    harness_.tap(Vec2(100, 100));
}

}  // namespace
