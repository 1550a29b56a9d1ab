// Timelines read from a layout file and run on its root: keyframe values at their frames (linear
// and eased), visibility and texture switches, frame events, the last-frame and animation-end
// callbacks, looping, going to a frame, pausing, and callbacks that change the playback.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The deeper Image_hand is listed first, so a search that goes down before it goes across would
// pick the wrong one. The events are out of frame order on purpose, and frames 41 to 49 belong to
// neither animation. The "ease" on frame 40 shapes the way from 20 to 40.
const char *const kHandLayout = R"({ "format": "layout",
  "root": { "type": "Node", "name": "root", "children": [
    { "type": "Node", "name": "Node_other", "children": [ { "type": "ImageView", "name": "Image_hand" } ] },
    { "type": "ImageView", "name": "Image_hand", "texture": "ui/a.png" } ] },
  "timeline": { "fps": 60, "duration": 60,
    "animations": [ { "name": "aniHandStand", "start": 0, "end": 40 },
                    { "name": "tap", "start": 50, "end": 60 } ],
    "tracks": [
      { "node": "Image_hand", "property": "position", "frames": [
          { "frame": 0, "value": [0, 0] }, { "frame": 20, "value": [0, 30] },
          { "frame": 40, "value": [0, 0], "ease": "in" } ] },
      { "node": "Image_hand", "property": "opacity", "frames": [
          { "frame": 0, "value": 255 }, { "frame": 40, "value": 55 } ] },
      { "node": "Image_hand", "property": "scale", "frames": [
          { "frame": 0, "value": 1 }, { "frame": 40, "value": [2, 3] } ] },
      { "node": "Image_hand", "property": "rotation", "frames": [
          { "frame": 0, "value": 0 }, { "frame": 40, "value": 90 } ] },
      { "node": "Image_hand", "property": "visible", "frames": [
          { "frame": 0, "value": true }, { "frame": 10, "value": false }, { "frame": 30, "value": true } ] },
      { "node": "Image_hand", "property": "texture", "frames": [
          { "frame": 0, "value": "ui/a.png" }, { "frame": 25, "value": "ui/b.png" } ] } ],
    "events": [ { "frame": 40, "text": "end" }, { "frame": 10, "text": "tick" },
                { "frame": 55, "text": "tap" } ] } })";

class TimelineTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        writeImage("ui/a.png", 10, 10);
        writeImage("ui/b.png", 20, 30);
        harness_.writeResource("common/Ani_Hand.csb", kHandLayout);
        // Nodes and timeline are read separately from the same file. They meet in runAction below,
        // where the tracks' node names are looked up under the root.
        root_ = LayoutReader::createNode("common/Ani_Hand.csb");
        timeline_ = LayoutReader::createTimeline("common/Ani_Hand.csb");
        ASSERT_NE(root_, nullptr);
        ASSERT_NE(timeline_, nullptr);
        timeline_->retain();  // as the view that owns it would
        scene_->addChild(root_);
        hand_ = static_cast<ImageView *>(root_->getChildByName("Image_hand"));
        // Events and the last-frame call write into the same list, so the tests can check their
        // order among each other.
        timeline_->setFrameEventCallFunc([this](int frame, const std::string &text) {
            fired_.push_back(std::to_string(frame) + ":" + text);
        });
        timeline_->setLastFrameCallFunc([this] { fired_.push_back("last"); });
        root_->runAction(timeline_);
    }
    void TearDown() override {
        if (timeline_) timeline_->release();
    }

    Node *root_ = nullptr;
    Timeline *timeline_ = nullptr;
    ImageView *hand_ = nullptr;
    std::vector<std::string> fired_;
};

