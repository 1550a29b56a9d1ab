// The room stage on its layout: the pet's arrival step by step, the rooms' backgrounds and pet moves,
// the need bubble and its icon, and a second visit after leaving during the arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Implementary/GameObject/EGameFsmState.h"
#include "Implementary/GameObject/Mission/NeedsCollection.h"
#include "Implementary/Screen/Background/BackgroundView.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/NativeState.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "support/WorldShellsFixture.h"

namespace {

const int kAudioTable = 1;
const int kResTable = 2;
const int kAniTable = 3;
const int kMissionTable = 21;
// A running action the room entries may or may not stop.
const int kProbeTag = 4711;

// One need, a picture (mission 1, which the help serves by the photography room), whose icon is
// resource row 50.
const char *const kMissions =
    R"([{"ClassID": 1, "ProcessId": 4, "Parm": "{1,-1,-1,1}", "CoolDown": 60, "RandomId": 5, "EconomyId": 0, "ResId": 50}])";

class RoomStageTest : public WorldShellsFixture {
protected:
    RoomStageTest() {
        ViewFiles()
            .LoadRes(3, 0, "room_toys.png")
            .LoadRes(4, 0, "room_dress.png")
            .LoadRes(5, 0, "room_shower.png")
            .LoadRes(6, 0, "room_photo.png")
            .Write(files_);
        files_.Write(FixtureFiles::TableFile(kAniTable),
                     R"([{"ID": 101, "Name": "pop", "Type": 1, "AniFilePath": "ani/room_stage.json",
                         "AniFileName": "ani_tips", "AniName": "pop"}])");
        files_.Write(FixtureFiles::TableFile(kAudioTable),
                     R"([{"ID": 300, "Name": "play", "File": "bgm_play", "PlayType": 0, "Loop": 0}])");
        files_.Write(FixtureFiles::TableFile(kMissionTable), kMissions);
        // Need pictures of three sizes, frames of two sheets (an empty frame in a sheet of its own).
        files_.Write("needs.plist", R"({"format": "spritesheet", "texture": "needs.png", "frames": {
            "wide.png": {"rect": [0, 0, 170, 85]}, "tall.png": {"rect": [0, 90, 40, 80]}}})");
        files_.Write("empty.plist", R"({"format": "spritesheet", "texture": "empty.png", "frames": {
            "none.png": {"rect": [0, 0, 0, 0]}}})");
        WriteIcon("wide.png");
    }

    void WriteIcon(const std::string &frame) {
        files_.Write(FixtureFiles::TableFile(kResTable),
                     "[{\"ID\": 50, \"Name\": \"need\", \"Res\": \"" + frame +
                         "\", \"TextureResType\": 1, \"Data\": \"{}\", \"Res_cn\": \"" + frame + "\"}]");
    }

    void LaunchStage() {
        Launch();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("needs.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("empty.plist");
        background_ = Register<BackgroundView>(kViewBackground);
        ASSERT_NE(stage_, nullptr);
        ASSERT_NE(stage_->role_node(), nullptr);
        screen_->addChild(stage_->root());
        stage_->RefreshData();
        home_ = stage_->role_node()->getPosition();
        harness_.step(1);
        engine::Log::clear();
    }

    // Opens the stage and runs the frame on which the arrival starts.
    void Arrive() {
        stage_->Open();
        harness_.step(1);
    }

    static RuntimeInfo *hub() { return RuntimeInfo::SharedRuntimeInfo(); }
    static NeedsCollection *needs() { return RuntimeInfo::SharedNeedsCollection(); }
    static bool Logged(const std::string &text) { return Count(text) > 0; }
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
    // Steps frames until a line with the text is logged; answers how many it took (at most 300).
    int StepUntil(const std::string &text) {
        int frames = 0;
        while (!Logged(text) && frames < 300) {
            harness_.step(1);
            ++frames;
        }
        return frames;
    }

    BackgroundView *background_ = nullptr;
    engine::Vec2 home_;
};

