// The play frame on the shipped data allocates nothing once it has settled: idle, and while a care
// tool is held and dragged round the pet.
#include <gtest/gtest.h>

#include "Implementary/GameObject/GamePositiveObject.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Shared/Tools/Fsm.h"
#include "support/AllocationCounter.h"
#include "support/SamplePlayStage.h"

namespace {

constexpr int kFrames = 600;
constexpr int kSettlingFrames = 60;

TEST(PlayFrameAllocation, TheIdleRoomAllocatesNothingAfterItsFirstSecond) {
    SamplePlayStage stage;
    ASSERT_TRUE(stage.Build()) << stage.failure();
    stage.harness().step(kSettlingFrames);
    const unsigned long long settled = allocation_counter::Count();
    stage.harness().step(kFrames - kSettlingFrames);
    EXPECT_EQ(allocation_counter::Count() - settled, 0u);
}

TEST(PlayFrameAllocation, ACombDraggedRoundThePetAllocatesNothingAfterItsFirstSecond) {
    SamplePlayStage stage;
    ASSERT_TRUE(stage.Build()) << stage.failure();
    GameLivelyProp *comb = stage.tool(kPropComb);
    stage.PickUp(comb);
    unsigned long long settled = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kSettlingFrames) settled = allocation_counter::Count();
        stage.MoveRound(stage.PetMiddle(), frame);
    }
    const unsigned long long allocations = allocation_counter::Count() - settled;
    // Every move went through the touch dispatch to the comb in the hand.
    EXPECT_EQ(comb->fsm()->current_state_id(), GamePositiveObject::kStateControl);
    EXPECT_EQ(allocations, 0u);
    stage.PutDown();
}

}  // namespace