TEST_F(TimelineTest, KeyframesApplyAtTheirFramesOnTheShallowestNodeOfTheName) {
    ASSERT_TRUE(timeline_->play("aniHandStand", false));
    // play() shows the start frame at once, before a step has run.
    EXPECT_EQ(hand_->getPosition(), Vec2(0, 0));
    harness_.step(10);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    // Halfway from frame 0 to 20, so half of 30. The visibility key at frame 10 takes effect on
    // that very frame.
    EXPECT_FLOAT_EQ(hand_->getPositionY(), 15.0f);
    EXPECT_FALSE(hand_->isVisible());
    harness_.step(10);
    EXPECT_FLOAT_EQ(hand_->getPositionY(), 30.0f);
    // Frame 20 is halfway to 40: 255 - 200 / 2 is 155. The scale goes from 1 to [2, 3], giving 1.5
    // and 2, and the rotation reaches 45 of 90.
    EXPECT_EQ(hand_->getOpacity(), 155);
    EXPECT_FLOAT_EQ(hand_->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(hand_->getScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(hand_->getRotation(), 45.0f);
    // Textures do not blend: the first one holds until frame 25 is reached.
    EXPECT_EQ(hand_->getRenderFile().file, "ui/a.png");
    harness_.step(5);
    EXPECT_EQ(hand_->getRenderFile().file, "ui/b.png");
    // The node has no fixed size, so it takes on the size of the new picture.
    EXPECT_EQ(hand_->getContentSize(), Size(20, 30));
    harness_.step(5);
    EXPECT_FLOAT_EQ(hand_->getPositionY(), 22.5f);  // eased in: t = 0.5 gives 0.25 of the way
    EXPECT_TRUE(hand_->isVisible());
    harness_.step(10);
    EXPECT_EQ(hand_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(hand_->getOpacity(), 55);

    auto *other = Helper::seekWidgetByName(root_->getChildByName("Node_other"), "Image_hand");
    // The deeper node of the same name keeps its defaults.
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
    EXPECT_EQ(other->getOpacity(), 255);
}

TEST_F(TimelineTest, EventsFireAtTheirFramesAndTheLastFrameEndsAOneShotPlay) {
    int ended = 0;
    timeline_->setAnimationEndCallFunc("aniHandStand", [&ended] { ++ended; });
    timeline_->play("aniHandStand", false);
    harness_.step(9);
    EXPECT_TRUE(fired_.empty());
    harness_.step();
    EXPECT_EQ(fired_, (std::vector<std::string>{"10:tick"}));
    harness_.step(30);
    // On the end frame the event comes first and the last-frame call after it. Events follow their
    // frames, not their order in the file.
    EXPECT_EQ(fired_, (std::vector<std::string>{"10:tick", "40:end", "last"}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timeline_->isPlaying());
    // A play that has ended stays on its end frame, and further steps fire nothing.
    EXPECT_EQ(timeline_->getCurrentFrame(), 40);
    harness_.step(30);
    EXPECT_EQ(fired_.size(), 3u);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimelineTest, LoopingRangeStartsOverAfterItsEndFrame) {
    int ended = 0;
    timeline_->setAnimationEndCallFunc("aniHandStand", [&ended] { ++ended; });
    timeline_->play("aniHandStand", true);
    harness_.step(40);
    EXPECT_EQ(ended, 1);
    // The end frame is shown for a step of its own, so a loop over 0 to 40 takes 41 steps. Then 10
    // more reach the tick and another 30 the second end.
    harness_.step();
    EXPECT_EQ(timeline_->getCurrentFrame(), 0);
    EXPECT_TRUE(timeline_->isPlaying());
    harness_.step(10);
    EXPECT_EQ(fired_, (std::vector<std::string>{"10:tick", "40:end", "last", "10:tick"}));
    harness_.step(30);
    EXPECT_EQ(ended, 2);
}

TEST_F(TimelineTest, GoingToAFrameShowsItWithoutEventsAndPausingHoldsIt) {
    // Frame 10 carries the "tick" event, yet jumping there only applies the values.
    timeline_->gotoFrameAndPause(10);
    EXPECT_FLOAT_EQ(hand_->getPositionY(), 15.0f);
    harness_.step(5);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    EXPECT_TRUE(fired_.empty());
    // Plays a range by its frames, with no animation name: five steps from 50 reach the event at
    // 55.
    timeline_->gotoFrameAndPlay(50, 60, false);
    harness_.step(5);
    EXPECT_EQ(fired_, (std::vector<std::string>{"55:tap"}));
    timeline_->pause();
    harness_.step(10);
    EXPECT_EQ(timeline_->getCurrentFrame(), 55);
    timeline_->resume();
    // Goes on from 55, so the end at 60 is five steps away; the ten paused steps do not count.
    harness_.step(5);
    EXPECT_EQ(fired_, (std::vector<std::string>{"55:tap", "last"}));
    EXPECT_FALSE(timeline_->isPlaying());
}

TEST_F(TimelineTest, TimelineStandsStillWhileItsRootIsPaused) {
    timeline_->play("aniHandStand", false);
    root_->pause();
    harness_.step(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 0);
    root_->resume();
    // Lands on 20 and not on 40: the frames passed during the pause are not caught up.
    harness_.step(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 20);
}

TEST_F(TimelineTest, CallbacksMayRestartOrStopThePlayback) {
    timeline_->setLastFrameCallFunc([this] {
        fired_.push_back("last");
        // Starts a new range from inside the end of the old one. The old play must not switch off
        // the new one when the callback returns, so the timeline has to be playing at 50
        // afterwards.
        timeline_->play("tap", false);
    });
    timeline_->play("aniHandStand", false);
    harness_.step(40);
    EXPECT_EQ(timeline_->getCurrentFrame(), 50);
    EXPECT_TRUE(timeline_->isPlaying());
    timeline_->setFrameEventCallFunc([this](int, const std::string &) {
        root_->removeFromParent();  // with clean-up: the timeline is taken off the root
    });
    harness_.step(10);
    harness_.step(10);
    // The event at 55 took the root away halfway through the first ten steps, and the timeline
    // stayed there. It can still be read because the fixture holds its own reference.
    EXPECT_EQ(timeline_->getCurrentFrame(), 55);
}

TEST_F(TimelineTest, UnknownAnimationIsRefusedAndAFileWithoutTimelineHasNone) {
    Log::clear();
    EXPECT_FALSE(timeline_->play("wave", true));
    EXPECT_EQ(countLevel(LogLevel::Error), 1u);
    EXPECT_FALSE(timeline_->isPlaying());

    harness_.writeResource("plain.csb", R"({ "format": "layout", "root": { "type": "Node" } })");
    Log::clear();
    // A sound layout without a timeline gives null and no error, so callers can tell it from a
    // damaged file by the log alone.
    EXPECT_EQ(LayoutReader::createTimeline("plain.csb"), nullptr);
    EXPECT_EQ(countLevel(LogLevel::Error), 0u);
}

TEST_F(TimelineTest, FrameRateSetsHowOftenFramesAdvance) {
    // No "duration" is given, so the 10 checked below comes from the end of the animation.
    harness_.writeResource("slow.csb", R"({ "format": "layout", "root": { "type": "Node", "name": "r" },
      "timeline": { "fps": 30, "animations": [ { "name": "all", "start": 0, "end": 10 } ] } })");
    Node *root = LayoutReader::createNode("slow.csb");
    Timeline *timeline = LayoutReader::createTimeline("slow.csb");
    scene_->addChild(root);
    // Asked to play before it runs: the frames advance once it does.
    timeline->gotoFrameAndPlay(0, 10, false);
    root->runAction(timeline);
    // Seven steps of 1/60 s at 30 frames a second make 3.5 frames, and the current frame is the
    // whole part, 3.
    harness_.step(7);
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
    EXPECT_EQ(timeline->getDuration(), 10);
    EXPECT_FLOAT_EQ(timeline->getFps(), 30.0f);
}

}  // namespace