TEST_F(RoomStageTest, TheArrivalRunsItsStepsAtTheirMoments) {
    LaunchStage();
    Arrive();
    // 0 s: the arrival node and the pet fade in from 0 over 0.2 s; the first room waits.
    EXPECT_TRUE(Logged("GameContent::game_role_coming_enter"));
    engine::Node *enter = stage_->role_enter_node();
    engine::Node *pet = stage_->role_node();
    EXPECT_TRUE(enter->isVisible());
    EXPECT_TRUE(pet->isVisible());
    EXPECT_LT(enter->getOpacity(), 255);
    EXPECT_LT(pet->getOpacity(), 255);
    harness_.step(Frames(0.2));
    EXPECT_EQ(enter->getOpacity(), 255);
    EXPECT_EQ(pet->getOpacity(), 255);

    // 0.5 s: the first room is chosen, and its handlers run on the next tick.
    const int coming_end = StepUntil("GameContent::ComingEnd");
    EXPECT_NEAR(coming_end, Frames(0.5) - Frames(0.2), 1);
    EXPECT_EQ(hub()->game_state(), kGameStateInteractive);
    // The machine's next tick: the state's handlers follow, the arrival's exit first.
    harness_.step(1);
    const std::vector<std::string> handlers = GameLines("GameContent::");
    const auto at = [&handlers](const std::string &line) {
        return std::find(handlers.begin(), handlers.end(), line) - handlers.begin();
    };
    EXPECT_LT(at("GameContent::ComingEnd"), at("GameContent::game_role_coming_exit"));
    EXPECT_LT(at("GameContent::game_role_coming_exit"), at("GameContent::interactive_enter"));
    EXPECT_LT(at("GameContent::interactive_enter"), static_cast<long>(handlers.size()));

    // 0.75 s: the foreground starts its 0.5 s fade; the frame menu's buttons, then its coins; music 300.
    engine::Node *fg = stage_->fg_panel();
    EXPECT_EQ(fg->getOpacity(), 255);
    const size_t music = harness_.sounds()->countStarts("sound/android/bgm_play.ogg");
    const int fg_start = StepUntil("FrameMenuView::EnterCoinTips");
    EXPECT_NEAR(fg_start, Frames(0.25) - 1, 1);
    harness_.step(1);
    EXPECT_LT(fg->getOpacity(), 255);
    const std::vector<std::string> menu = GameLines("FrameMenuView::Enter");
    EXPECT_EQ(menu,
              std::vector<std::string>({"FrameMenuView::EnterBtnsMenu", "FrameMenuView::EnterCoinTips"}));
    EXPECT_EQ(harness_.sounds()->countStarts("sound/android/bgm_play.ogg"), music + 1);
    harness_.step(Frames(0.5));
    EXPECT_FALSE(fg->isVisible());

    // 1.75 s: the first need.
    const int need = StepUntil("GameContent::StartRoleNeedTips");
    EXPECT_NEAR(need, Frames(1.0) - Frames(0.5) - 1, 1);
    EXPECT_TRUE(needs()->need_active());
    EXPECT_TRUE(stage_->tips_node()->isVisible());
    EXPECT_TRUE(GameLines("GameContent function:").empty()) << "the stage found what it needed";
}

TEST_F(RoomStageTest, EachRoomSwapsItsBackgroundAndMovesThePetUnlessItStandsThere) {
    LaunchStage();
    struct Case {
        EGameRoomType room;
        engine::Vec2 start;  // from the pet's home
        std::string background;
        engine::Vec2 target;  // from the home; where the pet ends
        bool actions_kept;
    };
    const Case cases[] = {
        {kRoomInteractive, {0, 35}, "room_toys.png", {0, 35}, false},
        {kRoomShower, {-95, 0}, "room_shower.png", {-95, 0}, true},
        {kRoomShower, {0, 0}, "room_shower.png", {-95, 0}, false},
        {kRoomPhotography, {0, 0}, "room_photo.png", {0, 0}, true},
        {kRoomPhotography, {10, 0}, "room_photo.png", {0, 0}, false},
        {kRoomDressup, {-45, -10}, "room_dress.png", {-45, -10}, true},
        {kRoomDressup, {0, 0}, "room_dress.png", {-45, -10}, false},
        {kRoomKitchen, {7, 7}, "", {7, 7}, true},
    };
    engine::Node *pet = stage_->role_node();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        // From the kitchen, which changes nothing on its way out (the kitchen itself from the toy room).
        hub()->EnterGameRoom(c.room == kRoomKitchen ? kRoomInteractive : kRoomKitchen);
        harness_.step(Frames(0.8));
        harness_.step(1);
        background_->RefreshScreenBg("", false);
        pet->stopAllActions();
        pet->setVisible(false);
        pet->setPosition(home_ + c.start);
        engine::Action *probe = engine::RepeatForever::create(engine::DelayTime::create(1.0f));
        probe->setTag(kProbeTag);
        pet->runAction(probe);
        hub()->EnterGameRoom(c.room);
        harness_.step(1);
        EXPECT_EQ(pet->getActionByTag(kProbeTag) != nullptr, c.actions_kept);
        EXPECT_TRUE(pet->isVisible());
        harness_.step(Frames(0.8));
        EXPECT_EQ(pet->getPosition(), home_ + c.target);
        harness_.step(Frames(0.6));
        EXPECT_EQ(background_->bg_path(), c.background);
    }
}

