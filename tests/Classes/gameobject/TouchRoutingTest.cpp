// Touches reaching game objects through their listeners: widgets, bones and skeleton slots.
#include <string>
#include <vector>

#include "GameObjectFixture.h"
#include "Implementary/GameObject/GameControlObject.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

using namespace gameobject_test;
using engine::Vec2;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {

const char *kTypeNames[] = {"began", "moved", "ended", "cancelled"};

// Two overlapping boxes: slot "a_front" ([-20, 20] around (0, 0)) and "b_back" ([0, 40] x [-20, 20]).
const char *kSkeletonJson = R"({ "format": "skeleton", "size": [100, 100],
  "bones": [ { "name": "root" } ],
  "slots": [ { "name": "b_back", "bone": "root", "attachment": "b_back" },
             { "name": "a_front", "bone": "root", "attachment": "a_front" } ],
  "skins": { "default": {
      "a_front": { "a_front": { "type": "boundingbox", "vertices": [-20, -20, 20, -20, 20, 20, -20, 20] } },
      "b_back": { "b_back": { "type": "boundingbox", "vertices": [0, -20, 40, -20, 40, 20, 0, 20] } } } },
  "animations": { "idle": { "duration": 1.0 } } })";
const char *kAtlasJson = R"({ "format": "atlas", "pages": [], "regions": [] })";

class TouchRoutingTest : public GameObjectTest {
protected:
    // A callback that notes "<name> <phase>" and answers `drag`.
    AniObjTouchCallback Recorder(const std::string &name, bool drag = true) {
        return [this, name, drag](engine::Node *, TouchType type, engine::Touch *) {
            seen_.push_back(name + " " + kTypeNames[static_cast<int>(type)]);
            return drag;
        };
    }

    GameControlObject *TouchableImage(const engine::Vec2 &position, const std::string &name,
                                      int z_order = 0) {
        GameControlObject *object = Keep(GameControlObject::Create());
        object->InitObj(AddImage(engine::Size(100, 100), position, nullptr, z_order), true);
        object->AddWidgetTouchListener(Recorder(name));
        return object;
    }

    std::vector<std::string> Take() {
        std::vector<std::string> seen;
        seen.swap(seen_);
        return seen;
    }

    std::vector<std::string> seen_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TouchRoutingTest, DraggedWidgetFollowsTheFingerByItsGrabOffset) {
    GameControlObject *object = TouchableImage(Vec2(200, 200), "w");
    harness_.touchDown(Vec2(230, 210));
    EXPECT_TRUE(object->touching());
    EXPECT_EQ(object->touch_offset(), Vec2(30, 10));
    EXPECT_EQ(object->node()->getPosition(), Vec2(200, 200));
    harness_.touchMove(Vec2(330, 260));
    EXPECT_EQ(object->node()->getPosition(), Vec2(300, 250));
    harness_.touchUp(Vec2(330, 260));
    EXPECT_FALSE(object->touching());
    EXPECT_EQ(Take(), (Lines{"w began", "w moved", "w ended"}));

    // A callback that answers false leaves the node where it is.
    object->AddWidgetTouchListener(Recorder("still", false));
    harness_.drag(Vec2(300, 250), Vec2(350, 250), 2);
    EXPECT_EQ(object->node()->getPosition(), Vec2(300, 250));
    // The standard callback reaches the user-touch operations, which answer true.
    object->RegisterTouchListener();
    harness_.drag(Vec2(300, 250), Vec2(310, 240), 2);
    EXPECT_EQ(object->node()->getPosition(), Vec2(310, 240));
    // One listener per widget: each registration replaced the one before.
    EXPECT_EQ(engine::Director::getInstance()->getEventDispatcher()->getListenerCount(), 1u);
}

// The grabbed point stays under the finger: no jump on touch-down, whatever the anchor and the
// parent's scale, and the node follows the finger's motion in the parent's units.
TEST_F(TouchRoutingTest, AGrabbedObjectStaysUnderTheFingerInAScaledParent) {
    engine::Node *half = engine::Node::create();
    half->setScale(0.5f);
    half->setPosition(100, 100);
    scene_->addChild(half);
    GameControlObject *object = Keep(GameControlObject::Create());
    // At world (200, 200): its parent's (200, 200) scaled by 0.5 from (100, 100).
    object->InitObj(AddImage(engine::Size(200, 160), Vec2(200, 200), half), true);
    object->RegisterTouchListener();

    harness_.touchDown(Vec2(240, 210));  // 40 points right of the centre on screen
    EXPECT_EQ(object->touch_offset(), Vec2(80, 20));
    harness_.touchMove(Vec2(240, 210));
    EXPECT_EQ(object->node()->getPosition(), Vec2(200, 200)) << "no finger motion, no move";
    harness_.touchMove(Vec2(260, 200));
    EXPECT_EQ(object->node()->getPosition(), Vec2(240, 180));
    EXPECT_EQ(object->node()->convertToWorldSpaceAR(Vec2()), Vec2(220, 190));
    harness_.touchUp(Vec2(260, 200));
}

