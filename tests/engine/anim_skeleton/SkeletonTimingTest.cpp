/*
 * Checks on which frame skeleton animations start, complete, end, fire events, switch attachments
 * and mix, with time moving 1/60 s a frame. A typical test puts a pet on the stage, sets or queues
 * animations on numbered tracks, steps the scene and compares frame numbers or track times with
 * what the animation lengths predict. The expected values rest on chuxian lasting 1 s (60 frames),
 * stand 0.5 s (30) and idle 2 s (120). Several tests call record() before the first animation is
 * set, because a start is reported inside that call, and read notes_ afterwards.
 */
#include <functional>

#include "SkeletonFixture.h"
#include "engine/anim/SkeletonSlot.h"

using engine::SkeletonAnimation;
using engine::SkeletonEvent;
using engine::SkeletonTrackEntry;

namespace skeleton_test {
namespace {

// Turns callbacks into lines of text, so one comparison of notes_ checks their order, their frames
// and their number together.
class SkeletonTimingTest : public SkeletonTest {
protected:
    // Notes every node-wide callback as "frame kind detail".
    void record(SkeletonAnimation *pet) {
        // Each setter holds one listener. A test can therefore call record() and then swap a
        // single one, and the others go on recording.
        pet->setStartListener([this, pet](int track) { note("start", track, pet); });
        pet->setEndListener([this, pet](int track) { note("end", track, pet); });
        // Completion and event notes leave out the track, so a test that plays several tracks at
        // once could not tell them apart by these lines.
        pet->setCompleteListener(
            [this](int, int loops) { notes_.push_back(at() + "complete " + std::to_string(loops)); });
        pet->setEventListener(
            [this](int, const SkeletonEvent &e) { notes_.push_back(at() + "event " + e.name); });
    }
    // Asks the track for its entry at the moment of the callback, not for the entry the callback
    // is about. An end note thus shows which entry has already taken over, or "-" if the track is
    // empty.
    void note(const char *kind, int track, SkeletonAnimation *pet) {
        SkeletonTrackEntry *current = pet->getCurrent(track);
        notes_.push_back(at() + kind + " " + std::to_string(track) + " (now " +
                         (current ? current->getAnimationName() : "-") + ")");
    }
    std::string at() const { return std::to_string(frame_) + " "; }

