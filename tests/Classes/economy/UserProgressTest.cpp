// The user-progress bar: points by source behind the per-key cool-downs of running time, and the
// pet's pass when the bar is full (coins paid and saved, a jigsaw piece, the input given back).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Implementary/Data/ERecordId.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "support/FrameMenuLayout.h"
#include "support/WorldShellsFixture.h"

namespace {

// Props 0, 1 and 15; prop 1 serves missions 2 and 3 (ids 3 and 4); prop 15's last skin is a take-off,
// which serves no mission (0).
const char *const kPropRows = R"([
  {"ClassID": 1, "SubType": 2, "MissionID": "{1}", "ShopItemID": 0},
  {"ClassID": 2, "SubType": 2, "MissionID": "{3,4}", "ShopItemID": 0},
  {"ClassID": 16, "SubType": 2, "MissionID": "{9,0}", "ShopItemID": 0}
])";
// Ids run one above the numbers the tests pass in, so these rows are goods 0 to 5. A MissionID of
// 0 means that none of them serves a mission.
const char *const kGoodRows = R"([
  {"ClassID": 1, "MissionID": 0}, {"ClassID": 2, "MissionID": 0}, {"ClassID": 3, "MissionID": 0},
  {"ClassID": 4, "MissionID": 0}, {"ClassID": 5, "MissionID": 0}, {"ClassID": 6, "MissionID": 0}
])";
// Mission 2 can be the need; mission 5 uses shop item 40 (prop 0), which is locked, so it never is.
const char *const kMissionRows = R"([
  {"ClassID": 3, "ProcessId": 1, "Parm": "{3,-1,-1,1}", "CoolDown": 60, "RandomId": 5, "EconomyId": 0},
  {"ClassID": 6, "ProcessId": 3, "Parm": "{40,1}", "CoolDown": 60, "RandomId": 5, "EconomyId": 0}
])";
// Item 40 is prop 0, locked behind entry 50. Item 78 is the jigsaw piece; its icon 900 shows in
// the celebration after a pass.
const char *const kShopRows = R"([
  {"ClassID": 40, "ObjectType": 3, "ObjectID": 1, "UnlockType": 1, "LimitType": 1, "EconomyID": 50},
  {"ClassID": 78, "ObjectType": 4, "ObjectID": 1, "UnlockType": 1, "LimitType": 1, "EconomyID": 0, "IconTexID": 900}
])";
// The jigsaw piece's icon.
const char *const kResRows = R"([
  {"ID": 900, "Name": "piece", "Res": "piece.png", "TextureResType": 0, "Data": "{}", "Res_cn": "piece.png"}
])";
// Entry 1 never prefers a locked need; entry 6 wins a jigsaw piece with every pass.
const char *const kRandomRows = R"([
  {"ClassID": 1, "Group": 1, "WeightMin": 1, "WeightMax": 100, "WeightConsume": 0, "WeightDefault": 50},
  {"ClassID": 6, "Group": 1, "WeightMin": 100, "WeightMax": 100, "WeightConsume": 1, "WeightDefault": 100}
])";

class UserProgressTest : public WorldShellsFixture {
protected:
    void SetUp() override { WriteTables(R"({"ClassID": 86, "Type": 5, "ProduceCoin": 50})"); }

    // The pass's own economy entry, id 86, is a parameter because one test needs a pass that pays
    // nothing. Call it before Launch, with a single JSON object and no trailing comma, as it is
    // set into the array after entry 50.
    void WriteTables(const std::string &pass_entry) {
        files_.Write(FixtureFiles::TableFile(9), kPropRows);
        files_.Write(FixtureFiles::TableFile(13), kGoodRows);
        files_.Write(FixtureFiles::TableFile(15), kShopRows);
        files_.Write(FixtureFiles::TableFile(2), kResRows);
        files_.Write(FixtureFiles::TableFile(19),
                     "[{\"ClassID\": 50, \"Type\": 3, \"ConsumeCoin\": 10}, " + pass_entry + "]");
        files_.Write(FixtureFiles::TableFile(20), kRandomRows);
        files_.Write(FixtureFiles::TableFile(21), kMissionRows);
    }

