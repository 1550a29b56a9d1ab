// Skeletons through the skeleton tools: creation by table id, the cache shared per file pair,
// listeners kept or replaced, the timing of the cross-fade queues, slot skins and slot geometry.
#include <string>
#include <vector>

#include "AnimToolsFixture.h"
#include "Implementary/Screen/SpineTools.h"
#include "Shared/Tools/SpineCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace animtools_test {
namespace {

using Strings = std::vector<std::string>;
// This pair is the key of the cache entry, and it has to name the same files as table row 10,
// because the tests look up through it what AddPet loaded.
const char *kJson = "spine/pet.json";
const char *kAtlas = "spine/pet.atlas";

class SpineToolsTest : public AnimToolsTest {
protected:
    // With the anchor in its middle, the parent at (300, 200) has its origin at (300 - 100, 200 -
    // 50) = (200, 150), from which the world positions in the geometry test are worked out.
    SpineToolsTest() {
        parent_ = engine::Node::create();
        parent_->setContentSize(engine::Size(200, 100));
        parent_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        parent_->setPosition(300, 200);
        parent_->setLocalZOrder(4);
        scene_->addChild(parent_);
    }

    static SpineTools *tools() { return SpineTools::SharedSpineTools(); }
    static SpineCache *cache() { return SpineCache::SharedSpineCache(); }

    // The pet (row 10) from the cache under the parent at (30, 40), hidden and not playing.
    engine::SkeletonAnimation *AddPet() {
        engine::SkeletonAnimation *pet = tools()->AddAnimation(10, parent_, engine::Vec2(30, 40), true);
        // Only records the failure and hands the null on; tests that follow the pointer check it
        // again where they need to.
        EXPECT_NE(pet, nullptr);
        return pet;
    }

    // Listeners that note "<frame> <label> <what>".
    SpineTrackCallback OnStart(const std::string &label) {
        // The label is captured by value, because the listener is called long after the reference
        // passed in has gone. The track number is dropped, as the tests look only at track 0.
        return [this, label](int) { Note(label + " start"); };
    }
    SpineTrackCallback OnEnd(const std::string &label) {
        return [this, label](int) { Note(label + " end"); };
    }
    SpineLoopCallback OnComplete(const std::string &label) {
        // The loop count is noted too, so "complete 1" tells the first finished pass from later
        // ones.
        return [this, label](int, int loops) { Note(label + " complete " + std::to_string(loops)); };
    }
    SpineEventCallback OnEvent(const std::string &label) {
        // Only the event's name is copied into the note; the event itself is not kept beyond the
        // call.
        return [this, label](int, const engine::SkeletonEvent &event) { Note(label + " " + event.name); };
    }

    engine::Node *parent_ = nullptr;
};

TEST_F(SpineToolsTest, SkeletonRowsMakeHiddenNodesAtTheParentsAnchorAndOtherRowsMakeNone) {
    engine::SkeletonAnimation *pet = tools()->AddAnimation(10, parent_, engine::Vec2(), true);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getPosition(), engine::Vec2(100, 50));
    EXPECT_EQ(pet->getTag(), 10);
    EXPECT_EQ(pet->getLocalZOrder(), 4);
    EXPECT_FALSE(pet->isVisible());
    EXPECT_EQ(pet->getCurrent(0), nullptr);
    // A skeleton follows the same placement rule as an armature: only a position of zero in both
    // coordinates means the parent's anchor.
    EXPECT_EQ(tools()->AddAnimation(11, parent_, engine::Vec2(0, 1), false)->getPosition(),
              engine::Vec2(0, 1));

