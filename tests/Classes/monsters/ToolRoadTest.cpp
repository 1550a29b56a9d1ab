// The monster side of a care tool dragged onto the pet, through the harness: two tools bound as the
// tool menu binds them, three monsters on the pet's skeleton, and the player's finger.
#include "Classes/props/PropWorldFixture.h"
#include "Implementary/Data/Dynamic/MonsterInfo.h"
#include "Implementary/GameObject/Monster/GameLivelyMonster.h"

namespace monsters_test {
namespace {

using engine::Vec2;
using props_test::HandlerRow;
using props_test::kPetPosition;
using props_test::MonsterRow;
using props_test::PropRow;

class ToolRoadTest : public props_test::PropWorld {
protected:
    // The comb (prop 0) works on monsters 1 and 2, the shower (prop 1) on monster 3. Neither tool has
    // animations, and a hit is complete when the target reports the end of it (event 119, moment 6).
    void BuildWorld(const std::string &first_events, const std::string &third_events = "[{107,1}]") {
        WriteMonsters({{1, MonsterRow(1, 2, "{-100,100,40,40}", first_events)},
                       {2, MonsterRow(2, 2, "{60,100,40,40}", "[{107,1}]")},
                       {3, MonsterRow(3, 2, "{-20,-100,40,40}", third_events)}});
        WriteProps(
            {{1, PropRow(1, "[{4,1,2}]", props_test::kToolEvents, 10, 0)},
             {2, PropRow(2, "[{4,3}]", props_test::kToolEvents, 11, 1)}},
            {{1, HandlerRow(1, "{0,0,40,40}", "[{119,6}]")}, {2, HandlerRow(2, "{0,0,40,40}", "[{119,6}]")}});
        Launch();
        Unlock(10);
        Unlock(11);
        comb_ = BindTool(static_cast<EGamePropType>(0), "ani_shuzi", Vec2(100, 100));
        shower_ = BindTool(static_cast<EGamePropType>(1), "ani_huasa", Vec2(200, 100));
        ActivateTools();
        engine::Log::clear();
    }

    // The first move carries the tool there, the second searches where it now is.
    void MoveOnto(GameProp *prop, const engine::Rect &area) {
        const Vec2 point = Over(prop, area);
        harness_.touchMove(point);
        harness_.step();
        harness_.touchMove(point + Vec2(1, 0));
    }

    static MonsterInfo *Info(int type) { return Monster(type)->monster_info(); }

    GameLivelyProp *comb_ = nullptr;
    GameLivelyProp *shower_ = nullptr;
};

TEST_F(ToolRoadTest, TheLastHitTakesThePetsNodeAwayUntilTheMonstersAreReadiedAgain) {
    BuildWorld("[{107,2}]");
    EXPECT_EQ(Monster(0)->GetObjAreaInWorld(),
              engine::Rect(kPetPosition.x - 100, kPetPosition.y + 100, 40, 40));
    harness_.touchDown(Grip(comb_));
    harness_.step();
    MoveOnto(comb_, Monster(0)->GetObjAreaInWorld());
    // Without animations the three moments reach the tool inside the move: the hit is over.
    EXPECT_EQ(Info(0)->hits_left(), 1);
    EXPECT_EQ(State(comb_), GamePositiveObject::kStateControl);
    EXPECT_FALSE(comb_->GetTargetInfo(kGameObjectMonster, 1)->done);
    harness_.touchMove(Over(comb_, Monster(0)->GetObjAreaInWorld()) + Vec2(2, 0));
    EXPECT_EQ(Info(0)->hits_left(), 0);
    EXPECT_TRUE(comb_->GetTargetInfo(kGameObjectMonster, 1)->done);
    EXPECT_TRUE(pet_->isVisible());
    harness_.step();
    EXPECT_EQ(State(Monster(0)), GameNegativeObject::kStateDone);
    EXPECT_FALSE(pet_->isVisible()) << "the monster's node is the pet's";
    harness_.touchUp(Grip(comb_));
    harness_.advance(2.0);
    EXPECT_FALSE(pet_->isVisible());
    RuntimeInfo::SharedMonsterCollection()->MonstersGoReady();
    RuntimeInfo::SharedMonsterCollection()->MonstersGoActive();
    harness_.step();
    EXPECT_TRUE(pet_->isVisible());
    EXPECT_EQ(pet_->getPosition(), kPetPosition);
}

TEST_F(ToolRoadTest, Event125GivesTheToolItsTargetBackAndTheMonsterItsHits) {
    BuildWorld("[{107,1}.{125,1}]");
    harness_.touchDown(Grip(comb_));
    harness_.step();
    MoveOnto(comb_, Monster(0)->GetObjAreaInWorld());
    const PropTargetInfo *entry = comb_->GetTargetInfo(kGameObjectMonster, 1);
    EXPECT_FALSE(entry->hit);
    EXPECT_FALSE(entry->done);
    EXPECT_EQ(Info(0)->hits_left(), 1);
    harness_.step(2);
    EXPECT_EQ(State(Monster(0)), GameNegativeObject::kStateActive);
    EXPECT_TRUE(pet_->isVisible()) << "done was never entered";
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(ToolRoadTest, Event121MakesTheHittingToolHitOnceMoreAndNoMore) {
    BuildWorld("[{107,3}.{121,1}]");
    harness_.touchDown(Grip(comb_));
    harness_.step();
    MoveOnto(comb_, Monster(0)->GetObjAreaInWorld());
    // The tool's own hit and the one the monster asked for.
    EXPECT_EQ(Info(0)->hits_left(), 1);
    harness_.step();
    EXPECT_EQ(State(Monster(0)), GameNegativeObject::kStateActive);
}

TEST_F(ToolRoadTest, AThrownMonsterNoToolAdoptsPutsThePetBackWhereItWas) {
    // Monster 3 throws itself into the shower when it becomes active.
    BuildWorld("[{107,1}]", "[{107,1}.{116,2}]");
    harness_.advance(1.0);
    // The shower hit the monster at the arrival without taking the node: the pet hangs where it did,
    // held by its parent alone.
    EXPECT_EQ(Info(2)->hits_left(), 0);
    EXPECT_EQ(pet_->getParent(), scene_);
    EXPECT_EQ(pet_->getPosition(), kPetPosition);
    EXPECT_EQ(pet_->getReferenceCount(), 1u);
    EXPECT_FALSE(Monster(2)->touchable());
}

}  // namespace
}  // namespace monsters_test