    static EconomyManager *manager() { return RuntimeInfo::SharedEconomyManager(); }
    static NeedsCollection *needs() { return RuntimeInfo::SharedNeedsCollection(); }
    // -1 stands for coins that were never saved.
    static int SavedCoins() {
        return engine::UserDefault::getInstance()->getIntegerForKey(FixtureFiles::RecordKey(kRecordCoins),
                                                                    -1);
    }
    // The position of the first game log line holding the text, -1 when none.
    static int LineOf(const std::string &text) {
        // Searches by substring and stops at the first match, so the result gives the order of
        // first occurrences and says nothing about repeats; Count covers those.
        const std::vector<engine::LogEntry> &entries = engine::Log::entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
};

// A source of progress; the points it earned are read off the bar.
using Source = std::function<void()>;

// Wraps the call so that a table of cases can hold it and run it later. The number is captured by
// value, since the parameter is gone by the time the function runs.
Source Good(int good) {
    return [good]() {
        RuntimeInfo::SharedEconomyManager()->AddUserProgressForGood(static_cast<EGameGoodType>(good));
    };
}

Source Prop(int prop) {
    return [prop]() {
        RuntimeInfo::SharedEconomyManager()->AddUserProgressForProp(static_cast<EGamePropType>(prop));
    };
}

Source Touch() {
    return []() { RuntimeInfo::SharedEconomyManager()->AddUserProgressForTouch(); };
}

// The points the source earned.
int Earned(const Source &source) {
    // Reads the bar right before and after the source with no frame stepped in between, so nothing
    // else can add to the difference.
    const int before = UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress();
    source();
    return UserInfo::SharedUserInfo()->GetEconomyList()->bar_progress() - before;
}

TEST_F(UserProgressTest, EachKeyEarnsOncePerHourAndSharedKeysCoolDownTogether) {
    Launch();
    struct Case {
        const char *what;
        Source first, second;
        int first_points, second_points;
    };
    // Good 5 and prop 0 share one key, as do a touch and prop 15: whichever comes first earns and
    // the other gets 0. A touch is worth 5, so touching first forgoes the 10 points of prop 15.
    const Case cases[] = {
        {"a toy twice", Good(0), Good(0), 10, 0},
        {"good 5, then prop 0", Good(5), Prop(0), 10, 0},
        {"prop 0, then good 5", Prop(0), Good(5), 10, 0},
        {"a touch, then prop 15", Touch(), Prop(15), 5, 0},
        {"prop 15, then a touch", Prop(15), Touch(), 10, 0},
        {"two goods", Good(4), Good(5), 10, 10},
        {"two props", Prop(0), Prop(1), 10, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse the same keys. Without this reset, good 5 spent in the second case would
        // leave prop 0 with nothing in the third. Resetting the bar as well keeps the points from
        // adding up towards a pass.
        manager()->ResetUserProgressCheckInfo();
        economy()->ResetUserProgress();
        EXPECT_EQ(Earned(c.first), c.first_points);
        EXPECT_EQ(Earned(c.second), c.second_points);
    }
    EXPECT_EQ(LastProgressFlightFrom(), engine::Vec2(0.0f, 450.0f)) << "from above the pet's anchor";
}

TEST_F(UserProgressTest, AKeyEarnsAgainAfterExactlyAnHourOfFramesInAnyScreen) {
    Launch();
    ASSERT_EQ(Earned(Good(2)), 10);
    // 60 frames times 60 seconds times 60 minutes is 216,000 frames; this stops at 215,999. The
    // attempt that earns nothing must not restart the cool-down, or the one a frame later would
    // fail as well.
    harness_.step(60 * 60 * 60 - 1);
    EXPECT_EQ(Earned(Good(2)), 0) << "one frame short of the hour";
    harness_.step(1);
    EXPECT_EQ(Earned(Good(2)), 10);
}

TEST_F(UserProgressTest, AToolThatServesTheNeedAmongOthersButDoesNotMeetItEarnsNothingYet) {
    Launch();
    ASSERT_TRUE(needs()->NeedStart());
    // Mission 5 needs the locked shop item 40, which leaves mission 2 as the only possible need.
    // The rest of the test relies on that, hence the assertion.
    ASSERT_EQ(needs()->cur_need(), 2);
    // Prop 1 serves the need 2, but also mission 3, so using it does not settle the need. The
    // points are held back without starting the hour's cool-down, and the same use earns 10 once
    // the need has ended.
    EXPECT_EQ(Earned(Prop(1)), 0);
    EXPECT_EQ(Count("GameRole::PlayRoleAni 14"), 1u);

    needs()->NeedEnd();
    EXPECT_EQ(Earned(Prop(1)), 10) << "its key was not spent";
    EXPECT_EQ(Count("GameRole::PlayRoleAni 15"), 1u);
    // Prop 15's row lists a 0. If having no need were matched as mission id 0, the prop would seem
    // to serve a need and its points would be held back.
    EXPECT_EQ(Earned(Prop(15)), 10) << "no need is no mission, not the take-off's 0";
}

TEST_F(UserProgressTest, AMetNeedPays20FromTheBubbleAndSpendsItsItemsProgressForTheHour) {
    Launch();
    const engine::Vec2 bubble(200.0f, 700.0f);
    // Pays for mission 5 directly, without starting a need. Its Parm names shop item 40, which
    // stands for prop 0, and that is how the payment finds the key to spend.
    EXPECT_TRUE(manager()->AddUserProgressForMission(static_cast<EGameMissionType>(5), bubble));
    EXPECT_EQ(economy()->bar_progress(), 20);
    EXPECT_EQ(LastProgressFlightFrom(), bubble);
    EXPECT_EQ(Earned(Prop(0)), 0) << "the need's item, prop 0";
    EXPECT_EQ(Earned(Good(0)), 10);
}

TEST_F(UserProgressTest, ContestPlacesPayThirtyTwentyAndTenAndOtherPlacesNothing) {
    Launch();
    // Indexed by place, so the entry at 0 is only a filler. The call's result must agree with the
    // table: true where points are paid, false for place 4.
    const int points[] = {0, 30, 20, 10, 0};
    for (int place = 1; place <= 4; ++place) {
        // Empties the bar so that each place shows its own points; otherwise second place would
        // read 50 instead of 20.
        economy()->ResetUserProgress();
        EXPECT_EQ(manager()->AddUserProgressForCompetition(place), points[place] > 0) << place;
        EXPECT_EQ(economy()->bar_progress(), points[place]) << place;
    }
}

TEST_F(UserProgressTest, AFullBarRunsThePassPaysAndSavesTheCoinsAndGivesTheInputBack) {
    // Set before the launch so that the 50 coins of the pass give a known total of 150.
    engine::UserDefault::getInstance()->setIntegerForKey(FixtureFiles::RecordKey(kRecordCoins), 100);
    Launch();
    // An open need lets the test see that the pass ends it before playing and that a new one
    // follows.
    ASSERT_TRUE(needs()->NeedStart());
    const engine::Vec2 from(10.0f, 20.0f);
    // 90 of 100 leaves the bar short, so the input must not be locked yet. The next 30 make 120,
    // which runs one pass and leaves 20.
    EXPECT_TRUE(manager()->AddUserProgress(90, from));
    EXPECT_EQ(Count("GameScreen::LockUi"), 0u);

    EXPECT_TRUE(manager()->AddUserProgress(30, from));
    // The amounts fly to the bar before the pass plays.
    harness_.advance(3.1);
    EXPECT_EQ(RewardCoins(), "50") << "the pass's coins pop up";
    EXPECT_TRUE(manager()->pass_running());
    // A back key that closed the box here would cut the pass short before it had given the input
    // back.
    harness_.pressBack();
    EXPECT_FALSE(engine::ui::Helper::seekNodeByName(msg_box_->editor_root(), "Panel_bg")->isVisible())
        << "the back key does nothing while the coins show";
    harness_.advance(3.5);
    EXPECT_EQ(RewardCoins(), "");
    EXPECT_FALSE(manager()->pass_running());
    EXPECT_EQ(economy()->user_progress(), 20) << "the bar dropped by 100";
    EXPECT_EQ(economy()->bar_progress(), 20);
    EXPECT_EQ(economy()->coins(), 150);
    EXPECT_EQ(SavedCoins(), 150);
    EXPECT_EQ(UserInfo::SharedUserInfo()->jigsaw_clip_num(), 1);
    EXPECT_EQ(UnlockIcon(), "piece.png") << "the jigsaw piece is celebrated";

    // The steps of the pass in the order they must be logged: lock the input, end the need, play
    // the pass, bring the menus back, unlock. Unlocking earlier would let the player act while the
    // menus are still away.
    const int lock = LineOf("GameScreen::LockUi true");
    const int need_end = LineOf("GameContent::EnterRolePass");
    const int pass = LineOf("GameRole::PlayRoleAni 3");
    const int back = LineOf("FrameMenuView::EnterAllUI");
    const int unlock = LineOf("GameScreen::UnlockUi true");
    // This one check covers all five lines: LineOf gives -1 for a missing line, and with the first
    // at 0 or above, the strictly rising chain below fails for any that is absent.
    ASSERT_GE(lock, 0);
    EXPECT_LT(lock, need_end);
    EXPECT_LT(need_end, pass);
    EXPECT_LT(pass, back);
    EXPECT_LT(back, unlock);
    // Both the lock and its sticky form must be cleared, since either one left set would show that
    // the pass had not handed the input back completely.
    EXPECT_FALSE(screen_->IsUiLock());
    EXPECT_FALSE(screen_->sticky_lock());
    EXPECT_EQ(Count("FrameMenuView::ExitAllUI false"), 1u);
    EXPECT_EQ(Count("GameMenu::ExitAllUI"), 1u);
    EXPECT_EQ(Count("GameMenu::EnterAllUI"), 1u);
    EXPECT_EQ(Count("GameContent::ExitRolePass"), 1u);
    EXPECT_TRUE(needs()->need_active()) << "a new need after the pass";
    EXPECT_EQ(Count("GameContent::RefreshRoleNeed"), 2u);
}

// Without coins no pop-up opens, so a pass that relied on the pop-up closing would never end and
// would leave the input locked.
TEST_F(UserProgressTest, APassWhoseRewardPaysNothingStillEndsAndGivesTheInputBack) {
    // Replaces the table from SetUp with an entry that has no ProduceCoin. It has to come before
    // Launch.
    WriteTables(R"({"ClassID": 86, "Type": 5})");
    Launch();
    EXPECT_TRUE(manager()->AddUserProgress(100, engine::Vec2::ZERO));
    // The amounts fly to the bar before the pass plays.
    harness_.advance(4.0);
    EXPECT_FALSE(manager()->pass_running());
    EXPECT_EQ(RewardCoins(), "") << "nothing to show";
    EXPECT_EQ(economy()->coins(), 100);
    EXPECT_FALSE(screen_->IsUiLock());
    EXPECT_TRUE(manager()->AddUserProgress(10, engine::Vec2::ZERO)) << "progress counts again";
}

TEST_F(UserProgressTest, AMetNeedThatFillsTheBarRunsThePassAndTheNeedCycleGoesOn) {
    Launch();
    // 80 points plus the 20 for a met need come to exactly 100, so the pass starts from inside the
    // end of the need and the bar is left at 0.
    manager()->AddUserProgress(80, engine::Vec2::ZERO);
    ASSERT_TRUE(needs()->NeedStart());
    // Read before the need ends, because NeedItemEnd has to be given the mission that is still
    // current.
    const EGameMissionType need = static_cast<EGameMissionType>(needs()->cur_need());
    EXPECT_TRUE(needs()->NeedItemEnd(
        need, []() { return true; }, false));
    // The amounts fly to the bar before the pass plays.
    harness_.advance(3.1);
    EXPECT_EQ(RewardCoins(), "50") << "the pass ran";
    harness_.advance(3.5);
    EXPECT_EQ(economy()->user_progress(), 0);
    EXPECT_FALSE(screen_->IsUiLock());
    // The pass and the need cycle both act on the need here. Checking once a second shows that the
    // active flag and the current need agree throughout, and the last check that a new need has
    // come up within the eight seconds.
    for (int second = 0; second < 8; ++second) {
        EXPECT_EQ(needs()->need_active(), needs()->cur_need() >= 0) << second;
        harness_.advance(1.0);
    }
    EXPECT_TRUE(needs()->need_active());
}

}  // namespace
