// The lively monster on the pet's shared skeleton: hits and triggers counted without animations,
// done hiding the pet, and the row events that chain monsters and the pet.
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "MonsterWorldFixture.h"

namespace monsters_test {
namespace {

class LivelyMonsterTest : public MonsterWorld {
protected:
    LivelyMonsterTest() : tool_(GameProp::Create()) { tool_->retain(); }
    ~LivelyMonsterTest() override { tool_->release(); }

    // An unbound prop: a counterpart that is a prop but hears no moments.
    GameProp *tool_;
};

TEST_F(LivelyMonsterTest, CountsItsHitsAndIsGoneAfterTheLastHidingThePetUntilReadiedAgain) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{107,3}]")}});
    Launch();
    BuildStage();
    GameLivelyMonster *dirt = Lively(0);
    ASSERT_NE(dirt, nullptr);
    for (int hit = 1; hit <= 2; ++hit) {
        ASSERT_TRUE(dirt->IsMonsterCanCollision(tool_));
        EXPECT_TRUE(dirt->OnCollision(tool_));
        EXPECT_EQ(dirt->monster_info()->hits_left(), 3 - hit);
        Step();
        EXPECT_EQ(State(dirt), 1) << "hit " << hit;
        EXPECT_TRUE(pet_->isVisible());
    }
    EXPECT_TRUE(dirt->OnCollision(tool_));
    EXPECT_TRUE(dirt->IsMonsterLogicComplete(tool_));
    Step();
    EXPECT_EQ(State(dirt), 5);
    EXPECT_TRUE(dirt->IsMonsterStateComplete(tool_));
    EXPECT_FALSE(pet_->isVisible());
    EXPECT_EQ(dirt->positive(), nullptr);
    Step(10);
    EXPECT_FALSE(pet_->isVisible());
    // The pet arrives again: shown, and the monster active but still clean, as it was not ready.
    Arrive();
    EXPECT_TRUE(pet_->isVisible());
    EXPECT_EQ(State(dirt), 1);
    EXPECT_EQ(dirt->monster_info()->hits_left(), 0);
    // A new room stage readies it: the hits are counted anew.
    Rebuild();
    EXPECT_EQ(State(dirt), 1);
    EXPECT_EQ(dirt->monster_info()->hits_left(), 3);
}

TEST_F(LivelyMonsterTest, OnlyPropsReachAMonsterAndAMonsterWithoutHitsOrTriggersRefusesThem) {
    WriteMonsters(
        {{1, MonsterRow(1, 2, "{0,0,0,0}", "[{107,1}]")}, {2, MonsterRow(2, 2, "{0,0,0,0}", "[]")}});
    Launch();
    BuildStage();
    GamePositiveObject *not_a_prop = GamePositiveObject::Create();
    EXPECT_FALSE(Lively(0)->OnCollision(not_a_prop));
    EXPECT_EQ(State(Lively(0)), 1);
    // Without hits or triggers in its row a tool never gets to it.
    EXPECT_FALSE(Lively(1)->IsMonsterCanCollision(tool_));
    EXPECT_TRUE(Lively(0)->IsMonsterCanCollision(tool_));
}

TEST_F(LivelyMonsterTest, WithEvent115GoActiveOutsideActiveOnlyRestoresThePlacement) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{107,3}.{115,2}]")}});
    Launch();
    BuildStage();
    GameLivelyMonster *dirt = Lively(0);
    // The pet's arrival could not make it active either: it stayed ready.
    EXPECT_EQ(State(dirt), 0);
    dirt->OnHit(tool_);
    Step();
    // The hit leaves hits over; its idle step could not leave the hit state.
    EXPECT_EQ(State(dirt), 4);
    EXPECT_EQ(dirt->monster_info()->hits_left(), 2);
    pet_->setPosition(5.0f, 5.0f);
    dirt->GoActive();
    Step();
    EXPECT_EQ(State(dirt), 4);
    EXPECT_EQ(pet_->getPosition(), kPetPosition);
}

