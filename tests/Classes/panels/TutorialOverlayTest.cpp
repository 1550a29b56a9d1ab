// The tutorial overlay on its shipped layout: how the hand and the markers turn, the marker pool,
// the force tip's hole and guard, the manager's speech and the mission reminder's loop.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Implementary/GameObject/Mission/GameMission.h"
#include "Implementary/GameObject/Mission/MissionCollection.h"
#include "Implementary/Screen/Menu/TutorView.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "engine/anim/Armature.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Vec3.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "support/WorldShellsFixture.h"

namespace {

// The movements live in the shipped ani/panels.json. These rows join the animation ids to the
// manager's, the hand's and the marker's movements there.
const char *const kAniRows = R"([
  {"ID": 560, "Name": "idle", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_manager", "AniName": "idle"},
  {"ID": 561, "Name": "talk", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_manager", "AniName": "talk"},
  {"ID": 562, "Name": "p0", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_hand", "AniName": "point_0"},
  {"ID": 564, "Name": "p2", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_hand", "AniName": "point_2"},
  {"ID": 568, "Name": "press", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_hand", "AniName": "press"},
  {"ID": 569, "Name": "let go", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_hand", "AniName": "let_go"},
  {"ID": 570, "Name": "marker", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_marker", "AniName": "arrow"},
  {"ID": 571, "Name": "ring", "Type": 1, "AniFilePath": "ani/panels.json", "AniFileName": "ani_marker", "AniName": "ring"}
])";
// 2 is heard at the manager's entrance and 42 is the speech the tests pass by number. The game
// looks for the clips as sound/android/<File>.ogg.
const char *const kSounds = R"([
  {"ID": 2, "Name": "in", "File": "panel_in", "PlayType": 1, "Loop": 1},
  {"ID": 42, "Name": "speech", "File": "speech", "PlayType": 1, "Loop": 1}
])";

// Reads a whole shipped resource as text. A file that can't be opened gives an empty string and no
// error here, so a wrong path shows up later, when the layout or the animation is loaded.
std::string Shipped(const std::string &path) {
    std::ifstream in(std::string(PET_RESOURCES_DIR) + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the overlay on its real layout and armatures but on small tables, so that the turns and
// node names are the shipped ones while ids and sounds stay under the test's control.
class TutorialOverlayTest : public WorldShellsFixture {
protected:
    void SetUp() override {
        files_.Write("ani/panels.json", Shipped("ani/panels.json"));
        files_.Write(FixtureFiles::TableFile(3), kAniRows);
        files_.Write(FixtureFiles::TableFile(1), kSounds);
        // Builds 52 rows that differ in their ClassID alone. The comma goes in front of each row
        // but the first, which keeps the array valid JSON.
        std::string rows = "[";
        for (int id = 1; id <= 52; ++id)
            rows +=
                std::string(id > 1 ? "," : "") + "{\"ClassID\": " + std::to_string(id) +
                ", \"ProcessId\": 5, \"Parm\": \"{1}\", \"CoolDown\": 60, \"RandomId\": 0, \"EconomyId\": 0}";
        files_.Write(FixtureFiles::TableFile(21), rows + "]");
        // Both clips get the bytes of the same click sound. The tests tell them apart by path, so
        // the content need only be something playable.
        for (const char *clip : {"sound/android/panel_in.ogg", "sound/android/speech.ogg"})
            files_.Write(clip, Shipped("sound/android/ui_click.ogg"));
        ViewFiles().Layout(13, Shipped("ui/TutorView.json")).Write(files_);
        Launch();
        View *view = ViewManager::SharedLayoutManager()->AddLayout(kViewTutor);
        screen_->addChild(view->ui(), view->zorder());
        tutor_ = view->logic_cast<TutorView>();
        tutor_->RefreshData();
    }
    // Searches under the overlay's own root, so that nodes of the same name in other views can't
    // be found by mistake.
    engine::Node *Find(const std::string &path) const {
        return engine::Harness::findIn(tutor_->editor_root(), path);
    }
    engine::Node *Hand() const { return Find("Panel_tips/ani_hand"); }
    bool Talking() const { return Find("Node_tips")->isVisible(); }
    // Counts from the launch on, not from the last call. A test that wants to know about one tap
    // compares with an earlier count.
    size_t Speeches() const { return harness_.sounds()->countStarts("sound/android/speech.ogg"); }

    TutorView *tutor_ = nullptr;
};

// The same hand node is used for all cases, and flat, 3-D and mirrored ones follow each other. A
// turn or scale left over from the case before would therefore show.
TEST_F(TutorialOverlayTest, TheHandTurnsByItsTypesTableAndMarkersByTheirs) {
    // Each case turns the hand either in the screen plane (rotation) or in 3-D; mirrored is scale -1.
    struct Case {
        int type;
        int direction;
        bool three_d;
        engine::Vec3 turn;
        float scale;
    };
    // For a flat case the turn's x holds the angle and the rest is unused; for a 3-D case it is
    // the full rotation. So {0, 3} means 135 degrees in the plane and mirrored, {2, 0} means 90
    // degrees about z.
    const Case cases[] = {
        {0, 0, false, {-45, 0, 0}, 1.0f},  {0, 2, true, {0, 180, -45}, 1.0f},
        {0, 3, false, {135, 0, 0}, -1.0f}, {0, 5, false, {180, 0, 0}, -1.0f},
        {1, 7, true, {0, 180, 0}, 1.0f},   {0, 9, true, {0, 0, 0}, 1.0f},
        {1, 1, true, {0, 0, 0}, 1.0f},     {2, 0, true, {0, 0, 90}, 1.0f},
        {3, 1, true, {0, 180, 45}, 1.0f},  {2, 3, true, {0, 0, -90}, 1.0f},
        {5, 7, true, {0, 0, 0}, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.direction));
        tutor_->StartHandTips(engine::Vec2(200, 300), static_cast<ETipsHandType>(c.type),
                              static_cast<ETipsDirection>(c.direction));
        engine::Node *hand = Hand();
        if (c.three_d) {
            EXPECT_EQ(hand->getRotation3D(), c.turn);
        } else {
            // A plain rotation sets both skews to the same angle. Checking the two also catches a
            // case where just one of them was changed.
            EXPECT_FLOAT_EQ(hand->getRotationSkewX(), c.turn.x);
            EXPECT_FLOAT_EQ(hand->getRotationSkewY(), c.turn.x);
        }
        EXPECT_FLOAT_EQ(hand->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(hand->getScaleY(), c.scale);
        // The hand's position is relative to its parent, so it is turned back into world space to
        // compare it with the point that was asked for.
        const engine::Vec2 at = hand->getParent()->convertToWorldSpace(hand->getPosition());
        EXPECT_NEAR(at.x, 200.0f, 0.01f);
        EXPECT_NEAR(at.y, 300.0f, 0.01f);
    }
    tutor_->InitRealInstructionElements(1);
    // Indexed by direction, 0 to 8. Each call uses id 1 again, so one marker is turned anew each
    // time and must not add the angles up.
    const float turns[] = {180, 135, -135, 0, 45, -45, 90, -90, 0};
    for (int direction = 0; direction < 9; ++direction) {
        tutor_->AddInstructionTips(1, engine::Vec2(100, 100), kTipsInstruction0,
                                   static_cast<ETipsDirection>(direction));
        EXPECT_FLOAT_EQ(tutor_->instruction(1)->getRotation(), turns[direction]) << direction;
    }
}

// Two markers are made in advance. Ids 7 and 8 take both, and id 9 forces a third one to be built.
TEST_F(TutorialOverlayTest, MarkersComeFromThePoolByIdAndBeyondItFromTheMarkerEntry) {
    tutor_->InitRealInstructionElements(2);
    ASSERT_EQ(tutor_->instruction_pool().size(), 2u);
    EXPECT_TRUE(tutor_->AddInstructionTips(7, engine::Vec2(50, 60), kTipsInstruction0, kTipsDirection3));
    engine::Armature *first = tutor_->instruction(7);
    // False means that no further marker was handed out, yet the call still has an effect: the
    // marker of id 7 switches to the ring movement.
    EXPECT_FALSE(tutor_->AddInstructionTips(7, engine::Vec2(80, 90), kTipsInstruction1, kTipsDirection3));
    EXPECT_EQ(tutor_->instruction(7), first) << "the same id keeps its marker";
    EXPECT_EQ(first->getAnimation()->getCurrentMovementID(), "ring");
    EXPECT_TRUE(tutor_->AddInstructionTips(8, engine::Vec2(), kTipsInstruction0, kTipsDirection3));
    EXPECT_TRUE(tutor_->AddInstructionTips(9, engine::Vec2(), kTipsInstruction0, kTipsDirection3));
    ASSERT_EQ(tutor_->instruction_pool().size(), 3u) << "one more than the pool";
    EXPECT_EQ(tutor_->instruction(9)->getName(), first->getName()) << "made from the marker's own armature";
    EXPECT_TRUE(tutor_->RemoveInstructionTips(7));
    EXPECT_FALSE(tutor_->RemoveInstructionTips(7));
    // The pointer is still good after the removal, because a removed marker goes back to the pool
    // hidden and is not destroyed.
    EXPECT_FALSE(first->isVisible());
    // Refreshing frees the ids that are still in use but keeps the pool; Dispose is what empties
    // it.
    tutor_->RefreshData();
    EXPECT_EQ(tutor_->instruction(8), nullptr);
    tutor_->Dispose();
    EXPECT_TRUE(tutor_->instruction_pool().empty());
}

// Three rules of the forced step in one run: a dead first second, a hole that runs the step, and a
// surrounding area that repeats the speech, though not while the bubble still shows.
TEST_F(TutorialOverlayTest,
       TheForceTipIgnoresTouchesForASecondThenTheHoleRunsTheStepAndElsewhereRepeatsTheSpeech) {
    engine::Sprite *stencil = engine::Sprite::create();
    stencil->setPosition(engine::Vec2(5, 5));
    // create gives an autoreleased node, and the clip lets go of it at the end of the step. The
    // test's own reference keeps it valid for the position check and is given back in the last
    // line.
    stencil->retain();
    int steps = 0;
    // Covers x 100 to 180 and y 200 to 260, so the taps at (140, 230) hit its centre and those at
    // (500, 800) are well outside.
    const engine::Rect hole(100, 200, 80, 60);
    tutor_->StartForceTips(
        stencil, hole, "Tap here", 42, kTipsHandType0, kTipsDirection0, [&steps]() { ++steps; }, false);
    ASSERT_NE(tutor_->force_clip(), nullptr);
    // An inverted clip draws everything outside its stencil, which is what makes the stencil a
    // hole in the dark cover.
    EXPECT_TRUE(tutor_->force_clip()->isInverted());
    EXPECT_EQ(tutor_->force_clip()->getStencil(), stencil);
    harness_.tap(engine::Vec2(140, 230));
    // The early tap is checked after 0.9 s, so it can't have been merely delayed by some frames.
    // At 1.1 s the same tap works at once.
    harness_.advance(0.9);
    EXPECT_EQ(steps, 0) << "dead for the first second";
    harness_.advance(0.2);
    harness_.tap(engine::Vec2(140, 230));
    EXPECT_EQ(steps, 1);

    ASSERT_TRUE(Talking());
    const size_t speeches = Speeches();
    harness_.tap(engine::Vec2(500, 800));
    EXPECT_EQ(Speeches(), speeches) << "the bubble still shows";
    // The bubble stays for about six seconds. Once it has gone, a tap outside the hole starts the
    // speech again and brings the bubble back.
    harness_.advance(6.5);
    ASSERT_FALSE(Talking());
    harness_.tap(engine::Vec2(500, 800));
    EXPECT_EQ(Speeches(), speeches + 1);
    EXPECT_TRUE(Talking());

    tutor_->EndForceTips();
    EXPECT_EQ(tutor_->force_clip()->getStencil(), nullptr);
    // The step may move the stencil while it uses it, so the end has to put it back where the
    // caller had it.
    EXPECT_EQ(stencil->getPosition(), engine::Vec2(5, 5)) << "the stencil goes home";
    stencil->release();
}

// The clock runs on through the checks: silent at 0.3 s, talking at 0.5 s and still at 6.2 s,
// silent again by 7.2 s.
TEST_F(TutorialOverlayTest, TheManagerTalksAfterHisEntranceAndIdlesSixSecondsLater) {
    tutor_->EnterManagerTips("Hello", 42, true);
    EXPECT_FALSE(Talking());
    EXPECT_FLOAT_EQ(Find("Node_manager/ani_manager")->getScaleX(), -1.0f) << "mirrored";
    harness_.advance(0.3);
    EXPECT_FALSE(Talking());
    harness_.advance(0.2);
    EXPECT_TRUE(Talking());
    // One start of each clip: the speech belongs to the bubble, the other sound to the entrance,
    // and neither may be played twice.
    EXPECT_EQ(Speeches(), 1u);
    EXPECT_EQ(harness_.sounds()->countStarts("sound/android/panel_in.ogg"), 1u);
    harness_.advance(5.7);
    EXPECT_TRUE(Talking());
    harness_.advance(1.0);
    EXPECT_FALSE(Talking());
    tutor_->ExitManagerTips();
    harness_.advance(1.5);
    EXPECT_FALSE(Find("Node_manager")->isVisible());
    tutor_->ExitManagerTips();  // hidden: nothing
}

// The reminder is a looping action found by its tag on the manager's node, so the test can see it
// start and stop without waiting for its effect.
TEST_F(TutorialOverlayTest, TheMissionReminderAsksTheBoardAt30SecondsEveryCycleOfItsLoop) {
    MissionCollection *missions = RuntimeInfo::SharedMissionCollection();
    // An accepted mission is set up first, so that the first start has something to remind of and
    // is refused because of the screen alone.
    ASSERT_TRUE(missions->InitGameMissions());
    GameMission *mission = missions->game_mission(static_cast<EGameMissionType>(0));
    mission->Active();
    ASSERT_TRUE(mission->Accept());
    tutor_->MissionTipsStart();
    EXPECT_EQ(Find("Node_manager")->getActionByTag(TutorView::kMissionTipsTag), nullptr)
        << "only on the pet selection";
    // The id is set by hand; no screen is loaded. That is enough for the reminder's check and
    // leaves the board missing, which the count below makes use of.
    ScreenManager::SharedSceneManager()->set_running_screen_id(4);
    tutor_->MissionTipsStart();
    ASSERT_NE(Find("Node_manager")->getActionByTag(TutorView::kMissionTipsTag), nullptr);
    // Without a board the look-up at 30 s of each 34-s cycle is a failed check.
    engine::Log::clear();
    // The first look-up comes at 30 s, between the checks at 29.9 and 30.1. The second is due at
    // 34 + 30 = 64 s and is seen at 64.1.
    harness_.advance(29.9);
    EXPECT_EQ(FailedChecks(), 0u);
    harness_.advance(0.2);
    EXPECT_EQ(FailedChecks(), 1u);
    harness_.advance(34.0);
    EXPECT_EQ(FailedChecks(), 2u);
    tutor_->MissionTipsEnd();
    EXPECT_EQ(Find("Node_manager")->getActionByTag(TutorView::kMissionTipsTag), nullptr);
    // The collection is shared, so the missions made here are taken out again and do not reach a
    // later test.
    missions->MissionsClear();
    missions->ClearGameMissions();
}

}  // namespace
