// The pets: which reactions the priority admits, the sounds an animation brings, the mixes keeping
// the current animation in step, the touch areas, the rest timer with its hand tip, and a pass whose
// continuation runs exactly once however its animation ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAudioManager.h"
#include "Implementary/Data/EGameGoodType.h"
#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Role/ERoleFsmState.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "RoleWorldFixture.h"
#include "Shared/Tools/Fsm.h"
#include "engine/base/Random.h"

namespace {

using roles_test::RoleWorld;

// The check compares the asked animation with the one now current, and the test's name is slightly
// stronger than the table: while 5 is current, 4 is admitted as well as 6, yet 3 is still refused.
TEST_F(RoleWorld, ThePriorityAdmitsOnlyLaterAnimations) {
    LaunchStage();
    struct Case {
        int current;
        std::vector<int> admitted, refused;
    };
    // An animation never displaces itself: with 8 current, 9 is admitted but 8 is refused. With -1
    // current, 1 to 17 pass while 0 and 18 stay refused.
    const Case cases[] = {
        {8, {9, 10, 11, 12, 13, 14, 15, 16, 17}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, {0, 18}},
        {5, {4, 6}, {3, 5, 1}},
        {17, {}, {16, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        // Nothing is played between the checks, so each id in the row is judged against the same
        // current animation; a check that changed it would spoil the rest of the row.
        pet_->PlayRoleAni(c.current, true, nullptr, false);
        for (int ani : c.admitted) EXPECT_TRUE(pet_->CheckRoleAniPriority(ani)) << ani;
        for (int ani : c.refused) EXPECT_FALSE(pet_->CheckRoleAniPriority(ani)) << ani;
    }
}

// PlayAudioFromAni is called directly here, so the requested animation can differ from the current
// one. The rows with 6 and 1 over 8 stay silent for that reason, while 0 over 8 still sounds slot
// 0.
TEST_F(RoleWorld, AnAnimationBringsTheSoundOfItsSlotAndStopsTheLoopsOfOthers) {
    LaunchStage();
    struct Case {
        int ani, current;
        int slot;  // the slot heard, -1 none
        bool loops_stopped;
    };
    // Slot and animation numbers mostly match, but 4 and 5 are crossed: animation 4 sounds slot 5
    // and animation 5 sounds slot 4. Animation 18 starts nothing and still stops both loops.
    const Case cases[] = {
        {0, 8, 0, true},    {1, 1, 1, false},   {4, 4, 5, false},  {5, 5, 4, true},   {6, 6, 6, true},
        {17, 17, 17, true}, {18, 18, -1, true}, {6, 8, -1, false}, {1, 8, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.ani) + " over " + std::to_string(c.current));
        pet_->PlayRoleAni(c.current, true, nullptr, false);
        // Both loops sounding, so what stops them shows.
        GameAudioManager::SharedGameAudioManager()->PlayEffectAutoSaveLoop(701);
        GameAudioManager::SharedGameAudioManager()->PlayEffectAutoSaveLoop(705);
        // Drops what the setup recorded, so the starts and stops counted below come from
        // PlayAudioFromAni alone.
        sounds()->clear();
        pet_->PlayAudioFromAni(c.ani);
        const std::vector<engine::AudioCall> starts = sounds()->starts();
        if (c.slot < 0) {
            EXPECT_TRUE(starts.empty());
        } else {
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_EQ(starts[0].file, roles_test::SoundFile(c.slot));
            // Looping belongs to the slot, not the animation: animation 4 loops because it sounds
            // slot 5, and animation 5 does not because it sounds slot 4.
            EXPECT_EQ(starts[0].loop, c.slot == 0 || c.slot == 1 || c.slot == 5);
        }
        size_t stops = 0;
        for (const engine::AudioCall &call : sounds()->calls())
            stops += call.kind == engine::AudioCall::Kind::Stop ? 1 : 0;
        // Three outcomes: 2 stops when both loops end, 1 when a sounding 1 or 4 ends just one of
        // them, 0 when the request is ignored. So 4 over 4 expects 1, but 1 over 8 expects 0
        // because its slot is -1.
        EXPECT_EQ(stops, c.loops_stopped ? 2u : (c.ani == 1 || c.ani == 4) && c.slot >= 0 ? 1u : 0u);
    }
}

TEST_F(RoleWorld, TheMixesMoveTheCurrentAnimationOnlyWhenNothingElseCameBetween) {
    LaunchStage();
    // Animation 6 is current at once and 17 follows after 0.5 s: still 6 at 0.45 s, 17 at 0.55 s.
    pet_->PlayMixRoleAni(6, 17, true, 0.5f, true);
    EXPECT_EQ(pet_->cur_role_ani(), 6);
    harness_.advance(0.45);
    EXPECT_EQ(pet_->cur_role_ani(), 6);
    harness_.advance(0.1);
    EXPECT_EQ(pet_->cur_role_ani(), 17);
    EXPECT_EQ(Starts(17), 1u);

    pet_->PlayMixRoleAni(6, 17, true, 0.5f, true);
    harness_.advance(0.2);
    pet_->PlayRoleAni(9, false, nullptr, false);
    // Now 0.7 s after the mix began, past its 0.5 s switch, which must have found 9 instead of 6
    // and left it alone.
    harness_.advance(0.5);
    EXPECT_EQ(pet_->cur_role_ani(), 9) << "a play in between keeps its animation";

    // The mouse's mix takes b whatever ran, with the mouse's sound once.
    sounds()->clear();
    pet_->PlayMix3LaoshuRoleAni(8, 5, 8, true, true, 0.5f, 8.5f, false);
    harness_.advance(0.2);
    pet_->PlayRoleAni(12, true, nullptr, false);
    // At 0.6 s the switch to 5 is past, although 12 was played at 0.2 s; the previous mix would
    // have given way here.
    harness_.advance(0.4);
    EXPECT_EQ(pet_->cur_role_ani(), 5);
    EXPECT_EQ(sounds()->countStarts("sound/android/mouse.ogg"), 1u);
    EXPECT_EQ(Starts(4), 1u) << "animation 5 sounds slot 4";

    // The bed plays its first animation alone; its "sound" event is the pet's sound 16.
    sounds()->clear();
    pet_->PlayMixChuangRoleAni(16, 8, true, 7.5f, false);
    EXPECT_EQ(Animation(), "bed");
    harness_.advance(0.6);
    EXPECT_EQ(Starts(16), 2u) << "once for the start, once for the event";
    // This is 2.05 s after the start, well short of the 7.5 handed to the mix, so the return to 8
    // comes from the bed animation's own end.
    harness_.advance(1.45);
    EXPECT_EQ(pet_->cur_role_ani(), 8);
    EXPECT_EQ(Animation(), "idle") << "back to idle at the bed's end";
}

TEST_F(RoleWorld, TheLowestAreaUnderThePointIsSelected) {
    LaunchStage();
    // Moved and halved, so a hit test that ignored the skeleton's position or scale would miss the
    // areas.
    skeleton_->setPosition(engine::Vec2(200.0f, 100.0f));
    skeleton_->setScale(0.5f);
    harness_.step();
    struct Case {
        engine::Vec2 local;
        int area;
    };
    // The points are in the pet's own coordinates and World() converts them for the call; -1 means
    // that no area lies under the point.
    const Case cases[] = {
        {{0, 200}, 0},  {{50, 200}, 1}, {{0, 50}, 2},   {{-120, 20}, 3},
        {{120, 20}, 4}, {{0, -30}, 5},  {{0, 400}, -1}, {{-200, -200}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(pet_->SelectBoundingBox(World(c.local)), c.area);
    }
}

TEST_F(RoleWorld, ATouchOnThePlayScreenLeavesAnIdlePetAloneElsewhereItIsChosen) {
    LaunchStage();
    GameSelectView *select = Register<GameSelectView>(GameSelectView::kViewId);
    pet_->GoActive();
    harness_.step();
    // Taken before the tap, since the test cares that the touch earns nothing, not what the bar
    // holds.
    const int progress = economy()->bar_progress();
    harness_.tap(World(engine::Vec2(0, 50)));
    EXPECT_EQ(Count("GameRole::PlayRoleAni"), 0u);
    EXPECT_EQ(economy()->bar_progress(), progress);
    EXPECT_EQ(select->last_selected(), kGameRoleNone);

    ScreenManager::SharedSceneManager()->set_running_screen_id(4);
    harness_.tap(World(engine::Vec2(0, 50)));
    EXPECT_EQ(select->last_selected(), kGameRole0);

    ViewManager::SharedLayoutManager()->RemoveLayout(GameSelectView::kViewId);
    harness_.tap(World(engine::Vec2(0, 50)));
    // With the select view removed there is nobody to choose the pet, and the touch ends in a
    // single log line.
    EXPECT_EQ(Count("GameRole function:operator()"), 1u);
}

class RoleRestTest : public RoleWorld {
protected:
    // The log is cleared after the step, so later counts leave out whatever entering the room
    // wrote.
    void EnterRoom(int state) {
        pet_->role_fsm()->GoState(Fsm::kRootStateId, state);
        harness_.step();
        engine::Log::clear();
    }
    size_t Rests() { return Count("GameRole::PlayRoleAni 15") + (pet_->cur_role_ani() == 15 ? 1 : 0); }
};

TEST_F(RoleRestTest, TwentySecondsAfterARoomAnIdlePetRestsAndTheHandPoints) {
    LaunchStage();
    EnterRoom(kRoleStateInteractive);
    frame_menu_->EnterCompetitionBtn();
    // Stops just short of the 20 s so that the next two steps cross it; this pins the delay from
    // both sides.
    harness_.advance(19.98);
    EXPECT_EQ(pet_->cur_role_ani(), 8);
    EXPECT_EQ(Count("FrameMenuView::RefreshHandTips"), 0u);
    harness_.step(2);
    EXPECT_EQ(pet_->cur_role_ani(), 15);
    EXPECT_EQ(Animation(), "rest");
    EXPECT_EQ(Count("FrameMenuView::RefreshHandTips"), 1u);
    engine::Node *hand = harness_.find("ani_hand_tips");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), roles_test::kIconPosition);
    harness_.advance(1.5);
    EXPECT_EQ(pet_->cur_role_ani(), 8) << "the rest, then the idle loop";
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(RoleRestTest, TheTimerRestartsButABusyPetStopsIt) {
    LaunchStage();
    pet_->CheckRoleRest();
    harness_.advance(5.0);
    pet_->CheckRoleRest();
    // Now 24.9 s after the first check and 19.9 s after the second. A first timer left running
    // would have fired at 20 s, so the second call must replace it.
    harness_.advance(19.9);
    EXPECT_EQ(Count("FrameMenuView::RefreshHandTips"), 0u) << "one check, 20 s after the second";
    harness_.advance(0.2);
    EXPECT_EQ(Count("FrameMenuView::RefreshHandTips"), 1u);

    // Busy at the next check: no reaction and no later check.
    pet_->PlayRoleAni(12, true, nullptr, false);
    harness_.advance(60.0);
    EXPECT_EQ(Count("FrameMenuView::RefreshHandTips"), 1u);
}

TEST_F(RoleRestTest, AShownLoadingRootPostponesTheCheckAndTheDressUpRoomPointsAtTheContest) {
    LaunchStage();
    loading_root_->setVisible(true);
    pet_->CheckRoleRest();
    harness_.advance(20.1);
    EXPECT_EQ(Count("FrameMenuView::RefreshHandTips"), 0u);
    EXPECT_EQ(pet_->cur_role_ani(), 8);
    loading_root_->setVisible(false);
    // About 40 s in all: the first check ran out behind the loading root and must have started
    // another full wait, or no tip would ever come.
    harness_.advance(20.0);
    EXPECT_EQ(Count("FrameMenuView::RefreshHandTips"), 1u) << "restarted while the loading showed";

    // The game and the pet have separate state machines, and both are put into the dress-up state
    // before the hand is checked.
    RuntimeInfo::SharedRuntimeInfo()->fsm()->GoState(Fsm::kRootStateId, kGameStateDressup);
    harness_.step();
    EnterRoom(kRoleStateDressup);
    frame_menu_->EnterCompetitionBtn();
    harness_.advance(20.1);
    EXPECT_EQ(harness_.find("ani_hand_tips")->getPosition(), engine::Vec2(560.0f, 120.0f));
}

class RolePassTest : public RoleWorld {};

TEST_F(RolePassTest, APassContinuesOnceHoweverItsAnimationEnds) {
    LaunchStage();
    int ends = 0;
    pet_->RoleOnPass([&ends] { ++ends; });
    EXPECT_EQ(Animation(), "pass");
    harness_.advance(1.1);
    EXPECT_EQ(ends, 1) << "at its completion";
    EXPECT_EQ(pet_->cur_role_ani(), 8);

    pet_->RoleOnPass([&ends] { ++ends; });
    // Half a second is before the pass ends by itself, so the next play really interrupts it.
    harness_.advance(0.5);
    pet_->PlayRoleAni(14, false, nullptr, true);
    // No frame is stepped after the play, so the continuation has to run inside PlayRoleAni
    // itself. The 3 s that follow outlast the pass and would reveal a second call.
    EXPECT_EQ(ends, 2) << "cut short by a reaction";
    harness_.advance(3.0);
    EXPECT_EQ(ends, 2) << "and never again";

    // An unbound pet has nothing to wait for.
    GameRole *other = RuntimeInfo::SharedRoleCollection()->game_roles().at(2);
    other->RoleOnPass([&ends] { ++ends; });
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(other->cur_role_ani(), 8);
}

TEST_F(RolePassTest, AFullBarWhosePassIsCutByAToysReactionStillGivesTheInputBack) {
    files_.Write(FixtureFiles::TableFile(13),
                 R"([{"ClassID": 1, "MissionID": 0}, {"ClassID": 2, "MissionID": 0}])");
    files_.Write(FixtureFiles::TableFile(19), R"([{"ClassID": 86, "Type": 5, "ProduceCoin": 50}])");
    LaunchStage();
    EconomyManager *manager = RuntimeInfo::SharedEconomyManager();
    // Leaves the bar nearly full, so the phonograph's credit is what fills it and starts the pass.
    ASSERT_TRUE(manager->AddUserProgress(95, engine::Vec2::ZERO));
    manager->AddUserProgressForGood(kGoodPhonograph);
    EXPECT_TRUE(manager->pass_running());
    // The amounts fly to the bar, then the pass's coins pop up and bounce away.
    harness_.advance(6.5);
    EXPECT_EQ(Animation(), "pass");
    // The next good's credit comes in while the pass plays: its reaction 14 cuts the pass short.
    manager->AddUserProgressForGood(kGoodBall);
    harness_.advance(2.0);
    // Both are given back by the pass's continuation. Were it lost when reaction 14 cuts in, the
    // pass would count as running for good and the screen would stay locked.
    EXPECT_FALSE(manager->pass_running());
    EXPECT_FALSE(screen_->IsUiLock());
}

TEST(RoleCollectionTest, TheContestGetsTwelveEntriesAfterWhatWasThere) {
    engine::Random::seed(7);
    RoleCollection roles;
    // Two entries are there beforehand, so 12 more make 14 and the new ones start at index 2.
    std::vector<RoleCollection::RoleDressupInfo> entries(2);
    entries[0].contest_value = 5;
    roles.GetRandomCompetitionRoles(5, entries);
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[0].contest_value, 5);
    // Each of the four types comes up three times in these twelve. The order is checked exactly,
    // the dress-up ids only by their range.
    const int types[] = {0, 1, 2, 3, 0, 3, 1, 2, 0, 2, 1, 3};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(entries[i + 2].role_type, types[i]);
        EXPECT_EQ(entries[i + 2].contest_value, 0);
        EXPECT_GE(entries[i + 2].dressup_id, 200);
        EXPECT_LE(entries[i + 2].dressup_id, 203);
    }
    EXPECT_EQ(roles.GetCurRandomRoleType(), kGameRoleNone) << "no order before the first step";
}

}  // namespace
