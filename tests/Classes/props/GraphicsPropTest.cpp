// The drawing prop: where its brush point is, how a drag keeps it in its move range, and the frame
// menu's button row while it is used.
#include "Implementary/GameObject/Prop/GameGraphicsProp.h"
#include "PropWorldFixture.h"

namespace props_test {
namespace {

constexpr int kDrawingProp = 11;  // row id; type 10

class GraphicsPropTest : public PropWorld {
protected:
    GameGraphicsProp *BindDrawingProp(const engine::Vec2 &position) {
        engine::Node *holder = engine::Node::create();
        scene_->addChild(holder);
        engine::Armature *armature = engine::Armature::create("ani_shuzi");
        EXPECT_NE(armature, nullptr);
        if (!armature) return nullptr;
        armature->setPosition(position);
        holder->addChild(armature);
        // A hidden lock badge and a hidden done sign: an unlocked prop not yet used up.
        engine::ui::ImageView *lock = engine::ui::ImageView::create();
        lock->setVisible(false);
        armature->addChild(lock);
        engine::ui::ImageView *done = engine::ui::ImageView::create();
        done->setVisible(false);
        armature->addChild(done);
        auto *prop = RuntimeInfo::SharedPropCollection()->game_prop_cast<GameGraphicsProp>(
            static_cast<EGamePropType>(kDrawingProp - 1));
        EXPECT_NE(prop, nullptr);
        if (prop)
            prop->InitProp(static_cast<EGamePropType>(kDrawingProp - 1), armature, lock, done, nullptr, true);
        return prop;
    }
};

TEST_F(GraphicsPropTest, TheBrushPointSitsOnTheTriggerAndADragStaysInsideTheMoveRange) {
    WriteProps({{kDrawingProp, PropRow(kDrawingProp, "[]", kToolEvents, 0, 0, "{}", 3)}},
               {{kDrawingProp, HandlerRow(kDrawingProp, "{0,0,40,20}", "[{307,78,0}]", "{0,0,0,0,0,0}",
                                          "{100,100,300,300}")}});
    WriteMonsters({});
    Launch();
    GameGraphicsProp *prop = BindDrawingProp(engine::Vec2(200, 200));
    ASSERT_NE(prop, nullptr);
    // Armature at (200, 200) with anchor (0, 0): the Trigger's centre is (20, 10) from there.
    const engine::Vec2 point = prop->BrushPoint();
    EXPECT_FLOAT_EQ(point.x, 220.0f);
    EXPECT_FLOAT_EQ(point.y, 210.0f);

    RuntimeInfo::SharedPropCollection()->PropsGoReady(kPropSubTypeGraphics);
    RuntimeInfo::SharedPropCollection()->PropsGoActive(kPropSubTypeGraphics);
    harness_.step(2);
    // Dragged far to the left and up: the Trigger rectangle stops at the range's edges.
    const engine::Vec2 grip = Grip(prop);
    harness_.touchDown(grip);
    harness_.step();
    for (int i = 1; i <= 10; ++i) {
        harness_.touchMove(grip + engine::Vec2(-40.0f * i, 40.0f * i));
        harness_.step();
    }
    const engine::Rect area = prop->GetObjAreaInWorld();
    EXPECT_NEAR(area.getMinX(), 100.0f, 0.01f);
    EXPECT_NEAR(area.getMaxY(), 400.0f, 0.01f);
    harness_.touchUp(grip);
    harness_.step(2);
}

TEST_F(GraphicsPropTest, TheFrameMenusButtonsLeaveWhenTheTouchAnimationStartsAndComeBackAfterTheRelease) {
    WriteProps({{kDrawingProp, PropRow(kDrawingProp, "[]", kToolEvents, 0, 0, "{}", 3)}},
               {{kDrawingProp, HandlerRow(kDrawingProp, "{0,0,40,20}", "[]")}});
    WriteMonsters({});
    Launch();
    GameGraphicsProp *prop = BindDrawingProp(engine::Vec2(200, 200));
    ASSERT_NE(prop, nullptr);
    ASSERT_NE(frame_, nullptr);
    EXPECT_TRUE(frame_->btns_shown());
    prop->OnTouchEvent(engine::MovementEventType::START);
    EXPECT_FALSE(frame_->btns_shown());
    prop->OnReleaseEvent(engine::MovementEventType::LOOP_COMPLETE);
    EXPECT_FALSE(frame_->btns_shown());
    prop->OnReleaseEvent(engine::MovementEventType::COMPLETE);
    EXPECT_TRUE(frame_->btns_shown());
}

}  // namespace
}  // namespace props_test
