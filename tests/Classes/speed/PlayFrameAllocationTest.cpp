// The play frame on the shipped data allocates nothing once it has settled: idle, and while a care
// tool is held and dragged round the pet.
#include <gtest/gtest.h>

#include <vector>

#include "GameAudioManager.h"
#include "Implementary/Data/Static/Audio.h"
#include "Implementary/Data/Static/AudioTbl.h"
#include "Implementary/GameObject/GamePositiveObject.h"
#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Shared/Tools/Fsm.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Scene.h"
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

// The comb combing the fur knots: once each hit has happened once, the hits that follow (sound,
// animation, state switches) allocate nothing until the first knot is done (finishing a knot
// queues actions, which is not a hit).
TEST(PlayFrameAllocation, HitsOnTheKnotsAllocateNothingOnceEachKindHasHappened) {
    SamplePlayStage stage;
    ASSERT_TRUE(stage.Build()) << stage.failure();
    GameLivelyProp *comb = stage.tool(kPropComb);
    stage.PickUp(comb);
    auto done_targets = [comb] {
        size_t done = 0;
        for (const PropTargetInfo &target : comb->targets_info()) done += target.done;
        return done;
    };
    engine::RecordingAudioBackend *sounds = stage.harness().sounds();
    constexpr int kWarmFrames = 30;
    int frame = 0;
    for (; frame < kWarmFrames; ++frame) stage.MoveRound(stage.KnotsMiddle(), frame);
    const size_t screen_actions = stage.scene()->getNumberOfRunningActions();
    const size_t done_before = done_targets();
    const size_t calls_before = sounds->calls().size();
    const unsigned long long settled = allocation_counter::Count();
    unsigned long long counted = settled;
    for (; frame < 600 && done_targets() == done_before &&
           stage.scene()->getNumberOfRunningActions() <= screen_actions;
         ++frame) {
        counted = allocation_counter::Count();
        stage.MoveRound(stage.KnotsMiddle(), frame);
    }
    // The frame that queued the done logic is not counted.
    EXPECT_EQ(counted - settled, 0u);
    EXPECT_GT(frame, kWarmFrames + 10);
    size_t hit_sounds = 0;
    const std::vector<engine::AudioCall> &calls = sounds->calls();
    for (size_t i = calls_before; i < calls.size(); ++i)
        hit_sounds += calls[i].kind == engine::AudioCall::Kind::Start;
    EXPECT_GT(hit_sounds, 0u) << "the comb hit nothing before the first knot was done";
    stage.PutDown();
}

// Every hit starts a sound: once each clip has played, starting it again (remembered or not) and
// letting it end allocates nothing.
TEST(PlayFrameAllocation, HitSoundsStartAndEndWithoutAllocatingOnceEachHasPlayed) {
    SamplePlayStage stage;
    ASSERT_TRUE(stage.Build()) << stage.failure();
    std::vector<int> effects;
    for (const auto &row : AudioTbl::SharedAudioTbl()->audios()) {
        if (row.second->play_type() == Audio::kPlayEffect && row.second->file() != "null" &&
            !row.second->loop())
            effects.push_back(row.first);
    }
    ASSERT_FALSE(effects.empty());
    GameAudioManager *audio = GameAudioManager::SharedGameAudioManager();
    engine::RecordingAudioBackend *sounds = stage.harness().sounds();
    auto play_round = [&] {
        for (size_t i = 0; i < effects.size(); ++i) {
            audio->PlayEffect(effects[i], i % 2 == 0);
            stage.harness().step();
        }
        // Long enough for every clip to end.
        stage.harness().step(600);
    };
    play_round();
    const size_t warm_starts =
        sounds->countStarts(AudioTbl::SharedAudioTbl()->audio(effects[0])->GetFullFilePath());
    ASSERT_EQ(warm_starts, 1u) << "effects are switched off";
    ASSERT_TRUE(sounds->liveIds().empty()) << "a clip of unknown length never ends";

    const unsigned long long settled = allocation_counter::Count();
    play_round();
    EXPECT_EQ(allocation_counter::Count() - settled, 0u);
    EXPECT_EQ(sounds->countStarts(AudioTbl::SharedAudioTbl()->audio(effects[0])->GetFullFilePath()), 2u);
    EXPECT_TRUE(sounds->liveIds().empty());
}