TEST_F(RoomStageTest, OnlyLeavingTheShowerHidesTheTapHint) {
    LaunchStage();
    for (EGameRoomType room : {kRoomInteractive, kRoomShower, kRoomPhotography, kRoomDressup, kRoomKitchen}) {
        SCOPED_TRACE(room);
        hub()->EnterGameRoom(room);
        harness_.step(1);
        stage_->EnterPropClickTips(engine::Vec2(100, 200));
        EXPECT_TRUE(stage_->click_tips()->isVisible());
        hub()->EnterGameRoom(room == kRoomKitchen ? kRoomInteractive : kRoomKitchen);
        harness_.step(1);
        EXPECT_EQ(stage_->click_tips()->isVisible(), room != kRoomShower);
    }
}

TEST_F(RoomStageTest, TheBubblePopsOnlyWhenANeedIsNotAlreadyShownAndItsIconFollowsThePop) {
    LaunchStage();
    engine::Node *bubble = stage_->tips_node();
    engine::Node *icon = stage_->need_icon();
    // No need: the bubble hides and nothing plays.
    bubble->setVisible(true);
    stage_->EnterTips();
    EXPECT_FALSE(bubble->isVisible());

    ASSERT_TRUE(needs()->NeedStart());
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FALSE(icon->isVisible()) << "hidden until the pop ends";
    harness_.step(13);
    EXPECT_TRUE(icon->isVisible());
    harness_.step(Frames(0.2) + 1);
    EXPECT_EQ(icon->getOpacity(), 255);

    // Shown at full opacity: a second call changes nothing.
    icon->setOpacity(77);
    stage_->EnterTips();
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getOpacity(), 77);

    // Visible while fading: the pop starts again and the icon waits for it.
    bubble->setOpacity(120);
    stage_->EnterTips();
    EXPECT_EQ(bubble->getOpacity(), 255);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(bubble->getScale(), 1.0f);
}

TEST_F(RoomStageTest, TheNeedIconFitsAnEightyFiveBox) {
    struct Case {
        const char *frame;
        float scale;
        bool logged;
    };
    for (const Case &c :
         {Case{"wide.png", 0.5f, false}, Case{"tall.png", 1.0625f, false}, Case{"none.png", 1.0f, true}}) {
        SCOPED_TRACE(c.frame);
        WriteIcon(c.frame);
        ResetGameState();
        LaunchStage();
        ASSERT_TRUE(needs()->NeedStart());
        EXPECT_FLOAT_EQ(stage_->need_icon()->getScale(), c.scale);
        EXPECT_EQ(Logged("has no size"), c.logged);
    }
}

TEST_F(RoomStageTest, ATapOnTheIconAsksForHelpUnlessThePassShows) {
    LaunchStage();
    // The pet, and its bubble with it, shows once it has arrived.
    stage_->role_node()->setVisible(true);
    ASSERT_TRUE(needs()->NeedStart());
    harness_.step(Frames(0.5));
    const engine::Vec2 at = stage_->need_icon()->convertToWorldSpaceAR(engine::Vec2::ZERO);
    stage_->EnterRolePass();
    EXPECT_TRUE(stage_->pass_particle()->isVisible());
    harness_.tap(at);
    harness_.step(Frames(1.0));
    EXPECT_NE(hub()->game_state(), kGameStatePhotography) << "nothing while the pass shows";
    stage_->ExitRolePass();
    EXPECT_FALSE(stage_->pass_particle()->isVisible());
    harness_.tap(at);
    harness_.step(Frames(1.0));
    EXPECT_EQ(hub()->game_state(), kGameStatePhotography) << "the help walks the player to the need";
}

