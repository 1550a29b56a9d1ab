// How a dragged tool finds its targets: which overlapping targets each tool kind takes in one move,
// which list entries count, a target whose object is missing, and the drag area the tool keeps to.
#include <vector>

#include "PropWorldFixture.h"

namespace props_test {
namespace {

using engine::Vec2;

class TargetSearch : public PropWorld {
protected:
    static std::vector<int> Found(GameProp *prop) {
        std::vector<PropTargetInfo *> hits;
        prop->CheckTarget(hits);
        std::vector<int> ids;
        for (const PropTargetInfo *hit : hits) ids.push_back(hit->id);
        return ids;
    }
};

TEST_F(TargetSearch, EachToolKindTakesItsShareOfTheOverlappingTargets) {
    // Two dirt spots on the same place, hittable and never cleared here.
    WriteMonsters({{1, MonsterRow(1, 2, "{-20,-20,40,40}", "[{107,5}]")},
                   {2, MonsterRow(2, 2, "{-20,-20,40,40}", "[{107,5}]")}});
    std::map<int, std::string> props;
    std::map<int, std::string> handlers;
    for (int id : {1, 3, 4, 5}) {
        props[id] = PropRow(id, "[{4,1,2}]", "[{53}]", 10, id);
        handlers[id] = HandlerRow(id, "{0,0,40,40}", "[]");
    }
    WriteProps(props, handlers);
    Launch();
    struct Case {
        EGamePropType type;
        std::vector<int> first;
        std::vector<int> second;
    };
    const Case cases[] = {
        {kPropComb, {1}, {1}},        // the first one, again and again
        {kPropBodyWash, {1}, {2}},    // the first one, done at once
        {kPropBathPuff, {1, 2}, {}},  // all of them, each once until its hit mark clears
        {kPropShower2, {1, 2}, {}},   // all of them, done at once
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        GameLivelyProp *tool = BindTool(c.type, "ani_huasa", Vec2(0, 0));
        ActivateTools();
        tool->GoPos(kPetPosition - Vec2(20, 20));
        EXPECT_EQ(Found(tool), c.first);
        EXPECT_EQ(Found(tool), c.second);
        if (c.type == kPropBathPuff) {
            tool->ResetTargetsInfo();
            EXPECT_EQ(Found(tool), c.first) << "found again once its marks are cleared";
        }
        tool->GoPos(Vec2(0, 0));
        tool->ResetTargetsInfo();
        EXPECT_TRUE(Found(tool).empty()) << "nothing under it";
    }
}

TEST_F(TargetSearch, ATargetWithoutItsObjectIsLoggedAndPassedBy) {
    // Row 5's kind is unknown, so its monster is missing.
    WriteMonsters({{1, MonsterRow(1, 2, "{-20,-20,40,40}", "[{107,1}]")},
                   {5, MonsterRow(5, 9, "{-20,-20,40,40}", "[]")}});
    WriteProps({{1, PropRow(1, "[{4,5,1}]", "[{53}]", 10, 1)}}, {{1, HandlerRow(1, "{0,0,40,40}", "[]")}});
    Launch();
    GameLivelyProp *comb = BindTool(kPropComb, "ani_shuzi", Vec2(0, 0));
    ActivateTools();
    comb->GoPos(kPetPosition - Vec2(20, 20));
    const size_t before = FailedChecks();
    EXPECT_EQ(Found(comb), std::vector<int>{1});
    EXPECT_EQ(FailedChecks() - before, 1u);
}

TEST_F(TargetSearch, OnlyTheFirst41EntriesCountButTheLastPetCountsThemAll) {
    std::string targets = "[{4";
    for (int id = 1; id <= 42; ++id) targets += "," + std::to_string(id);
    WriteProps({{1, PropRow(1, targets + "}]", "[{53}]", 10, 1)}}, {{1, HandlerRow(1, "{0,0,40,40}", "[]")}});
    WriteMonsters({});
    for (int pet : {0, 3}) {
        SCOPED_TRACE(pet);
        ResetGameState();
        Launch(pet);
        GameLivelyProp *comb = BindTool(kPropComb, "ani_shuzi", Vec2(0, 0));
        ActivateTools();
        for (int id = 1; id <= 41; ++id) comb->GetTargetInfo(kGameObjectMonster, id)->done = true;
        EXPECT_EQ(comb->IsTargetsAllClear(), pet == 0);
        EXPECT_EQ(comb->GetTargetInfo(kGameObjectMonster, 42) != nullptr, pet == 3);
        RuntimeInfo::SharedPropCollection()->PropsClear();
        RuntimeInfo::SharedMonsterCollection()->MonstersClear();
    }
}

TEST_F(TargetSearch, TheDraggedToolKeepsItsTriggerRectangleInsideItsMoveRange) {
    WriteMonsters({});
    // The range runs from (100, 100) to (400, 300).
    WriteProps({{1, PropRow(1, "[]", kToolEvents, 10, 1)}},
               {{1, HandlerRow(1, "{0,0,40,40}", "[]", "{0,0,0,0,0,0}", "{100,100,300,200}")}});
    Launch();
    Unlock(10);
    GameLivelyProp *comb = BindTool(kPropComb, "ani_shuzi", Vec2(150, 150));
    ActivateTools();
    const Vec2 grip = Grip(comb);
    harness_.touchDown(grip);
    harness_.touchMove(Vec2(900, 900));
    EXPECT_EQ(comb->GetObjAreaInWorld().origin, Vec2(360, 260));
    harness_.touchMove(Vec2(-500, -500));
    EXPECT_EQ(comb->GetObjAreaInWorld().origin, Vec2(100, 100));
    harness_.touchMove(grip + Vec2(20, 10));
    EXPECT_EQ(comb->GetObjAreaInWorld().origin, Vec2(170, 160)) << "inside the range it follows the finger";

    // A node anchored at its middle stays where the drag puts it while inside the range.
    comb->node()->setAnchorPoint(Vec2(0.5f, 0.5f));
    harness_.touchMove(grip + Vec2(40, 10));
    EXPECT_EQ(comb->node()->getPosition(), grip + Vec2(40, 10) - comb->touch_offset());
    // Clamped, it is the rectangle the hit test uses that stays in range, whatever the anchor.
    harness_.touchMove(Vec2(900, 900));
    EXPECT_EQ(comb->GetObjAreaInWorld().origin, Vec2(360, 260));
    harness_.touchMove(Vec2(-500, -500));
    EXPECT_EQ(comb->GetObjAreaInWorld().origin, Vec2(100, 100));
    harness_.touchUp(Vec2(-500, -500));
}

}  // namespace
}  // namespace props_test