    // A row of the other kind answers null quietly, whereas a missing row or a null parent is
    // logged. The count is therefore 0 here and 3 after the next three calls.
    EXPECT_EQ(tools()->AddAnimation(1, parent_, engine::Vec2(), true), nullptr) << "an armature row";
    EXPECT_EQ(FailedChecks(), 0u);
    EXPECT_EQ(tools()->AddAnimation(77, parent_, engine::Vec2(), true), nullptr);
    EXPECT_EQ(tools()->AddAnimationAndPlay(77, parent_, engine::Vec2(), true), nullptr);
    EXPECT_EQ(tools()->AddAnimation(10, nullptr, engine::Vec2(), true), nullptr);
    EXPECT_EQ(FailedChecks(), 3u);
    // The nodes of rows 10 and 11 only; the failed calls added nothing.
    EXPECT_EQ(parent_->getChildrenCount(), 2u);

    engine::SkeletonAnimation *playing = tools()->AddAnimationAndPlay(12, parent_, engine::Vec2(), true);
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->isVisible());
    ASSERT_NE(playing->getCurrent(0), nullptr);
    EXPECT_EQ(playing->getCurrent(0)->getAnimationName(), "chuxian");
    // AddAnimationAndPlay plays in a loop, although the same animation is played once in the queue
    // tests.
    EXPECT_TRUE(playing->getCurrent(0)->getLoop());
}

TEST_F(SpineToolsTest, TheCacheLoadsEachFilePairOnceAndSharesItsData) {
    // The second atlas has the same content under another name, so only its path can make the
    // cache treat it as a different entry.
    files_.Write("spine/pet2.atlas", kAtlasFile);
    engine::SkeletonAnimation *first = AddPet();
    engine::SkeletonAnimation *second = AddPet();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
    EXPECT_EQ(cache()->data_count(), 1u);
    ASSERT_NE(cache()->GetData(kJson, kAtlas), nullptr);
    EXPECT_EQ(cache()->GetData(kJson, kAtlas)->skeleton_data, first->getSkeletonData());
    // The data counts the nodes that use it. A node of its own kind, loaded without the cache
    // further down, neither shares this data nor adds an entry.
    EXPECT_EQ(first->getSkeletonData()->getNodeCount(), 2);

    engine::SkeletonAnimation *other_atlas =
        tools()->AddAnimation(kJson, "spine/pet2.atlas", parent_, 0, engine::Vec2(), true);
    ASSERT_NE(other_atlas, nullptr);
    EXPECT_NE(other_atlas->getSkeletonData(), first->getSkeletonData());
    EXPECT_EQ(cache()->data_count(), 2u) << "same JSON, another atlas: another entry";

    engine::SkeletonAnimation *own = tools()->AddAnimation(10, parent_, engine::Vec2(), false);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->getSkeletonData(), first->getSkeletonData());
    EXPECT_EQ(cache()->data_count(), 2u) << "without the cache a node loads data of its own";
}

TEST_F(SpineToolsTest, CachedDataIsRemovedOnlyOnceNoNodeUsesIt) {
    engine::SkeletonAnimation *pet = AddPet();
    ASSERT_NE(pet, nullptr);
    // Refused while a node still draws from the data, and logged as a failed check; the entry
    // stays usable.
    EXPECT_FALSE(cache()->RemoveData(kJson, kAtlas));
    EXPECT_EQ(FailedChecks(), 1u);
    EXPECT_TRUE(cache()->IsPreLoad(kJson, kAtlas));

    pet->removeFromParent();
    // Leaving the parent may not be enough to destroy the node, as the autorelease pool can hold
    // it until the frame ends. The step drains the pool, and pet must not be used after it.
    Step();
    EXPECT_TRUE(cache()->RemoveData(kJson, kAtlas));
    EXPECT_FALSE(cache()->IsPreLoad(kJson, kAtlas));
    EXPECT_FALSE(cache()->RemoveData(kJson, kAtlas)) << "nothing left to remove";
    EXPECT_NE(AddPet(), nullptr) << "the pair loads again on next use";
}

