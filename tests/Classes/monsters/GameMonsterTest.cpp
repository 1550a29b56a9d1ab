// The monster base on the pet's shared skeleton node: its area, the lifecycle that shows and hides
// the pet, and the answers it gives the tools.
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/GameObject/Prop/GameProp.h"
#include "MonsterWorldFixture.h"

namespace monsters_test {
namespace {

using GameMonsterTest = MonsterWorld;

// The Trigger values are scaled by the 0.8 recorded at binding and added to the pet's position:
// -90 becomes -72, 140 becomes 112 and a side of 50 becomes 40, measured from 320, 300.
TEST_F(GameMonsterTest, TheAreaIsTheTriggerRectAtThePetsAnchorWithTheScaleRecordedAtBinding) {
    WriteMonsters({{1, MonsterRow(1, 0, "{-90,140,50,50}", "[]")}});
    Launch();
    BuildStage();
    GameMonster *knot = Monster(0);
    EXPECT_EQ(knot->GetObjAreaInWorld(), engine::Rect(320.0f - 72.0f, 300.0f + 112.0f, 40.0f, 40.0f));
    // The pet moves and grows: the area follows the pet but keeps the recorded scale.
    pet_->setPosition(100.0f, 50.0f);
    // If the area read the node's live scale, the offsets would become -180 and 280 and the sides
    // 100. The second expectation differs from the first only in the position, which is read anew
    // on each call.
    pet_->setScale(2.0f);
    EXPECT_EQ(knot->GetObjAreaInWorld(), engine::Rect(100.0f - 72.0f, 50.0f + 112.0f, 40.0f, 40.0f));
    // A zero Trigger rectangle leaves the object's own area, which a skeleton node does not have.
    EXPECT_EQ(Monster(1)->GetObjAreaInWorld(), engine::Rect::ZERO);
}

// Requests and their effects are checked apart here: visibility, opacity and position change on
// entering a state, and a state is entered by the Step after the request. State 0 is ready and 1
// is active.
TEST_F(GameMonsterTest, ReadyHidesTheSharedPetAndActiveShowsItBackAtItsRecordedPlacement) {
    WriteMonsters({});
    Launch();
    BuildStage();
    EXPECT_TRUE(pet_->isVisible());
    EXPECT_EQ(pet_->getOpacity(), 255);
    // The pet is moved off its place so that the later position check proves a restore and not
    // merely a pet that never moved.
    pet_->setPosition(10.0f, 10.0f);
    // Active monsters only record the way back to ready; the machines enter it at their next tick.
    RuntimeInfo::SharedMonsterCollection()->MonstersGoReady();
    EXPECT_TRUE(pet_->isVisible());
    Step();
    EXPECT_EQ(State(Monster(0)), 0);
    EXPECT_FALSE(pet_->isVisible());
    EXPECT_EQ(pet_->getOpacity(), 0);
    RuntimeInfo::SharedMonsterCollection()->MonstersGoActive();
    // Still hidden, because the active request also waits for the next tick.
    EXPECT_FALSE(pet_->isVisible());
    Step();
    EXPECT_TRUE(pet_->isVisible());
    EXPECT_EQ(pet_->getOpacity(), 255);
    EXPECT_EQ(pet_->getPosition(), kPetPosition);
    EXPECT_EQ(State(Monster(0)), 1);
}

// Two requests made before one tick do not queue: the later one replaces the earlier, and the
// entry work of the replaced state is never run.
TEST_F(GameMonsterTest, ReadyAndActiveInOneStepFromAHitEnterOnlyActive) {
    WriteMonsters({{1, MonsterRow(1, 0, "{0,0,0,0}", "[{107,3}]")}});
    Launch();
    BuildStage();
    GameMonster *monster = Monster(0);
    // A plain monster counts nothing and stays hit.
    monster->OnHit(nullptr);
    Step();
    ASSERT_EQ(State(monster), 4);
    // The row allows 3 hits and the plain OnHit above took none, so this direct count leaves 2.
    // Entering ready would put it back to 3, which makes the skipped state visible at the end.
    monster->monster_info()->HitOnce();
    monster->GoReady();
    monster->GoActive();
    Step();
    EXPECT_EQ(State(monster), 1);
    // Ready would have counted the hits anew.
    EXPECT_EQ(monster->monster_info()->hits_left(), 2);
}

// With event 101 a ready monster already counts as complete; without it only done does.
TEST_F(GameMonsterTest, StateCompleteIsDoneOrWithEvent101AlsoReady) {
    WriteMonsters(
        {{1, MonsterRow(1, 0, "{0,0,0,0}", "[]")}, {2, MonsterRow(2, 0, "{0,0,0,0}", "[{101,1}]")}});
    Launch();
    BuildStage();
    GameMonster *plain = Monster(0);
    GameMonster *named = Monster(1);
    EXPECT_FALSE(plain->IsMonsterStateComplete(nullptr));
    EXPECT_FALSE(named->IsMonsterStateComplete(nullptr));
    // No Step follows these requests, so the answer goes by the state asked for and not by the one
    // the machine has entered so far.
    plain->GoReady();
    named->GoReady();
    EXPECT_FALSE(plain->IsMonsterStateComplete(nullptr));
    EXPECT_TRUE(named->IsMonsterStateComplete(nullptr));
    plain->GoGone();
    named->GoGone();
    EXPECT_TRUE(plain->IsMonsterStateComplete(nullptr));
    EXPECT_TRUE(named->IsMonsterStateComplete(nullptr));
}

// This answer looks at the hits left alone, not at the state. Without event 107 the count is 0
// from the start, while {107,1} needs one hit to go from 1 to 0.
TEST_F(GameMonsterTest, LogicCompleteMeansNoHitsLeftSoAMonsterWithoutHitsIsCompleteAtOnce) {
    WriteMonsters(
        {{1, MonsterRow(1, 0, "{0,0,0,0}", "[]")}, {2, MonsterRow(2, 0, "{0,0,0,0}", "[{107,1}]")}});
    Launch();
    BuildStage();
    EXPECT_TRUE(Monster(0)->IsMonsterLogicComplete(nullptr));
    EXPECT_FALSE(Monster(1)->IsMonsterLogicComplete(nullptr));
    Monster(1)->monster_info()->HitOnce();
    EXPECT_TRUE(Monster(1)->IsMonsterLogicComplete(nullptr));
}

// Row ids start at 1 and Monster() indexes at 0, so {17,2} and {17,3} name Monster(1) and
// Monster(2). One listed monster that is active or triggered is enough to block the hit.
TEST_F(GameMonsterTest, AMonsterCannotBeHitAsleepOrWhileAListedMonsterIsActiveOrTriggered) {
    WriteMonsters({{1, MonsterRow(1, 0, "{0,0,0,0}", "[{17,2}.{17,3}]")}});
    Launch();
    BuildStage();
    GameMonster *blocked = Monster(0);
    GameMonster *first = Monster(1);
    GameMonster *second = Monster(2);
    // Both listed monsters are active.
    EXPECT_FALSE(blocked->IsMonsterCanCollision(nullptr));
    // The first listed monster stops blocking here, but the second is still active, so the answer
    // stays false.
    first->OnAction();
    EXPECT_FALSE(blocked->IsMonsterCanCollision(nullptr));
    // Being hit does not block, nor does being gone below; with the first monster in its action,
    // nothing is left to hold the hit back.
    second->OnHit(nullptr);
    EXPECT_TRUE(blocked->IsMonsterCanCollision(nullptr));
    second->GoGone();
    EXPECT_TRUE(blocked->IsMonsterCanCollision(nullptr));
    // A trigger blocks again even after the monster was gone, so the answer follows the current
    // state and remembers nothing.
    second->OnTrigger(nullptr);
    EXPECT_FALSE(blocked->IsMonsterCanCollision(nullptr));
    // This lifts the block from the list first, so that the refusal after Sleep can come only from
    // the sleep. Awake then brings the hit back with no other change.
    second->OnAction();
    blocked->Sleep();
    EXPECT_FALSE(blocked->IsMonsterCanCollision(nullptr));
    blocked->Awake();
    EXPECT_TRUE(blocked->IsMonsterCanCollision(nullptr));
}

// Event 5 lets a row take the begin of a touch, 6 the move and 7 the end. Each is looked up by
// itself, so a row with 5 and 7 still refuses the move between them.
TEST_F(GameMonsterTest, TouchesAreTakenOnlyByTheirRowEventsAndACancelNever) {
    WriteMonsters(
        {{1, MonsterRow(1, 0, "{0,0,0,0}", "[{5}.{7}]")}, {2, MonsterRow(2, 0, "{0,0,0,0}", "[{6}]")}});
    Launch();
    BuildStage();
    const engine::Vec2 at(0.0f, 0.0f);
    EXPECT_TRUE(Monster(0)->UserTouchBegin(0, at));
    EXPECT_FALSE(Monster(0)->UserTouchMove(0, at));
    EXPECT_TRUE(Monster(0)->UserTouchEnd(0, at));
    EXPECT_FALSE(Monster(0)->UserTouchCancelled(0, at));
    EXPECT_FALSE(Monster(1)->UserTouchBegin(0, at));
    EXPECT_TRUE(Monster(1)->UserTouchMove(0, at));
    EXPECT_FALSE(Monster(1)->UserTouchCancelled(0, at));
}

TEST_F(GameMonsterTest, EnteringDoneHidesThePetAndSchedulesTheRoomCheckOnTheScreenWhateverTheRow) {
    WriteMonsters({});
    Launch();
    BuildStage();
    // The scene may already run actions of its own, so the checks compare with this count instead
    // of with fixed numbers.
    const size_t before = scene_->getNumberOfRunningActions();
    // Two monsters on the same pet are sent to done to show that each schedules its own check,
    // hence before + 2, although the pet is hidden only once.
    Monster(5)->GoGone();
    Monster(6)->GoGone();
    EXPECT_TRUE(pet_->isVisible());
    Step();
    EXPECT_FALSE(pet_->isVisible());
    EXPECT_EQ(scene_->getNumberOfRunningActions(), before + 2);
    // The check is 0.5 s later and does nothing.
    harness_.advance(0.5);
    EXPECT_EQ(scene_->getNumberOfRunningActions(), before);
    EXPECT_EQ(FailedChecks(), 0u);
}

// In {16,3,5} the first parameter is the row id of the monster to show and the second the
// resource. The target decides the outcome: row 3 has type 2, the lively kind, and monster 4 is of
// another kind.
TEST_F(GameMonsterTest, Event16ShowsTheImageOfALivelyMonsterAndLogsAnyOtherKind) {
    WriteMonsters({{1, MonsterRow(1, 0, "{0,0,0,0}", "[{16,3,5}]")},
                   {2, MonsterRow(2, 0, "{0,0,0,0}", "[{16,4,5}]")},
                   {3, MonsterRow(3, 2, "{0,0,0,0}", "[]")}});
    Launch();
    BuildStage();
    // A low opacity set beforehand makes the 255 below proof that the event reached the shared
    // node, even though the event was sent to Monster(0).
    pet_->setOpacity(10);
    Monster(0)->HandleFsmEvent(16);
    // The lively monster's image is the pet's node: full opacity; resource 5 has no row.
    EXPECT_EQ(pet_->getOpacity(), 255);
    // The missing resource row is logged, yet the opacity was still raised, so a failed picture
    // does not leave the pet faded.
    EXPECT_EQ(GameLines("GameMonster function:RefreshImgRes").size(), 1u);
    // This target is turned down by the event's handler, so the line carries the handler's name
    // and not RefreshImgRes.
    Monster(1)->HandleFsmEvent(16);
    EXPECT_EQ(GameLines("function:event_monster_refresh_monster_img").size(), 1u);
}

// The monster object outlives its binding: Clear drops what it points to, and the same object can
// be bound again later.
TEST_F(GameMonsterTest, ClearForgetsTheNodeTheMachineAndTheType) {
    WriteMonsters({});
    Launch();
    BuildStage();
    GameMonster *monster = Monster(3);
    monster->Clear();
    EXPECT_EQ(monster->node(), nullptr);
    EXPECT_EQ(monster->fsm(), nullptr);
    EXPECT_EQ(monster->monster_type(), -1);
    EXPECT_EQ(monster->monster_info(), nullptr);
    // With the row information gone, an event query has to answer false and must not reach through
    // the null pointer.
    EXPECT_FALSE(monster->ExistFsmEvent(107));
    // A new binding makes a new machine.
    monster->InitMonster(static_cast<EGameMonsterType>(3), pet_, true);
    EXPECT_NE(monster->fsm(), nullptr);
    EXPECT_EQ(monster->monster_type(), 3);
}

}  // namespace
}  // namespace monsters_test