TEST_F(RoomStageTest, ANeedShownSoonAfterACreditKeepsItsBubble) {
    LaunchStage();
    ASSERT_TRUE(needs()->NeedStart());
    harness_.step(Frames(0.5));
    stage_->FulfilRoleNeed(static_cast<EGameMissionType>(0));
    // The next need comes within the half second.
    ASSERT_TRUE(needs()->NewNeedItem());
    harness_.step(Frames(0.5) + 1);
    EXPECT_TRUE(stage_->tips_node()->isVisible());
    // Without a new need the credited bubble hides after half a second.
    stage_->FulfilRoleNeed(static_cast<EGameMissionType>(0));
    harness_.step(Frames(0.5) - 1);
    EXPECT_TRUE(stage_->tips_node()->isVisible());
    harness_.step(2);
    EXPECT_FALSE(stage_->tips_node()->isVisible());
}

TEST_F(RoomStageTest, LeavingDuringTheArrivalDropsItsLaterStepsAndABuildRegistersOnce) {
    LaunchStage();
    Arrive();
    harness_.step(Frames(0.3));
    // The play screen is left: the stage goes with its resources.
    stage_->Close();
    ViewManager::SharedLayoutManager()->RemoveLayout(kViewGameContent);
    harness_.step(Frames(2.0));
    EXPECT_FALSE(Logged("GameContent::ComingEnd"));
    EXPECT_FALSE(Logged("GameContent::StartRoleNeedTips"));

    // Built again on the next visit: one enter and one exit handler of the stage per state.
    stage_ = Register<GameContent>(GameContent::kViewId);
    ASSERT_NE(stage_, nullptr);
    for (int state_id = kGameStateRoleComing; state_id <= kGameStateKitchen; ++state_id) {
        const NativeState *state = hub()->fsm()->GetState(state_id);
        size_t enters = 0, exits = 0;
        for (const auto &info : state->state_info().on_enter_infos()) enters += info.target() == stage_;
        for (const auto &info : state->state_info().on_exit_infos()) exits += info.target() == stage_;
        EXPECT_EQ(enters, 1u) << state_id;
        EXPECT_EQ(exits, 1u) << state_id;
    }
    stage_->InitView(stage_->root());
    EXPECT_EQ(hub()->fsm()->GetState(kGameStateShower)->state_info().on_enter_infos().back().target(),
              stage_);
    size_t enters = 0;
    for (const auto &info : hub()->fsm()->GetState(kGameStateShower)->state_info().on_enter_infos())
        enters += info.target() == stage_;
    EXPECT_EQ(enters, 1u) << "building again on the same logic registers nothing more";
}

class DamagedRoomStageTest : public RoomStageTest {
protected:
    // The stage's layout without any of its nodes.
    DamagedRoomStageTest() { ViewFiles().Layout(GameContent::kViewId, ViewFiles::Panel()).Write(files_); }
};

TEST_F(DamagedRoomStageTest, AStageWithoutItsNodesReportsThemOnceAndPlaysOnWithoutThem) {
    Launch();
    ASSERT_NE(stage_, nullptr);
    const size_t reported = GameLines("GameContent function:InitView").size();
    EXPECT_GE(reported, 2u) << "the root's own children are missing";
    stage_->RefreshData();
    stage_->Open();
    harness_.advance(2.0);
    EXPECT_EQ(hub()->game_state(), kGameStateInteractive) << "the arrival still reaches the first room";
    for (EGameRoomType room : {kRoomShower, kRoomPhotography, kRoomDressup, kRoomKitchen}) {
        hub()->EnterGameRoom(room);
        harness_.step(2);
    }
    stage_->RoleMoveOnLeft_dress();
    stage_->EnterPropClickTips(engine::Vec2(10, 10));
    stage_->ExitPropClickTips();
    stage_->EnterRolePass();
    stage_->ExitRolePass();
    stage_->PlayCangYing();
    stage_->ExitRole();
    stage_->EnterFg();
    ASSERT_TRUE(needs()->NeedStart());
    stage_->FulfilRoleNeed(static_cast<EGameMissionType>(0));
    harness_.advance(1.0);
    EXPECT_EQ(stage_->need_icon(), nullptr);
    EXPECT_EQ(GameLines("GameContent function:InitView").size(), reported)
        << "later uses skip what is missing";
}

}  // namespace