TEST_F(TouchRoutingTest, OnlyTheFirstFingerReachesAnObject) {
    GameControlObject *object = TouchableImage(Vec2(200, 200), "w");
    harness_.touchDown(Vec2(200, 200), 1);
    harness_.touchUp(Vec2(200, 200), 1);
    EXPECT_TRUE(Take().empty());
    harness_.touchDown(Vec2(200, 200), 0);
    harness_.touchDown(Vec2(210, 200), 1);
    harness_.touchMove(Vec2(250, 250), 1);
    harness_.touchUp(Vec2(250, 250), 1);
    EXPECT_TRUE(object->touching());
    harness_.touchUp(Vec2(200, 200), 0);
    EXPECT_EQ(Take(), (Lines{"w began", "w ended"}));
}

TEST_F(TouchRoutingTest, TheTopmostOfTwoOverlappingObjectsTakesAndSwallowsTheTouch) {
    GameControlObject *below = TouchableImage(Vec2(200, 200), "below", 1);
    GameControlObject *above = TouchableImage(Vec2(250, 200), "above", 2);
    harness_.tap(Vec2(230, 200));
    EXPECT_EQ(Take(), (Lines{"above began", "above ended"}));
    // Outside the top one, the one below gets it.
    harness_.tap(Vec2(160, 200));
    EXPECT_EQ(Take(), (Lines{"below began", "below ended"}));
    // A locked object lets the touch through.
    above->Lock();
    harness_.tap(Vec2(230, 200));
    EXPECT_EQ(Take(), (Lines{"below began", "below ended"}));
    above->UnLock();
    // So does one under a hidden ancestor.
    engine::Node *hidden = engine::Node::create();
    hidden->setVisible(false);
    scene_->addChild(hidden, 3);
    above->SetParent(hidden);
    harness_.tap(Vec2(230, 200));
    EXPECT_EQ(Take(), (Lines{"below began", "below ended"}));
    below->Clear();
    harness_.tap(Vec2(230, 200));
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchRoutingTest, LockingMidTouchEndsThatTouchForTheObject) {
    GameControlObject *object = TouchableImage(Vec2(200, 200), "w");
    harness_.touchDown(Vec2(200, 200));
    object->Lock();
    object->UnLock();
    harness_.touchMove(Vec2(220, 200));
    harness_.touchUp(Vec2(220, 200));
    EXPECT_EQ(Take(), (Lines{"w began"}));
    EXPECT_EQ(object->node()->getPosition(), Vec2(200, 200));

    // During a glide the object is locked; once there, it takes touches again.
    object->TurnPos(Vec2(300, 200), nullptr, false);
    harness_.tap(Vec2(200, 200));
    EXPECT_TRUE(Take().empty());
    harness_.advance(1.0);
    harness_.tap(Vec2(300, 200));
    EXPECT_EQ(Take(), (Lines{"w began", "w ended"}));
}

TEST_F(TouchRoutingTest, AWidgetTouchEndingOutsideStillEndsWhileHighlighted) {
    GameControlObject *object = TouchableImage(Vec2(200, 200), "w");
    object->set_touchable_istrue(false);
    harness_.touchDown(Vec2(200, 200));
    EXPECT_TRUE(object->widget_node()->isHighlighted());
    harness_.touchMove(Vec2(500, 500));
    harness_.touchUp(Vec2(500, 500));
    EXPECT_EQ(Take(), (Lines{"w began", "w moved", "w ended"}));
    EXPECT_FALSE(object->widget_node()->isHighlighted());
    // Drag not allowed: the node stayed.
    EXPECT_EQ(object->node()->getPosition(), Vec2(200, 200));
}