TEST_F(SpineToolsTest, FilesThatDoNotLoadCacheNothing) {
    // The JSON breaks off inside an array, so the file is found but cannot be parsed. The next
    // case has a good JSON and a missing atlas instead.
    files_.Write("spine/broken.json", R"({ "format": "skeleton", "bones": [ )");
    EXPECT_EQ(cache()->AddSpineAni("spine/broken.json", kAtlas), nullptr);
    EXPECT_EQ(cache()->AddSpineAni(kJson, "spine/none.atlas"), nullptr);
    // The path without the cache has to fail in the same way: null, one log entry and no node
    // under the parent.
    EXPECT_EQ(tools()->AddAnimation("spine/broken.json", kAtlas, parent_, 0, engine::Vec2(), false), nullptr);
    EXPECT_EQ(cache()->data_count(), 0u);
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
    EXPECT_EQ(FailedChecks(), 3u);
}

TEST_F(SpineToolsTest, EmptyListenersKeepTheEarlierOnesAndStopSilencesThemAll) {
    engine::SkeletonAnimation *pet = AddPet();
    // Idle lasts 2 s with its sound at 0.5 s, hence frames 120 and 30. The start is noted on frame
    // 0 because the listener is called within PlayAnimation itself.
    ASSERT_TRUE(
        tools()->PlayAnimation(pet, 10, OnStart("1"), OnEnd("1"), OnComplete("1"), OnEvent("1"), true));
    EXPECT_TRUE(pet->isVisible());
    Step(120);
    EXPECT_EQ(events_, (Strings{"0 1 start", "30 1 sound", "120 1 complete 1"}));

    events_.clear();
    // Only the end listener is replaced, and it already hears the end of the idle entry that this
    // call displaces, before the new entry starts. The start and complete listeners are still
    // those labelled 1. Stand lasts 1 s, so its first pass is complete at 120 + 60 = 180.
    ASSERT_TRUE(tools()->PlayAnimation(pet, "stand", nullptr, OnEnd("2"), nullptr, nullptr, true));
    Step(60);
    EXPECT_EQ(events_, (Strings{"120 2 end", "120 1 start", "180 1 complete 1"}));

    events_.clear();
    // The order inside the call matters: the track is cleared while the listeners are still set,
    // so the end is heard, and only then are they dropped.
    tools()->StopAnimation(pet);
    EXPECT_EQ(events_, (Strings{"180 2 end"})) << "clearing the track ends its entry";
    EXPECT_EQ(pet->getCurrent(0), nullptr);
    // Chuxian has an event at 0.25 s and ends at 0.5 s, so 60 frames would surely bring a note if
    // a listener had survived the stop.
    ASSERT_TRUE(tools()->PlayAnimation(pet, "chuxian", nullptr, nullptr, nullptr, nullptr, false));
    Step(60);
    EXPECT_EQ(events_, (Strings{"180 2 end"})) << "no listener after a stop";
}

TEST_F(SpineToolsTest, PausedSkeletonStandsStill) {
    engine::SkeletonAnimation *pet = AddPet();
    ASSERT_TRUE(tools()->PlayAnimation(pet, "idle", nullptr, nullptr, nullptr, OnEvent("e"), true));
    Step(10);
    tools()->PauseAnimation(pet);
    Step(60);
    EXPECT_TRUE(events_.empty());
    tools()->ResumeAnimation(pet);
    // Ten frames before the pause and 20 after it make the 30 that lead to the sound at 0.5 s. The
    // counter also ran through the 60 paused frames and so reads 90.
    Step(20);
    EXPECT_EQ(events_, (Strings{"90 e sound"}));
}

