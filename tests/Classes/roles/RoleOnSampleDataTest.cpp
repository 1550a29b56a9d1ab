// The shipped pet: the room stage built from its layout puts pet 0's skeleton under "Node_role",
// looping its idle animation, and each of its six touch areas answers where it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/ViewManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonBounds.h"
#include "engine/core/Director.h"
#include "support/SampleLaunchFixture.h"

namespace {

class RoleOnSampleDataTest : public SampleLaunchFixture {};

TEST_F(RoleOnSampleDataTest, TheRoomStageBindsThePetUnderItsRoleNodeAndEachAreaAnswers) {
    ASSERT_TRUE(LaunchSampleData()) << ConfigManager::SharedConfigManager()->failure();
    GameScreen *screen = GameScreen::Create(5);
    engine::Director::getInstance()->runWithScene(screen);
    harness_.step(1);
    GameRole *pet = RuntimeInfo::SharedRoleCollection()->game_roles().at(0);
    // The pet selection's choice.
    pet->InitRole(kGameRole0);
    // Set before the stage is built, because building it is what binds the chosen pet under the
    // role node.
    RuntimeInfo::SharedRoleCollection()->cur_game_role_ = pet;
    View *stage = ViewManager::SharedLayoutManager()->AddLayout(kViewGameContent);
    ASSERT_NE(stage, nullptr);
    screen->addChild(stage->ui());
    harness_.step(2);

    engine::SkeletonAnimation *skeleton = pet->spine_ani();
    // Fatal checks guard each pointer the later lines dereference, so a missing skeleton ends the
    // test here instead of crashing it.
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->getParent(), nullptr);
    EXPECT_EQ(skeleton->getParent()->getName(), "Node_role");
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_TRUE(skeleton->getCurrent(0)->getLoop());

    engine::SkeletonBounds bounds;
    // Takes the polygons of the current pose; no frame is stepped after this, so the pose stays
    // the same for all the queries below.
    bounds.update(skeleton);
    for (int area = 0; area < GameRole::kAreaCount; ++area) {
        SCOPED_TRACE(area);
        const std::string slot = pet->GetSlotName(area);
        // The slot's name serves as the attachment's name too, so the skeleton data must name each
        // touch box after its slot.
        engine::SkeletonAttachment *box = skeleton->getAttachment(slot, slot);
        ASSERT_NE(box, nullptr) << slot;
        const std::vector<engine::Vec2> *polygon = bounds.getPolygon(box);
        ASSERT_NE(polygon, nullptr);
        // The average of the corners: (0,0), (4,0), (4,2), (0,2) sum to (8,4), and times 1/4 give
        // (2,1). It is sure to lie inside only when the polygon is convex.
        engine::Vec2 middle;
        for (const engine::Vec2 &point : *polygon) middle += point;
        middle = middle * (1.0f / static_cast<float>(polygon->size()));
        // The polygon is in the skeleton's own space, while the pet is asked with a world point.
        // An area whose middle is answered by an overlapping one fails here.
        EXPECT_EQ(pet->SelectBoundingBox(skeleton->convertToWorldSpace(middle)), area);
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

}  // namespace