    std::vector<std::string> notes_;
};

TEST_F(SkeletonTimingTest, QueuedEntryFollowsAtTheEndAndLoopsCompleteOncePerPass) {
    SkeletonAnimation *pet = addPet();
    record(pet);
    pet->setAnimation(0, "chuxian", false);
    SkeletonTrackEntry *stand = pet->addAnimation(0, "stand", true, 0.0f);
    ASSERT_NE(stand, nullptr);
    // The delay of 0 passed above is resolved when queueing: it becomes the 1 s that chuxian
    // lasts.
    EXPECT_FLOAT_EQ(stand->getDelay(), 1.0f);
    step(121);
    // The event at time 0 fires on the first advance, frame 1, and not inside setAnimation. On
    // frame 60 the old entry's last event and completion come before its end, and its end before
    // the new start. The 30-frame passes of stand then complete on frames 90 and 120, with the
    // count running on.
    std::vector<std::string> expected = {
        "0 start 0 (now chuxian)", "1 event begin",          "60 event last", "60 complete 1",
        "60 end 0 (now stand)",    "60 start 0 (now stand)", "90 complete 1", "120 complete 2"};
    EXPECT_EQ(notes_, expected);
    EXPECT_EQ(pet->getCurrent(0), stand);
    EXPECT_EQ(stand->getCompletedLoops(), 2);
    // Time left over in the frame of the switch went on to the new entry.
    EXPECT_NEAR(stand->getTrackTime(), 121 / 60.0 - 1.0, 1e-5);
}

TEST_F(SkeletonTimingTest, DelaysCountFromTheStartOfTheEntryBefore) {
    // The start frame is counted from the start of idle, even if stand is queued later. A delay of
    // 2.25 s gives 2.25 * 60 = 135. With no delay the pass in progress decides: queued at frame 30
    // it waits for 120, queued at 130 for 240.
    struct Case {
        const char *name;
        int frames_before_queueing;
        float delay;
        int start_frame;  // when "stand" starts
    };
    // idle loops with passes of 2 s (120 frames).
    const Case cases[] = {
        {"positive delay", 0, 2.25f, 135},
        {"zero delay waits for the pass in progress", 30, 0.0f, 120},
        {"zero delay in the second pass", 130, 0.0f, 240},
        {"negative delay acts as zero", 0, -1.0f, 120},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation *pet = addPet();
        pet->setAnimation(0, "idle", true);
        // The frame counter runs on across cases, so it is set back for the expected frames to
        // hold.
        frame_ = 0;
        step(c.frames_before_queueing);
        SkeletonTrackEntry *stand = pet->addAnimation(0, "stand", false, c.delay);
        // -1 is no possible frame, so a start that never comes fails the comparison.
        int started = -1;
        pet->setTrackStartListener(stand, [&](int) { started = frame_; });
        // Brings each case to 300 frames in total, past the latest expected start at 240.
        step(300 - c.frames_before_queueing);
        EXPECT_EQ(started, c.start_frame);
        // A pet off the stage no longer advances, so it cannot call a listener that refers to this
        // round's local variable.
        pet->removeFromParent();
    }
}

TEST_F(SkeletonTimingTest, QueuedOnAnEmptyTrackStartsAfterItsDelay) {
    SkeletonAnimation *pet = addPet();
    record(pet);
    pet->addAnimation(1, "stand", false, 0.5f);
    // A queued entry is not current until its delay has passed, even with nothing playing before
    // it.
    EXPECT_EQ(pet->getCurrent(1), nullptr);
    step(31);
    // 0.5 s of delay is 30 frames, and the single pass of stand takes 30 more. The two steps, 31
    // and 29, stop exactly on frame 60.
    std::vector<std::string> expected = {"30 start 1 (now stand)", "60 complete 1"};
    step(29);
    EXPECT_EQ(notes_, expected);
    // With no delay it starts at once, like setAnimation.
    pet->addAnimation(2, "stand", false, 0.0f);
    // No step lies between the call and this check, so the start was reported inside addAnimation.
    EXPECT_EQ(notes_.back(), "60 start 2 (now stand)");
}

TEST_F(SkeletonTimingTest, EventsCarryTheirValuesAndFireEachPassOnceTheirTimeHasPassed) {
    SkeletonAnimation *pet = addPet();
    std::vector<int> frames;
    SkeletonEvent last;
    pet->setEventListener([&](int track, const SkeletonEvent &e) {
        EXPECT_EQ(track, 0);
        frames.push_back(frame_);
        // Kept beyond the callback so that the values can be checked after the run.
        last = e;
    });
    pet->setAnimation(0, "idle", true);
    step(29);
    EXPECT_TRUE(frames.empty());
    step(241);
    // The event sits 0.5 s into idle: frame 30, then once per 120-frame pass, at 150 and 270. The
    // run of 29 + 241 frames ends right on the third.
    EXPECT_EQ(frames, (std::vector<int>{30, 150, 270}));
    EXPECT_EQ(last.name, "sound");
    EXPECT_EQ(last.int_value, 3);
    EXPECT_FLOAT_EQ(last.float_value, 1.5f);
    EXPECT_EQ(last.string_value, "a.ogg");
}

TEST_F(SkeletonTimingTest, AttachmentKeysSwitchSlotsAtTheirTime) {
    SkeletonAnimation *pet = addPet();
    engine::SkeletonSlot *hat = pet->findSlot("skin_maozi");
    engine::SkeletonSlot *top = pet->findSlot("skin_shangyi");
    EXPECT_EQ(top->getAttachment(), nullptr);
    pet->setAnimation(0, "idle", false);
    step(59);
    // One frame before the key at 1 s the hat still shows its earlier attachment; the next step
    // reaches frame 60 and switches it. The other slot's key is due at 1.5 s, frame 90.
    EXPECT_EQ(hat->getAttachmentName(), "maozi_00");
    step(1);
    EXPECT_EQ(hat->getAttachmentName(), "maozi_01");
    EXPECT_EQ(top->getAttachment(), nullptr);
    step(30);
    EXPECT_EQ(top->getAttachmentName(), "shangyi_00");
}

TEST_F(SkeletonTimingTest, MixesAreRecordedOnTheIncomingEntry) {
    SkeletonAnimation *pet = addPet();
    EXPECT_TRUE(pet->setMix("chuxian", "stand", 0.3f));
    // Set after the pair's own mix to show that the default does not override it: stand still gets
    // 0.3 s below.
    pet->setDefaultMix(0.1f);
    EXPECT_FALSE(pet->setMix("chuxian", "missing", 0.2f));
    EXPECT_EQ(errorCount(), 1u);

    SkeletonTrackEntry *first = pet->setAnimation(0, "chuxian", false);
    // Nothing plays before the first entry, so there is nothing to mix from and the default does
    // not apply.
    EXPECT_FLOAT_EQ(first->getMixDuration(), 0.0f);
    SkeletonTrackEntry *stand = pet->addAnimation(0, "stand", true);
    EXPECT_FLOAT_EQ(stand->getMixDuration(), 0.3f);
    // Frame 60 ends chuxian and starts stand, and the mix begins there. 0.3 s is 18 frames: after
    // 17 the old entry is still held, after the 18th it is dropped.
    step(60);
    EXPECT_EQ(stand->getMixingFrom(), first);
    step(17);  // 0.28 s into the mix
    EXPECT_EQ(stand->getMixingFrom(), first);
    step(1);
    EXPECT_EQ(stand->getMixingFrom(), nullptr);
    EXPECT_NEAR(stand->getMixTime(), 0.3f, 1e-6);

    SkeletonTrackEntry *idle = pet->setAnimation(0, "idle", true);
    // No mix was set for the pair stand and idle, so the default of 0.1 s is used.
    EXPECT_FLOAT_EQ(idle->getMixDuration(), 0.1f);
    EXPECT_EQ(idle->getMixingFrom(), stand);
}

TEST_F(SkeletonTimingTest, EntryListenersRunBeforeNodeListenersAndEachIsReplacedOnlyByItsOwnSetter) {
    SkeletonAnimation *pet = addPet();
    std::vector<std::string> calls;
    pet->setCompleteListener([&](int, int) { calls.push_back("node A"); });
    // The second call replaces node A, which therefore appears in none of the expected lists.
    pet->setCompleteListener([&](int, int) { calls.push_back("node B"); });
    pet->setEndListener([&](int) { calls.push_back("node end"); });
    SkeletonTrackEntry *entry = pet->setAnimation(0, "stand", true);
    entry->retain();  // the track lets go of it when cleared
    pet->setTrackCompleteListener(entry,
                                  [&](int, int loops) { calls.push_back("entry " + std::to_string(loops)); });
    pet->setTrackEndListener(entry, [&](int) { calls.push_back("entry end"); });
    step(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"entry 1", "node B"}));