TEST_F(SpineToolsTest, MixQueueStartsTheSecondAnimationAfterTheDelayWithListenersOnItAlone) {
    struct Case {
        float delay;
        int b_starts;  // frame
        Strings expected;
    };
    // b is chuxian (0.5 s, its "pop" at 0.25 s); idle's own "sound" at 0.5 s is not b's. Without a
    // delay b follows the end of idle's 2 s pass.
    const Case cases[] = {
        {1.0f, 60, {"60 b start", "75 b pop", "90 b complete 1"}},
        {0.0f, 120, {"120 b start", "135 b pop", "150 b complete 1"}},
    };
    for (const Case &c : cases) {
        engine::SkeletonAnimation *pet = AddPet();
        events_.clear();
        // Each case has a pet of its own, but the list and the counter belong to the fixture and
        // have to be reset for the expected frames to hold.
        frame_ = 0;
        ASSERT_TRUE(tools()->PlayMixAnimation(pet, 10, 12, true, c.delay, false, OnStart("b"), OnEnd("b"),
                                              OnComplete("b"), OnEvent("b")));
        EXPECT_TRUE(pet->isVisible());
        engine::SkeletonTrackEntry *a = pet->getCurrent(0);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->getLoop());
        // Goes to the last frame before the switch, where the first entry must still be current,
        // so that a start one frame early is caught as well as a late one.
        Step(c.b_starts - 1);
        ASSERT_EQ(pet->getCurrent(0), a) << "delay " << c.delay;
        Step();
        ASSERT_NE(pet->getCurrent(0), a) << "delay " << c.delay;
        EXPECT_EQ(pet->getCurrent(0)->getAnimationName(), "chuxian");
        EXPECT_FLOAT_EQ(pet->getCurrent(0)->getMixDuration(), 0.3f) << "0.15 x the 2 s of idle";
        // The outgoing entry stays linked while the two are blended. With 0.3 s, or 18 frames, it
        // ends within the steps below, and no "b end" may be noted for it.
        EXPECT_EQ(pet->getCurrent(0)->getMixingFrom(), a);
        Step(60);
        EXPECT_EQ(events_, c.expected) << "delay " << c.delay;
    }
}

TEST_F(SpineToolsTest, ThreeStepQueueMixesByTheOutgoingDurationsAndReportsTheLastStep) {
    engine::SkeletonAnimation *pet = AddPet();
    // The delays are 60 and 30 frames, so stand starts at 60 and chuxian at 90, each cutting off a
    // looping animation in the middle of its pass or at its start.
    ASSERT_TRUE(tools()->PlayMix3Animation(pet, "idle", "stand", "chuxian", true, true, 1.0f, 0.5f,
                                           OnStart("c"), OnEnd("c"), OnComplete("c"), OnEvent("c")));
    Step(60);
    EXPECT_EQ(pet->getCurrent(0)->getAnimationName(), "stand");
    EXPECT_TRUE(pet->getCurrent(0)->getLoop());
    // Here the mix is 0.2 of the outgoing duration: 0.4 s after the 2 s idle, and 0.2 s after the
    // 1 s stand. The two-step queue uses 0.15.
    EXPECT_FLOAT_EQ(pet->getCurrent(0)->getMixDuration(), 0.4f);
    Step(30);
    EXPECT_EQ(pet->getCurrent(0)->getAnimationName(), "chuxian");
    EXPECT_FALSE(pet->getCurrent(0)->getLoop());
    EXPECT_FLOAT_EQ(pet->getCurrent(0)->getMixDuration(), 0.2f);
    Step(60);
    // The listeners sit on the third entry alone, so the sound of idle at frame 30 is not
    // reported.
    EXPECT_EQ(events_, (Strings{"90 c start", "105 c pop", "120 c complete 1"}));
}

TEST_F(SpineToolsTest, ThreeStepQueueWithPlainCallbacksRunsEachAtTheEndOfItsOwnPasses) {
    engine::SkeletonAnimation *pet = AddPet();
    ASSERT_TRUE(tools()->PlayMix3Animation(
        pet, 10, 11, 12, false, false, 0.0f, 0.0f, [this]() { Note("a"); }, [this]() { Note("b"); },
        [this]() { Note("c"); }, OnEvent("c")));
    // With no delay each step waits for the end of the pass before it: 120, then 120 + 60 = 180,
    // then 180 + 30 = 210. The event listener again hears only the last step, whose pop comes 15
    // frames after 180.
    Step(240);
    EXPECT_EQ(events_, (Strings{"120 a", "180 b", "195 c pop", "210 c"}));
}