TEST_F(TouchRoutingTest, ABoneTouchThatEndsOutsideItsSpriteIsCancelled) {
    engine::Armature *armature = AddArmature("tool", Vec2(200, 200));
    GameControlObject *object = Keep(GameControlObject::Create());
    object->InitAniObj(armature, true);
    // Bones showing a sprite or nothing take a listener, nested armatures do not; a missing bone is logged.
    object->AddBoneTouchListener("tip", Recorder("tip"));
    object->AddBoneTouchListener("empty", Recorder("empty"));
    object->AddBoneTouchListener("nested", Recorder("nested"));
    object->AddBoneTouchListener("nope", Recorder("nope"));
    EXPECT_EQ(object->bone_skin_touch_infos().size(), 2u);
    EXPECT_EQ(GameLines("GameControlObject function:AddBoneTouchListener").size(), 1u);

    // The tip (20 x 20) sits 40 to the right of the armature's anchor.
    harness_.touchDown(Vec2(245, 205));
    EXPECT_EQ(Take(), (Lines{"tip began"}));
    // The offset is taken against the armature's position, in its parent's space.
    EXPECT_EQ(object->touch_offset(), Vec2(45, 5));
    harness_.touchMove(Vec2(245, 205));
    EXPECT_EQ(armature->getPosition(), Vec2(200, 200)) << "no finger motion, no move";
    harness_.touchMove(Vec2(246, 205));
    EXPECT_EQ(armature->getPosition(), Vec2(201, 200));
    harness_.touchUp(Vec2(400, 400));
    EXPECT_EQ(Take(), (Lines{"tip moved", "tip moved", "tip cancelled"}));
    EXPECT_FALSE(object->touching());

    // Outside every registered bone the touch is not taken.
    harness_.tap(Vec2(160, 170));
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchRoutingTest, TargetsTouchedOnABoneUseTheirOwnWorldArea) {
    engine::Armature *armature = AddArmature("tool", Vec2(200, 200));
    GameControlObject *object = Keep(GameControlObject::Create());
    object->set_object_type(kGameObjectGood);
    object->InitAniObj(armature, true);
    object->AddBoneTouchListener("body", Recorder("body", false));
    // The armature's whole 100 x 80 box, not just the bone sprite: the edge is inside.
    harness_.touchDown(Vec2(150, 160));
    harness_.touchUp(Vec2(150, 160));
    EXPECT_EQ(Take(), (Lines{"body began", "body ended"}));
}

TEST_F(TouchRoutingTest, SlotsAreTestedInNameOrderAndASlotTouchEndingOutsideIsCancelled) {
    files_.Write("pet/box.json", kSkeletonJson);
    files_.Write("pet/box.atlas", kAtlasJson);
    engine::SkeletonAnimation *skeleton =
        engine::SkeletonDataCache::getInstance()->createAnimation("pet/box.json", "pet/box.atlas");
    ASSERT_NE(skeleton, nullptr);
    skeleton->setPosition(300, 300);
    scene_->addChild(skeleton);
    GameControlObject *object = Keep(GameControlObject::Create());
    object->InitSpineObj(skeleton, true);
    object->AddSlotTouchListener("b_back", Recorder("b_back", false));
    object->AddSlotTouchListener("a_front", Recorder("a_front", false));
    // Registering a slot again replaces its listener.
    object->AddSlotTouchListener("a_front", Recorder("a_front", false));
    EXPECT_EQ(engine::Director::getInstance()->getEventDispatcher()->getListenerCount(), 2u);

    // Inside both boxes: the name that sorts first wins.
    harness_.touchDown(Vec2(310, 300));
    EXPECT_EQ(object->touch_slot_name(), "a_front");
    harness_.touchUp(Vec2(335, 300));
    harness_.tap(Vec2(335, 300));
    EXPECT_EQ(Take(), (Lines{"a_front began", "a_front cancelled", "b_back began", "b_back ended"}));
    harness_.tap(Vec2(200, 200));
    EXPECT_TRUE(Take().empty());
}

// A copy shows the source's node but takes none of its listeners: touches still reach the source,
// and clearing the copy leaves the source's listener registered.
TEST_F(TouchRoutingTest, ACopyTakesNoListenersAndClearingItLeavesTheSourceWorking) {
    engine::Armature *armature = AddArmature("tool", Vec2(200, 200));
    GameControlObject *source = Keep(GameControlObject::Create());
    source->InitAniObj(armature, true);
    source->AddBoneTouchListener("tip", Recorder("tip", false));
    engine::EventListenerTouchOneByOne *listener = source->bone_skin_touch_infos().at("tip").listener;
    ASSERT_NE(listener, nullptr);
    GameControlObject *copy = Keep(GameControlObject::Create());
    copy->CopyFrom(source);
    EXPECT_TRUE(copy->touchable());
    EXPECT_EQ(copy->node(), source->node());
    EXPECT_TRUE(copy->bone_skin_touch_infos().empty());

    copy->Clear();
    engine::EventDispatcher *dispatcher = engine::Director::getInstance()->getEventDispatcher();
    EXPECT_TRUE(dispatcher->hasEventListener(listener));
    harness_.tap(Vec2(240, 200));
    EXPECT_EQ(Take(), (Lines{"tip began", "tip ended"}));
    EXPECT_FALSE(copy->touching());

    // The removed record forgets its listener; the name and its callback stay.
    source->RemoveBoneSkinTouchInfo("tip");
    source->RemoveBoneSkinTouchInfo("tip");
    EXPECT_EQ(source->bone_skin_touch_infos().at("tip").listener, nullptr);
    EXPECT_TRUE(static_cast<bool>(source->GetBoneSkinTouchInfo("tip").callback));
    EXPECT_FALSE(dispatcher->hasEventListener(listener));
    harness_.tap(Vec2(240, 200));
    EXPECT_TRUE(Take().empty());
    source->Clear();
    EXPECT_TRUE(source->bone_skin_touch_infos().empty());
}