TEST_F(LivelyMonsterTest, ATouchWithEvents5And119HitsTheActiveMonsterWithoutACounterpart) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{5}.{119}.{107,2}]")}});
    Launch();
    BuildStage();
    GameLivelyMonster *pest = Lively(0);
    EXPECT_TRUE(pest->UserTouchBegin(0, engine::Vec2(0.0f, 0.0f)));
    EXPECT_EQ(pest->monster_info()->hits_left(), 1);
    EXPECT_EQ(pest->positive(), nullptr);
    Step();
    EXPECT_EQ(State(pest), 1);
    // Not active any more: the touch is taken but hits nothing.
    pest->GoGone();
    EXPECT_TRUE(pest->UserTouchBegin(0, engine::Vec2(0.0f, 0.0f)));
    EXPECT_EQ(pest->monster_info()->hits_left(), 1);
    EXPECT_FALSE(pest->UserTouchCancelled(0, engine::Vec2(0.0f, 0.0f)));
}

// Event 104 of monster 1 tells monster 2 to appear at its moment; monster 2's event 16 then asks
// lively monster 3 for resource 9, which has no row, so each telling writes one line.
struct MomentCase {
    int moment;   // parameter 2 of event 104
    int at_hit;   // lines once the monster entered on_hit
    int at_done;  // lines once it entered done as well
};

class CauseMonsterMomentTest : public LivelyMonsterTest, public ::testing::WithParamInterface<MomentCase> {};

// Monster 1 takes two hits and, with event 115, stays hit between them, so both on_hit and done are
// entered (115 also keeps it from becoming active, so the first hit comes straight from the tool).
TEST_P(CauseMonsterMomentTest, Event104FiresOnlyAtItsMoment) {
    const MomentCase &c = GetParam();
    const std::string events = "[{107,2}.{115,1}.{104,2," + std::to_string(c.moment) + "}]";
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", events)},
                   {2, MonsterRow(2, 2, "{0,0,0,0}", "[{102}.{16,3,9}]")},
                   {3, MonsterRow(3, 2, "{0,0,0,0}", "[]")}});
    Launch();
    BuildStage();
    const std::string line = "GameMonster function:RefreshImgRes";
    ASSERT_TRUE(Lively(0)->OnHit(tool_));
    EXPECT_EQ(GameLines(line).size(), 0u);
    Step();
    ASSERT_EQ(State(Lively(0)), 4);
    EXPECT_EQ(static_cast<int>(GameLines(line).size()), c.at_hit);
    ASSERT_TRUE(Lively(0)->OnCollision(tool_));
    Step();
    ASSERT_EQ(State(Lively(0)), 5);
    EXPECT_EQ(static_cast<int>(GameLines(line).size()), c.at_done);
}

INSTANTIATE_TEST_SUITE_P(Moments, CauseMonsterMomentTest,
                         ::testing::Values(MomentCase{1, 1, 1}, MomentCase{3, 0, 1}, MomentCase{2, 0, 0},
                                           MomentCase{4, 0, 0}));

TEST_F(LivelyMonsterTest, Event104AtTheTriggerMomentFiresWhenTheMonsterEntersOnTrigger) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{101,1}.{104,2,2}]")},
                   {2, MonsterRow(2, 2, "{0,0,0,0}", "[{102}.{16,3,9}]")},
                   {3, MonsterRow(3, 2, "{0,0,0,0}", "[]")}});
    Launch();
    BuildStage();
    GameLivelyMonster *monster = Lively(0);
    // With event 101 a ready monster is triggered.
    monster->GoReady();
    Step();
    ASSERT_TRUE(monster->OnCollision(tool_));
    Step();
    EXPECT_EQ(State(monster), 3);
    EXPECT_EQ(GameLines("GameMonster function:RefreshImgRes").size(), 1u);
}