TEST_F(SpineToolsTest, MixBackReportsOnlyTheFinalPassOfTheFirstAnimation) {
    engine::SkeletonAnimation *pet = AddPet();
    ASSERT_TRUE(tools()->PlayMixBackAnimation(pet, "idle", "stand", true, true, 0.5f, OnStart("last"),
                                              OnEnd("last"), OnComplete("last"), OnEvent("last")));
    // The delay of 0.5 s brings in stand at frame 30. The way back has no delay of its own and
    // waits for the full pass of stand, so idle returns at 30 + 60 = 90.
    Step(30);
    EXPECT_EQ(pet->getCurrent(0)->getAnimationName(), "stand");
    // Both mixes are 0.15 of the outgoing duration: 0.3 s out of idle and 0.15 s out of stand.
    EXPECT_FLOAT_EQ(pet->getCurrent(0)->getMixDuration(), 0.3f);
    Step(60);
    EXPECT_EQ(pet->getCurrent(0)->getAnimationName(), "idle");
    EXPECT_FALSE(pet->getCurrent(0)->getLoop());
    EXPECT_FLOAT_EQ(pet->getCurrent(0)->getMixDuration(), 0.15f);
    Step(150);
    // Counted from the return at frame 90: the sound 30 frames later and the end after the full
    // 120. The last pass does not loop, so there is just one completion.
    EXPECT_EQ(events_, (Strings{"90 last start", "120 last sound", "210 last complete 1"}));
}