    // Replacing the node's listener keeps the entry's; an empty one removes the node's.
    pet->setCompleteListener(nullptr);
    step(30);
    EXPECT_EQ(calls.back(), "entry 2");
    // Clearing reports an end to both listeners, the entry's first, although the looping animation
    // had not run out.
    pet->clearTracks();
    EXPECT_EQ(calls, (std::vector<std::string>{"entry 1", "node B", "entry 2", "entry end", "node end"}));
    EXPECT_EQ(pet->getCurrent(0), nullptr);
    EXPECT_TRUE(entry->isEnded());
    // An ended entry gets no more callbacks: two more passes' worth of frames leave the five calls
    // as they were.
    step(60);
    EXPECT_EQ(calls.size(), 5u);
    entry->release();
}

TEST_F(SkeletonTimingTest, ListenersMayReplaceAnimationsOrRemoveTheNode) {
    SkeletonAnimation *pet = addPet();
    record(pet);
    // A complete listener plays something else: the old entry stops at once, the new one first
    // advances in the next frame.
    pet->setCompleteListener([this, pet](int, int) {
        notes_.push_back(at() + "complete");
        pet->setAnimation(0, "chuxian", false);
    });
    pet->setAnimation(0, "stand", false);
    step(31);
    std::vector<std::string> expected = {"0 start 0 (now stand)", "30 complete", "30 end 0 (now chuxian)",
                                         "30 start 0 (now chuxian)", "31 event begin"};
    EXPECT_EQ(notes_, expected);
    // One frame and not two: the new entry took nothing from the frame in which it was set.
    EXPECT_NEAR(pet->getCurrent(0)->getTrackTime(), 1 / 60.0, 1e-6);

    // An event listener takes the node off the stage while nothing else holds it.
    pet->setCompleteListener(nullptr);
    // The sound event of idle is due on the 30th of the 60 frames below, so the node leaves in the
    // middle of its own update. The pet may be gone after that step, which is why the scene is
    // asked instead.
    pet->setEventListener([pet](int, const SkeletonEvent &) { pet->removeFromParent(); });
    pet->setAnimation(0, "idle", true);
    step(60);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(SkeletonTimingTest, PlaybackStandsStillWhilePausedOrOffStageAndFollowsTheTimeScale) {
    SkeletonAnimation *pet = addPet();
    SkeletonTrackEntry *entry = pet->setAnimation(0, "idle", true);
    step(30);
    pet->pause();
    step(30);
    EXPECT_NEAR(entry->getTrackTime(), 0.5, 1e-5);
    pet->resume();
    // From 0.5 s, 15 frames at double speed add 15 * 2 / 60 = 0.5 s. That lands on the hat's key
    // at 1 s, so attachments follow the scaled time too.
    pet->setTimeScale(2.0f);
    step(15);
    EXPECT_NEAR(entry->getTrackTime(), 1.0, 1e-5);
    EXPECT_EQ(pet->findSlot("skin_maozi")->getAttachmentName(), "maozi_01");

    // Keeps the pet alive once the scene lets go of it; its entry and its skeleton data are still
    // read below.
    pet->retain();
    pet->removeFromParent();
    step(30);
    EXPECT_NEAR(entry->getTrackTime(), 1.0, 1e-5);
    // update(0) applies what is due without moving time.
    SkeletonAnimation *off = SkeletonAnimation::createWithData(pet->getSkeletonData());
    int begun = 0;
    off->setEventListener([&](int, const SkeletonEvent &e) { begun += e.name == "begin"; });
    off->setAnimation(0, "chuxian", false);
    // The event at time 0 counts as due although the node was never on a stage and no time has
    // passed.
    off->update(0.0f);
    EXPECT_EQ(begun, 1);
    pet->release();
}

TEST_F(SkeletonTimingTest, MissingAnimationsAreLoggedFailures) {
    SkeletonAnimation *pet = addPet();
    EXPECT_EQ(pet->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(pet->addAnimation(0, "fly", true, 1.0f), nullptr);
    // idle exists, so the negative track alone makes this call fail.
    EXPECT_EQ(pet->setAnimation(-1, "idle", true), nullptr);
    EXPECT_EQ(errorCount(), 3u);
    EXPECT_EQ(pet->getCurrent(0), nullptr);
    // Reading or clearing a track that was never used is allowed and finds nothing.
    EXPECT_EQ(pet->getCurrent(7), nullptr);
    pet->clearTrack(7);
    EXPECT_EQ(pet->findAnimation("fly"), nullptr);
    EXPECT_FLOAT_EQ(pet->findAnimation("idle")->duration, 2.0f);
}

}  // namespace
}  // namespace skeleton_test
