// The lifecycle operations and placement of the object base on real nodes.
#include "GameObjectFixture.h"
#include "Implementary/GameObject/GameAniObject.h"
#include "Implementary/GameObject/GameControlObject.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace gameobject_test;
using engine::Vec2;
using engine::Vec3;

namespace {

// A node away from every default: parent, position, scale, skew, 3-D rotation, z and opacity.
void Place(engine::Node *node) {
    node->setPosition(40, 50);
    // The two axes get different scales and skews, so a record that swapped them or used one for
    // both would fail the tests.
    node->setScaleX(2.0f);
    node->setScaleY(0.5f);
    node->setRotationSkewX(10.0f);
    node->setRotationSkewY(20.0f);
    node->setLocalZOrder(7);
    node->setOpacity(200);
}

}  // namespace

// Ready and Active are opposites: the first hides, stops and locks the object, the second puts the
// node back where InitObj recorded it.
TEST_F(GameObjectTest, ReadyHidesAndLocksAndActiveRestoresTheRecordedPlacement) {
    engine::Node *home = engine::Node::create();
    engine::Node *elsewhere = engine::Node::create();
    scene_->addChild(home);
    scene_->addChild(elsewhere);
    engine::ui::ImageView *image = AddImage(engine::Size(10, 10), Vec2(), home);
    // The 3-D rotation's z is the 2-D rotation, so it goes first.
    image->setRotation3D(Vec3(15, 0, 0));
    Place(image);
    GameObject *object = Keep(GameObject::Create());
    // The second argument asks for the placement to be recorded, so everything set on the image
    // before this line is what Active restores.
    object->InitObj(image, true);
    ASSERT_NE(object->holder_node(), nullptr);
    EXPECT_EQ(object->holder_node()->getParent(), image);

    // Five seconds is far longer than the test runs, so a count of zero below can come only from
    // Ready stopping the action.
    image->runAction(engine::MoveBy::create(5.0f, Vec2(100, 0)));
    object->Ready();
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(image->getOpacity(), 0);
    EXPECT_EQ(image->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(object->locked());
    EXPECT_FALSE(image->isEnabled());

    // Moved off everywhere, then activated.
    object->SetParent(elsewhere);
    image->setPosition(1, 1);
    image->setScale(3.0f);
    // Because z is 0 here, this also wipes the 2-D skews of 10 and 20, and Active has to bring
    // those back too.
    image->setRotation3D(Vec3(45, 0, 0));
    image->setLocalZOrder(0);
    object->Active();
    EXPECT_TRUE(image->isVisible());
    // SetParent moved the node but left the recorded parent alone, so the way home leads back
    // here.
    EXPECT_EQ(image->getParent(), home);
    EXPECT_EQ(image->getPosition(), Vec2(40, 50));
    EXPECT_FLOAT_EQ(image->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(image->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(image->getRotationSkewX(), 10.0f);
    EXPECT_FLOAT_EQ(image->getRotationSkewY(), 20.0f);
    EXPECT_EQ(image->getLocalZOrder(), 7);
    // The recorded opacity wins over the full opacity Active sets first.
    EXPECT_EQ(image->getOpacity(), 200);
    EXPECT_FALSE(object->locked());
    EXPECT_TRUE(image->isEnabled());
    EXPECT_TRUE(object->IsInitialPos());
    // Not part of the way home.
    EXPECT_EQ(image->getRotation3D().x, 45.0f);
    // The 3-D rotation was recorded with the rest, but it takes this separate call to bring back
    // its x of 15.
    object->GoInitialRotate3D();
    EXPECT_EQ(image->getRotation3D().x, 15.0f);
}

// Clear resets position, scale, rotation, z order and lock to their defaults, while opacity,
// parent and kind outlive it. Code that binds the same object again must not expect a blank
// record.
TEST_F(GameObjectTest, ClearForgetsTheNodeAndPlacementButKeepsOpacityParentAndKind) {
    engine::ui::ImageView *image = AddImage(engine::Size(10, 10), Vec2());
    Place(image);
    GameObject *object = Keep(GameObject::Create());
    object->set_object_type(kGameObjectProp);
    object->InitObj(image, true);
    // Locked on purpose, so the check below shows that Clear also unlocks.
    object->Lock();
    image->runAction(engine::MoveBy::create(5.0f, Vec2(100, 0)));
    object->Clear();

    EXPECT_TRUE(object->is_node_null());
    EXPECT_EQ(image->getNumberOfRunningActions(), 0u);
    // From here the expected values are the defaults: zero for position, rotation and z order, one
    // for scale.
    EXPECT_EQ(object->initial_pos(), Vec2());
    EXPECT_EQ(object->initial_scale_x(), 1.0f);
    EXPECT_EQ(object->initial_rotation_y(), 0.0f);
    EXPECT_EQ(object->initial_zorder(), 0);
    EXPECT_FALSE(object->locked());
    EXPECT_EQ(object->initial_opacity(), 200);
    EXPECT_EQ(object->initial_parent(), scene_);
    EXPECT_EQ(object->object_type(), kGameObjectProp);

    // Unbound, every operation is a quiet no-op.
    object->GoPos(Vec2(5, 5));
    // Active would otherwise send a node to its recorded place; with no node bound there is
    // nothing to show or move.
    object->Active();
    EXPECT_FALSE(object->IsInitialPos());
    EXPECT_EQ(object->GetWorldPos(), Vec2());
    EXPECT_EQ(object->GetObjAreaInWorld().size.width, 0.0f);
    // Still where Place put it: neither Clear nor the GoPos to (5, 5) touched the node.
    EXPECT_EQ(image->getPosition(), Vec2(40, 50));
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GameObjectTest, BindingWithoutRecordAndCopy2InitialKeepWhatTheyDoNotTake) {
    engine::ui::ImageView *first = AddImage(engine::Size(10, 10), Vec2());
    Place(first);
    engine::Node *other_parent = engine::Node::create();
    scene_->addChild(other_parent);
    engine::ui::ImageView *second = AddImage(engine::Size(10, 10), Vec2(7, 8), other_parent);
    // Opacity 90 and z order 3 differ from the 200 and 7 of the first image, so each later check
    // shows which image a value came from.
    second->setOpacity(90);
    second->setLocalZOrder(3);

    GameObject *object = Keep(GameObject::Create());
    object->InitObj(first, true);
    // With false the node is exchanged but the record stays, so the position is still the first
    // image's (40, 50).
    object->InitObj(second, false);
    EXPECT_EQ(object->node(), second);
    EXPECT_EQ(object->initial_pos(), Vec2(40, 50));

    GameObject *source = Keep(GameObject::Create());
    source->InitObj(second, true);
    // Bound again with a record, so that the object starts from the first image's values before
    // the copy.
    object->InitObj(first, true);
    object->Copy2Initial(source);
    // Position, z order and scale now come from the source. Opacity stays 200 and not 90, and the
    // parent stays the scene and not other_parent.
    EXPECT_EQ(object->initial_pos(), Vec2(7, 8));
    EXPECT_EQ(object->initial_zorder(), 3);
    EXPECT_EQ(object->initial_scale_x(), 1.0f);
    EXPECT_EQ(object->initial_opacity(), 200);
    EXPECT_EQ(object->initial_parent(), scene_);
}

// TurnPos locks the object at once. In a sequence the unlock and the caller's call wait for the
// end of the glide; spawned, they run beside it in the first frame.
TEST_F(GameObjectTest, TurnPosLocksForTheGlideUnlessSpawned) {
    struct Case {
        bool spawn;
        int call_frame;    // when the caller's call runs
        int unlock_frame;  // first frame after which the object is unlocked
    };
    // 0.85 s is 51 frames; the first frame starts the actions.
    const Case cases[] = {{false, 51, 51}, {true, 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spawn ? "spawn" : "sequence");
        engine::ui::ImageView *image = AddImage(engine::Size(10, 10), Vec2(0, 0));
        GameControlObject *object = Keep(GameControlObject::Create());
        object->InitObj(image, true);
        object->RegisterTouchListener();
        // Stays -1 if the call is not made, which no expected frame matches.
        int called_at = -1;
        int frame = 0;
        // The caller's call finds the object unlocked and touchable again.
        bool locked_at_call = true;
        bool touchable_at_call = false;
        // The lambda refers to locals of this loop pass, so the call has to run within the 60
        // frames stepped below.
        object->TurnPos(Vec2(100, 0), engine::CallFunc::create([&] {
                            called_at = frame;
                            locked_at_call = object->locked();
                            touchable_at_call = object->touchable();
                        }),
                        c.spawn);
        EXPECT_TRUE(object->locked());
        EXPECT_FALSE(object->touchable());
        int unlocked_at = -1;
        // Sixty frames leave room after the 51 of the glide, so a late call or unlock is seen as a
        // wrong frame number and not as a missing one.
        while (frame < 60) {
            ++frame;
            Step();
            // Read after the step, so this is the first frame at whose end the object is unlocked.
            if (unlocked_at < 0 && !object->locked()) unlocked_at = frame;
        }
        EXPECT_EQ(called_at, c.call_frame);
        EXPECT_FALSE(locked_at_call);
        EXPECT_TRUE(touchable_at_call);
        EXPECT_EQ(unlocked_at, c.unlock_frame);
        EXPECT_TRUE(object->touchable());
        // The node arrives in both cases, although the spawned call came in frame 1.
        EXPECT_EQ(image->getPosition(), Vec2(100, 0));
    }
}

TEST_F(GameObjectTest, AreasFollowTheWidgetOrArmatureSizeAndScale) {
    engine::ui::ImageView *image = AddImage(engine::Size(40, 20), Vec2(100, 100));
    // Scaled by two, the 40 x 20 widget covers 80 x 40.
    image->setScale(2.0f);
    GameObject *plain = Keep(GameObject::Create());
    plain->InitObj(image, true);
    // Centred: the lower-left corner sits half the scaled size below and left of the position.
    EXPECT_EQ(plain->GetWorldPos(), Vec2(60, 80));
    EXPECT_EQ(plain->GetWorldPosAR(), Vec2(100, 100));
    EXPECT_EQ(plain->GetObjArea().size.width, 80.0f);
    EXPECT_EQ(plain->GetObjAreaInWorld().origin, Vec2(60, 80));
    EXPECT_EQ(plain->GetObjAreaInWorld().size.height, 40.0f);
    // The flip shifts the reported origin by one scaled width: 80 in the node's own area, and 60 -
    // 80 = -20 in the world.
    image->setFlippedX(true);
    EXPECT_EQ(plain->GetObjArea().origin.x, 80.0f);
    EXPECT_EQ(plain->GetObjAreaInWorld().origin.x, -20.0f);

    engine::Armature *armature = AddArmature("tool", Vec2(200, 100));
    armature->setScale(0.5f);
    GameAniObject *animated = Keep(GameAniObject::Create());
    animated->InitAniObj(armature, true);
    EXPECT_EQ(animated->GetObjArea().size.width, 50.0f);
    // Half of 100 x 80 is 50 x 40, so around (200, 100) the corner is (200 - 25, 100 - 20).
    EXPECT_EQ(animated->GetObjAreaInWorld().origin, Vec2(175, 80));

    // A plain node has no area.
    GameObject *bare = Keep(GameObject::Create());
    bare->InitObj(engine::Node::create(), true);
    EXPECT_EQ(bare->GetObjArea().size.width, 0.0f);
}

// CopyFrom takes node, kind, recorded placement and lock from a source of its own class, and
// leaves the object as it was for another class.
TEST_F(GameObjectTest, CopyFromTakesTheWidgetStateOnlyFromItsOwnKind) {
    engine::ui::ImageView *image = AddImage(engine::Size(10, 10), Vec2(3, 4));
    image->setVisible(false);
    image->setOpacity(70);
    GameAniObject *source = Keep(GameAniObject::Create());
    source->set_object_type(kGameObjectGood);
    // The image is not an armature, so the animated object is bound through the base call.
    source->InitObj(image, true);
    source->Lock();

    GameAniObject *copy = Keep(GameAniObject::Create());
    copy->CopyFrom(source);
    EXPECT_EQ(copy->node(), image);
    EXPECT_EQ(copy->object_type(), kGameObjectGood);
    EXPECT_EQ(copy->initial_pos(), Vec2(3, 4));
    EXPECT_TRUE(copy->locked());

    // A plain object is not of the animated kind: nothing is taken.
    GameObject *plain = Keep(GameObject::Create());
    plain->InitObj(image, true);
    GameAniObject *untouched = Keep(GameAniObject::Create());
    // The source does have a node, so a null node afterwards means the copy was refused and not
    // that there was nothing to copy.
    untouched->CopyFrom(plain);
    EXPECT_TRUE(untouched->is_node_null());
}