TEST_F(SpineToolsTest, QueuesRefuseMissingRowsUntouchedAndMissingAnimationsWithFalse) {
    engine::SkeletonAnimation *pet = AddPet();
    // Rows are looked up before the node is touched, so a missing one at either place leaves the
    // skeleton hidden and its track empty.
    EXPECT_FALSE(tools()->PlayMixAnimation(pet, 10, 77, true, 0, true, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(
        tools()->PlayMixBackAnimation(pet, 77, 10, true, true, 0, nullptr, nullptr, nullptr, nullptr));
    // The empty callbacks are spelled with their types because nullptr would also fit the overload
    // that takes plain callbacks, and the call would be ambiguous.
    EXPECT_FALSE(tools()->PlayMix3Animation(pet, 10, 11, 77, true, true, 0, 0, SpineTrackCallback(),
                                            SpineTrackCallback(), SpineLoopCallback(), SpineEventCallback()));
    EXPECT_FALSE(pet->isVisible()) << "a missing row leaves the node alone";
    EXPECT_EQ(pet->getCurrent(0), nullptr);

    // Row 13 is in the table but names an animation this skeleton lacks, so the failure comes
    // later than for row 77, when the name is looked up in the skeleton.
    EXPECT_FALSE(tools()->PlayMixAnimation(pet, 10, 13, true, 0, true, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(
        tools()->PlayMixAnimation(pet, "nope", "stand", false, 0, true, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(tools()->PlayAnimation(pet, 13, nullptr, nullptr, nullptr, nullptr, true));
    EXPECT_FALSE(tools()->PlayAnimation(nullptr, 10, nullptr, nullptr, nullptr, nullptr, true));

    // Skeleton durations are in seconds, unlike the armature tools, which answer in frames.
    EXPECT_FLOAT_EQ(tools()->GetAnimationDuration(pet, 10), 2.0f);
    EXPECT_FLOAT_EQ(tools()->GetAnimationDuration(pet, "stand"), 1.0f);
    EXPECT_EQ(tools()->GetAnimationDuration(pet, 13), 0.0f);
    EXPECT_EQ(tools()->GetAnimationDuration(nullptr, 10), 0.0f);
}

TEST_F(SpineToolsTest, SlotSkinsShowClearCopyAndRestoreAttachments) {
    engine::SkeletonAnimation *pet = AddPet();
    engine::SkeletonAnimation *other = AddPet();
    EXPECT_EQ(tools()->GetDisplaySkinName(pet, "skin_maozi"), "maozi_00");
    ASSERT_TRUE(tools()->UpdateSlotSkin(pet, "skin_maozi", "maozi_01"));
    EXPECT_EQ(tools()->GetDisplaySkinName(pet, "skin_maozi"), "maozi_01");
    ASSERT_TRUE(tools()->UpdateSlotSkin(pet, "skin_maozi", ""));
    EXPECT_FALSE(tools()->IsDisplaySkin(pet, "skin_maozi"));
    tools()->SetSlotDefaultSkin(pet, "skin_maozi");
    EXPECT_EQ(tools()->GetDisplaySkinName(pet, "skin_maozi"), "maozi_00") << "the default skin's first";

    // The source's top shows nothing, so the copy clears the destination's.
    ASSERT_TRUE(tools()->UpdateSlotSkin(other, "skin_shangyi", "shangyi_00"));
    // The destination comes first and the source second. A source slot that shows nothing is
    // copied as nothing and is not a failure.
    tools()->CopySlotSkin(other, pet, "skin_shangyi");
    EXPECT_FALSE(tools()->IsDisplaySkin(other, "skin_shangyi"));
    ASSERT_TRUE(tools()->UpdateSlotSkin(pet, "skin_maozi", "maozi_01"));
    tools()->CopySlotSkin(other, pet, "skin_maozi");
    EXPECT_EQ(tools()->GetDisplaySkinName(other, "skin_maozi"), "maozi_01");
    // Clearing, restoring and copying an empty slot are all ordinary uses, so nothing has been
    // logged up to here. The six calls that follow add one failure each.
    EXPECT_EQ(FailedChecks(), 0u);

    EXPECT_FALSE(tools()->UpdateSlotSkin(pet, "skin_maozi", "maozi_99"));
    EXPECT_FALSE(tools()->UpdateSlotSkin(pet, "tail", "maozi_00"));
    EXPECT_FALSE(tools()->IsDisplaySkin(pet, "tail"));
    EXPECT_EQ(tools()->GetDisplaySkinName(pet, "tail"), "");
    EXPECT_EQ(tools()->GetSlot(nullptr, "skin_maozi"), nullptr);
    tools()->CopySlotSkin(other, pet, "tail");
    EXPECT_EQ(FailedChecks(), 6u);
    // The refused change to "maozi_99" must leave the attachment shown before it in place.
    EXPECT_EQ(tools()->GetDisplaySkinName(pet, "skin_maozi"), "maozi_01");
}

TEST_F(SpineToolsTest, TextureOperationsDressOneNodeOnly) {
    engine::SkeletonAnimation *pet = AddPet();
    engine::SkeletonAnimation *other = AddPet();
    engine::Texture2D *hat = engine::TextureCache::getInstance()->addImage("dress/hat.png");
    ASSERT_NE(hat, nullptr);
    ASSERT_TRUE(tools()->changeslotToAttachment(pet, "skin_maozi", "maozi_01", hat));
    engine::SkeletonAttachment *shown = tools()->GetSlot(pet, "skin_maozi")->getAttachment();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getName(), "maozi_01");
    EXPECT_EQ(shown->getTexture(), hat);
    // The texture coordinates cover the whole image, as the hat is a texture of its own and no
    // longer a region of the atlas.
    EXPECT_EQ(std::vector<float>({shown->getU(), shown->getV(), shown->getU2(), shown->getV2()}),
              std::vector<float>({0, 0, 1, 1}));
    // Both pets share one cached skeleton data. The new texture must therefore go into an
    // attachment of this node's own; written into the shared one it would dress the other pet as
    // well.
    EXPECT_NE(tools()->GetAttachment(other, "skin_maozi", "maozi_01")->getTexture(), hat);
    EXPECT_FALSE(tools()->changeslotToAttachment(pet, "tail", "maozi_01", hat));

    ASSERT_TRUE(tools()->ReplaceSlotSkin(pet, "dress/hat.png", "skin_shangyi"));
    shown = tools()->GetSlot(pet, "skin_shangyi")->getAttachment();
    ASSERT_NE(shown, nullptr);
    // The path leads to the texture loaded above through the texture cache, so the same object is
    // expected and not a second copy.
    EXPECT_EQ(shown->getTexture(), hat);
    EXPECT_EQ(shown->getType(), engine::SkeletonAttachment::Type::REGION);
    EXPECT_FALSE(tools()->IsDisplaySkin(other, "skin_shangyi"));
    EXPECT_FALSE(tools()->ReplaceSlotSkin(pet, "dress/none.png", "skin_shangyi"));
}

TEST_F(SpineToolsTest, SlotGeometryIsItsBonesPoseAndItsWorldPlaceFollowsTheNode) {
    engine::SkeletonAnimation *pet = AddPet();
    engine::SkeletonSlot *hat = tools()->GetSlot(pet, "skin_maozi");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(tools()->GetSlotPos(hat), engine::Vec2(0, 50));
    EXPECT_EQ(tools()->GetSlotScale(hat), engine::Vec2(2, 0.5f));
    EXPECT_FLOAT_EQ(tools()->GetSlotAlpha(tools()->GetSlot(pet, "shadow")), 128 / 255.0f);
    // The parent's origin is (200, 150); the pet sits at (30, 40) in it; the head at (10, 150).
    EXPECT_EQ(tools()->GetSlotWorldPos(pet, "skin_maozi"), engine::Vec2(240, 340));
    // The node's scale and rotation apply to the bone's place.
    pet->setScale(2.0f);
    // Scaling works around the node's own origin: 200 + 30 + 2 x 10 = 250 and 150 + 40 + 2 x 150 =
    // 490.
    EXPECT_EQ(tools()->GetSlotWorldPos(pet, "skin_maozi"), engine::Vec2(250, 490));
    pet->setScale(1.0f);
    // The engine turns clockwise for positive angles, so the head's (10, 150) becomes (150, -10)
    // before the offsets are added. The result goes through sine and cosine, hence the tolerance
    // below.
    pet->setRotation(90.0f);
    const engine::Vec2 turned = tools()->GetSlotWorldPos(pet, "skin_maozi");
    EXPECT_NEAR(turned.x, 200 + 30 + 150, 1e-3);
    EXPECT_NEAR(turned.y, 150 + 40 - 10, 1e-3);
    pet->setRotation(0.0f);

    tools()->SetSlotPos(hat, engine::Vec2(5, 60));
    tools()->SetSlotRotate(hat, 30);
    // One number sets both axes, which replaces the uneven (2, 0.5) by (3, 3).
    tools()->UpdateSlotScale(pet, "skin_maozi", 3);
    tools()->UpdateSlotAlpha(pet, "skin_maozi", 0.25f);
    EXPECT_EQ(tools()->GetSlotPos(hat), engine::Vec2(5, 60));
    EXPECT_EQ(tools()->GetSlotRotate(hat), 30);
    EXPECT_EQ(tools()->GetSlotScale(hat), engine::Vec2(3, 3));
    EXPECT_EQ(tools()->GetSlotAlpha(hat), 0.25f);
    // An unknown slot answers the zero vector, which a caller cannot tell from a slot that really
    // is at the origin.
    EXPECT_EQ(tools()->GetSlotWorldPos(pet, "tail"), engine::Vec2::ZERO);
    EXPECT_EQ(tools()->GetSlotScale(nullptr), engine::Vec2::ZERO);
}

}  // namespace
}  // namespace animtools_test
