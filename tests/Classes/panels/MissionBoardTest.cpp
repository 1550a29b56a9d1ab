// The mission board on its shipped layout: the carousel and its dots, choosing a card, the complete
// panel that pays, the new-mission pop-up that accepts, the progress tips, the cool-down's end and
// the back key. The missions are made by hand, as nothing in a game makes them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Implementary/Data/Dynamic/EconomyList.h"
#include "Implementary/GameObject/Mission/GameMission.h"
#include "Implementary/GameObject/Mission/MissionCollection.h"
#include "Implementary/Screen/Play/MissionView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Shared/Tools/Fsm.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"
#include "support/WorldShellsFixture.h"

namespace {

// 52 missions of one step of process 5 (the more-games page) each, paying entry 70 (20 coins).
std::string MissionRows() {
    std::string rows = "[";
    // The rows differ only in their id, so whichever missions the board draws behave alike and pay
    // the same 20 coins.
    for (int id = 1; id <= 52; ++id) {
        if (id > 1) rows += ",";
        rows +=
            "{\"ClassID\": " + std::to_string(id) +
            ", \"ProcessId\": 5, \"Parm\": \"{1}\", \"CoolDown\": 60, \"RandomId\": 5, \"EconomyId\": 70}";
    }
    return rows + "]";
}

// Reads a whole resource file. The path is appended directly, so PET_RESOURCES_DIR has to end in a
// separator. A file that cannot be opened gives an empty string and no error here.
std::string Shipped(const std::string &path) {
    std::ifstream in(std::string(PET_RESOURCES_DIR) + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MissionBoardTest : public WorldShellsFixture {
protected:
    // The order matters: the files are written before the launch, the missions are made before the
    // board, and the board is put on the screen before its data is loaded. A failed assertion here
    // keeps the test body from running.
    void SetUp() override {
        files_.Write(FixtureFiles::TableFile(21), MissionRows());
        files_.Write(FixtureFiles::TableFile(20),
                     R"([{"ClassID": 5, "Group": 5, "WeightMin": 10, "WeightMax": 100, "WeightConsume": 30,
                          "WeightDefault": 100}])");
        files_.Write(FixtureFiles::TableFile(19), R"([{"ClassID": 70, "Type": 5, "ProduceCoin": 20}])");
        for (const char *file : {"ani/panels.json", "particle/star.plist", "fonts/coin.fnt"})
            files_.Write(file, Shipped(file));
        ViewFiles().Layout(14, Shipped("ui/MissionView.json")).Write(files_);
        Launch();
        ASSERT_TRUE(missions()->InitGameMissions());
        View *view = ViewManager::SharedLayoutManager()->AddLayout(kViewMission);
        screen_->addChild(view->ui(), view->zorder());
        board_ = view->logic_cast<MissionView>();
        board_->RefreshData();
    }
    void TearDown() override {
        // The missions belong to the collection that RuntimeInfo shares and not to this fixture,
        // so they are cleared by hand after each test.
        missions()->MissionsClear();
        missions()->ClearGameMissions();
    }

    static MissionCollection *missions() { return RuntimeInfo::SharedMissionCollection(); }
    static GameMission *Mission(int type) {
        return missions()->game_mission(static_cast<EGameMissionType>(type));
    }
    // Missions 0 to 2 accepted: they are the ones displayed, in this order.
    void AcceptFirstThree() {
        // A mission is made active before it is accepted. A failed assertion leaves only this
        // helper, not the test that called it.
        for (int type = 0; type < 3; ++type) {
            Mission(type)->Active();
            ASSERT_TRUE(Mission(type)->Accept());
        }
        harness_.step(2);
    }
    // The path starts at the board's root. The result is null when the node is missing or is no
    // widget, so check it before use.
    engine::ui::Widget *Widget(const std::string &path) const {
        return dynamic_cast<engine::ui::Widget *>(engine::Harness::findIn(board_->editor_root(), path));
    }
    void Touch(const std::string &path) {
        engine::ui::Widget *widget = Widget(path);
        ASSERT_NE(widget, nullptr) << path;
        const engine::Size size = widget->getContentSize();
        // The local point is measured from the widget's lower left corner, so half its size is the
        // middle: (50, 20) for a widget of 100 by 40.
        harness_.tap(widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // Gives -1 when no dot is selected and the last one if several are.
    int SelectedDot() const {
        int selected = -1;
        for (size_t j = 0; j < board_->dots().size(); ++j) {
            if (board_->dots()[j]->isSelected()) selected = static_cast<int>(j);
        }
        return selected;
    }

    MissionView *board_ = nullptr;
};

TEST_F(MissionBoardTest, TheCarouselTurnsOnlyWhenItHasSettledAndTheDotFollowsTheCentre) {
    AcceptFirstThree();
    board_->RefreshMissionCheck();
    EXPECT_TRUE(board_->IsShowMissionMenu());
    using Cards = std::array<EGameMissionType, 3>;
    const auto m = [](int type) { return static_cast<EGameMissionType>(type); };
    // The cards are listed left, centre, right. The first mission takes the centre, and the last
    // one wraps round to the left.
    EXPECT_EQ(board_->card_missions(), (Cards{m(2), m(0), m(1)}));
    ASSERT_EQ(board_->dots().size(), 3u);
    EXPECT_EQ(SelectedDot(), 0);
    harness_.advance(0.2);
    Touch("Image_arrow_right_shadow/Image_arrow");
    EXPECT_EQ(board_->card_missions(), (Cards{m(2), m(0), m(1)})) << "the arrows are dead while it pops in";
    harness_.advance(1.0);

    // Every turn to the right moves the next mission to the centre, so the centre runs 1, 2, 0 and
    // the third turn is back at the start.
    const Cards after_right[] = {{m(0), m(1), m(2)}, {m(1), m(2), m(0)}, {m(2), m(0), m(1)}};
    for (const Cards &expected : after_right) {
        Touch("Image_arrow_right_shadow/Image_arrow");
        harness_.step(2);
        // Tapped two frames into the turn. If it were obeyed it would undo the turn to the right,
        // and the cards would not match the expected row.
        Touch("Image_arrow_left_shadow/Image_arrow");  // dead while the cards turn
        harness_.advance(0.6);
        EXPECT_EQ(board_->card_missions(), expected);
        EXPECT_EQ(SelectedDot(), static_cast<int>(expected[1])) << "dot j is mission j";
    }
    Touch("Image_arrow_left_shadow/Image_arrow");
    harness_.advance(0.6);
    EXPECT_EQ(board_->card_missions(), (Cards{m(1), m(2), m(0)})) << "left brings the previous one back";
    EXPECT_EQ(board_->dots().size(), 3u) << "the dots are made once";
}

TEST_F(MissionBoardTest, ChoosingTheCentreCardAsksTheHostAndCountsHalfASecondLater) {
    AcceptFirstThree();
    board_->RefreshMissionCheck();
    harness_.advance(1.0);
    // The images are numbered from 1, so Image_mission_2 is the centre card, which is entry 1 of
    // card_missions.
    Touch("Image_mission_1/Image_content");  // the left card
    harness_.advance(1.0);
    EXPECT_EQ(harness_.host().countCalls("More"), 0u);
    EXPECT_TRUE(board_->IsShowMissionMenu()) << "a side card does nothing";

    Touch("Image_mission_2/Image_content");
    // Steps until the menu closes, for at most 2 s, because the half second before the step counts
    // is measured from that moment. The checks at 0.45 s and 0.55 s then lie on either side of it.
    for (int frame = 0; frame < 120 && board_->IsShowMissionMenu(); ++frame) harness_.step(1);
    EXPECT_FALSE(board_->IsShowMissionMenu());
    EXPECT_EQ(harness_.host().countCalls("More"), 1u) << "the centre card's mission: the more-games page";
    EXPECT_FALSE(Mission(0)->IsFulfil());
    harness_.advance(0.45);
    EXPECT_FALSE(Mission(0)->IsFulfil());
    harness_.advance(0.1);
    EXPECT_TRUE(Mission(0)->IsFulfil()) << "the page was asked for: one step counted";
    // All three accepted missions are of process 5, so one visit to the page counts for each of
    // them and queues three tips.
    EXPECT_EQ(board_->tip_queue_size(), 3u) << "each accepted mission of the process counted";
}

TEST_F(MissionBoardTest, TheCompletePanelWakesAtTwoSecondsAndATapCommitsPaysAndCoolsDown) {
    AcceptFirstThree();
    // CheckMission opens the complete panel only if a mission is already fulfilled, so this has to
    // come first.
    Mission(0)->Fulfil();
    board_->CheckMission(true);
    ASSERT_TRUE(board_->IsShowMissionComplete());
    EXPECT_EQ(
        dynamic_cast<engine::ui::TextBMFont *>(Widget("Image_complete/BitmapFontLabel_gold"))->getString(),
        "20");
    // The checks at 1.9 s and 2.1 s lie on either side of the 2 s during which the panel takes no
    // tap.
    harness_.advance(1.9);
    EXPECT_FALSE(Widget("Image_complete")->isEnabled());
    harness_.advance(0.2);
    ASSERT_TRUE(Widget("Image_complete")->isEnabled());
    board_->CheckMission(true);
    EXPECT_TRUE(board_->IsShowMissionComplete()) << "nothing new while the panel shows";

    // Read before the tap and compared only after the reward pop-up has had 4 s, as the coins are
    // credited by then.
    const int coins = UserInfo::SharedUserInfo()->GetEconomyList()->coins();
    Touch("Image_complete");
    EXPECT_TRUE(Mission(0)->IsCommit());
    harness_.advance(1.0);
    EXPECT_FALSE(board_->IsShowMissionComplete());
    EXPECT_EQ(RewardCoins(), "20") << "the reward pop-up shows the coins";
    harness_.advance(4.0);
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->coins(), coins + 20);
    EXPECT_TRUE(Mission(0)->IsCoolingDown());
    EXPECT_FALSE(board_->IsShowMissionMenu()) << "re-checked: the others are accepted already";
}

TEST_F(MissionBoardTest, ThePopUpAcceptsItsMission2Point6SecondsAfterItOpened) {
    // No mission has been accepted or fulfilled yet, so the check has only new ones to offer.
    board_->CheckMission(true);  // draws the missions to offer
    ASSERT_TRUE(board_->IsShowMissionCome());
    harness_.pressBack();
    EXPECT_FALSE(MsgBoxShown()) << "the back key is swallowed";
    // The checks at 2.5 s and 2.7 s lie on either side of the 2.6 s. The next offer is due at 2.6
    // + 0.4 = 3.0 s, and the last check comes at 3.2 s.
    harness_.advance(2.5);
    EXPECT_FALSE(missions()->HasMissionAccept());
    harness_.advance(0.2);
    EXPECT_TRUE(missions()->HasMissionAccept());
    EXPECT_FALSE(board_->IsShowMissionCome());
    harness_.advance(0.5);
    EXPECT_TRUE(board_->IsShowMissionCome()) << "0.4 s later the next offer";
}

TEST_F(MissionBoardTest, TipsQueuedTogetherShowThreeSecondsApartAndALateOneAtOnce) {
    AcceptFirstThree();
    engine::Node *tip = harness_.find("Node_mission_tips");
    ASSERT_NE(tip, nullptr);
    board_->RefreshMissionTips(Mission(0));
    board_->RefreshMissionTips(Mission(1));
    board_->RefreshMissionTips(Mission(3));  // not accepted: ignored
    EXPECT_EQ(board_->tip_queue_size(), 2u);
    harness_.step(1);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_FALSE(board_->IsShowMissionMenu()) << "the tip is not a panel";
    // A tip stays in the queue while it shows. The first has left by now and the second follows 3
    // s later.
    harness_.advance(2.6);
    EXPECT_EQ(board_->tip_queue_size(), 1u);
    harness_.advance(3.0);
    EXPECT_EQ(board_->tip_queue_size(), 0u);
    // The queue is empty before the last tip has left the screen, so it needs this extra second to
    // hide.
    harness_.advance(1.0);
    EXPECT_FALSE(tip->isVisible());
    board_->RefreshMissionTips(Mission(2));
    harness_.step(1);
    EXPECT_TRUE(tip->isVisible()) << "an empty queue shows the next at once";

    // Emptied with tips still to come: the pending steps find nothing to remove.
    board_->RefreshMissionTips(Mission(0));
    // Empties the queue while the steps for two tips are still to come. The 7 s cover both steps
    // of 3 s, so they do run against the empty queue.
    board_->RefreshData();
    harness_.advance(7.0);
    EXPECT_EQ(board_->tip_queue_size(), 0u);
}

TEST_F(MissionBoardTest, ACoolDownsEndActsOnlyOnThePetSelectionInTheSelectState) {
    AcceptFirstThree();
    // Gives a re-check something to show. Without a fulfilled mission, a closed board would not
    // prove that the cool-down's end was ignored on the play screen.
    Mission(1)->Fulfil();
    board_->MissionCooldownComplete(Mission(0));
    EXPECT_FALSE(board_->IsShowMissionMenu()) << "on the play screen nothing happens";
    // Both conditions are set: the running screen's id and the game's state. The two frames let
    // the state change take effect, and the assertion confirms it before the board is asked again.
    ScreenManager::SharedSceneManager()->set_running_screen_id(4);
    RuntimeInfo::SharedRuntimeInfo()->fsm()->GoState(Fsm::kRootStateId, 1);
    harness_.step(2);
    ASSERT_TRUE(RuntimeInfo::SharedRuntimeInfo()->IsGameSelectState());
    board_->MissionCooldownComplete(Mission(0));
    // The panel is for mission 1 although mission 0 was passed in, as the re-check looks at all
    // the missions and not just the one whose cool-down ended.
    EXPECT_TRUE(board_->IsShowMissionComplete()) << "re-checked with a reload";
}

}  // namespace