TEST_F(LivelyMonsterTest, ATriggerWithoutAnimationCountsNothingAndStaysTriggered) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{152}.{115,2}]")}});
    Launch();
    BuildStage();
    GameLivelyMonster *monster = Lively(0);
    ASSERT_TRUE(monster->IsMonsterCanTrigger());
    ASSERT_TRUE(monster->OnCollision(tool_));
    Step(3);
    EXPECT_EQ(State(monster), 3);
    EXPECT_EQ(monster->monster_info()->triggers_done(), 0);
    EXPECT_EQ(monster->positive(), tool_);
}

// With the pets' random order empty, as at run time, the pet events find no pet.
TEST_F(LivelyMonsterTest, PetAnimationEventsFindNoPetAndLogTheirHandler) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{124,1,5}.{117,1,5}]")},
                   {2, MonsterRow(2, 2, "{0,0,0,0}", "[{117,1,5}]")},
                   {3, MonsterRow(3, 2, "{0,0,0,0}", "[{118,1,5}]")},
                   {4, MonsterRow(4, 2, "{0,0,0,0}", "[{120,2,6}.{107,2}]")}});
    Launch();
    BuildStage(false);
    // Active fires only the first of 124, 117 and 118 the row has.
    EXPECT_EQ(GameLines("function:monster_ontrigger_start_cause_role_playani").size(), 1u);
    EXPECT_EQ(GameLines("function:monster_ontrigger_sign_cause_role_playani").size(), 1u);
    EXPECT_EQ(GameLines("function:monster_ontrigger_end_cause_role_playani").size(), 1u);
    EXPECT_EQ(GameLines("function:monster_onhit_sign_cause_role_playani").size(), 0u);
    ASSERT_TRUE(Lively(3)->OnCollision(tool_));
    EXPECT_EQ(GameLines("function:monster_onhit_sign_cause_role_playani").size(), 1u);
}

TEST_F(LivelyMonsterTest, Event125ResetsTheMonsterBeforeDoneIsEntered) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{107,1}.{125,1}]")}});
    Launch();
    BuildStage();
    GameLivelyMonster *monster = Lively(0);
    const size_t actions = scene_->getNumberOfRunningActions();
    ASSERT_TRUE(monster->OnCollision(tool_));
    // Prop row 1 is missing here: logged, and the monster resets all the same.
    EXPECT_EQ(GameLines("function:mosnter_event_ondonecomplete_cause_reset").size(), 1u);
    EXPECT_EQ(monster->monster_info()->hits_left(), 1);
    Step(2);
    EXPECT_EQ(State(monster), 1);
    EXPECT_TRUE(pet_->isVisible());
    // Done was never entered: no room check was scheduled.
    EXPECT_EQ(scene_->getNumberOfRunningActions(), actions);
}

TEST_F(LivelyMonsterTest, WithEvent100ADoneMonsterComesBackActiveWithoutBeingReadied) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{107,1}.{100}]")}});
    Launch();
    BuildStage();
    GameLivelyMonster *monster = Lively(0);
    ASSERT_TRUE(monster->OnCollision(tool_));
    Step();
    EXPECT_EQ(State(monster), 1);
    EXPECT_FALSE(pet_->isVisible());
    Step();
    EXPECT_TRUE(pet_->isVisible());
    EXPECT_EQ(monster->monster_info()->hits_left(), 0);
}

TEST_F(LivelyMonsterTest, Event13KeepsThePetShownWhenTheMonsterIsDone) {
    WriteMonsters({{1, MonsterRow(1, 2, "{0,0,0,0}", "[{107,1}.{13}]")}});
    Launch();
    BuildStage();
    ASSERT_TRUE(Lively(0)->OnCollision(tool_));
    Step();
    EXPECT_EQ(State(Lively(0)), 5);
    EXPECT_TRUE(pet_->isVisible());
}

}  // namespace
}  // namespace monsters_test
