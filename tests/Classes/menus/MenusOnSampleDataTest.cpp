// The home page and the pet selection on the shipped data, played by touches from the launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/Dynamic/RoleInfo.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/GameObject/Role/GameRole.h"
#include "Implementary/GameObject/Role/RoleCollection.h"
#include "Implementary/GameObject/RuntimeInfo.h"
#include "Implementary/GameRecordManager.h"
#include "Implementary/Screen/Menu/FrameMenuView.h"
#include "Implementary/Screen/Menu/GameSelectView.h"
#include "Implementary/Screen/Menu/HomePageView.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Implementary/Screen/ScreenManager.h"
#include "Implementary/Screen/ViewManager.h"
#include "Shared/Tools/Fsm.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonAttachment.h"
#include "engine/anim/SkeletonSlot.h"
#include "engine/scene/Node.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TextBMFont.h"
#include "support/FrameMenuLayout.h"
#include "support/MsgBoxFixture.h"
#include "support/SampleLaunchFixture.h"

namespace {

class MenusOnSampleDataTest : public SampleLaunchFixture {
protected:
    static int Screen() { return ScreenManager::SharedSceneManager()->running_screen_id(); }
    template <typename T>
    static T *Logic(EViewId id) {
        return ViewManager::SharedLayoutManager()->logic_cast<T>(id);
    }
    engine::Vec2 WorldOf(const std::string &name) const {
        engine::Node *node = harness_.find(name);
        return node ? node->convertToWorldSpaceAR(engine::Vec2()) : engine::Vec2(-1, -1);
    }
    // Launched (on the shipped data, or a copy at root) and on the pet selection, its carousel at rest.
    void ToSelection(const std::string &root = std::string()) {
        ASSERT_TRUE(LaunchSampleData(root));
        harness_.advance(7.0);
        ASSERT_EQ(Screen(), 3);
        harness_.tap(WorldOf("Node_start"));
        harness_.advance(3.5);
        ASSERT_EQ(Screen(), 4);
        harness_.advance(2.0);
        select_ = Logic<GameSelectView>(kViewGameSelect);
        ASSERT_NE(select_, nullptr);
    }
    // On the pet selection, the gift box pressed and its video accepted; the host now plays it.
    void StartGiftVideo() {
        ASSERT_NO_FATAL_FAILURE(ToSelection());
        harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(true));
        harness_.tap(WorldOf("Panel_liwuhe"));
        harness_.advance(0.5);
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_video"));
        harness_.advance(1.0);
    }
    std::string PriceTag() const {
        engine::Node *tag = harness_.find("Image_cost");
        auto *label =
            dynamic_cast<engine::ui::TextBMFont *>(harness_.find("Image_cost/BitmapFontLabel_cost"));
        if (!tag || !tag->isVisible()) return "(hidden)";
        return label ? label->getString() : "(no label)";
    }
    GameSelectView *select_ = nullptr;
};

TEST_F(MenusOnSampleDataTest, AQuickSecondTouchOnStartAsksForOneScreenChange) {
    ASSERT_TRUE(LaunchSampleData());
    harness_.advance(5.4);
    ASSERT_EQ(Screen(), 3);
    // The start button appears 1 s after the entry and takes touches 0.2 s after its loop begins.
    harness_.tap(WorldOf("Node_start"));
    EXPECT_FALSE(Logic<HomePageView>(kViewHomePage)->started()) << "still appearing";
    harness_.advance(2.0);
    harness_.tap(WorldOf("Node_start"));
    harness_.step(2);
    harness_.tap(WorldOf("Node_start"));
    harness_.advance(3.5);
    EXPECT_EQ(Screen(), 4);
    EXPECT_EQ(GameLines("HomePageView start").size(), 1u);
    EXPECT_EQ(RuntimeInfo::SharedRuntimeInfo()->fsm()->current_state_id(), 1) << "the select state";
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(MenusOnSampleDataTest, ArrowsTurnTheCarouselAndThePriceTagFollowsTheCentrePet) {
    ToSelection();
    EXPECT_EQ(select_->centre_role(), kGameRole0);
    EXPECT_EQ(PriceTag(), "(hidden)") << "pet 0 is free";
    const struct {
        const char *arrow;
        EGameRoleType centre;
        std::string tag;
    } steps[] = {
        {"Image_arrow_right", kGameRole1, "0/6"},
        {"Image_arrow_right", kGameRole2, "80"},
        {"Image_arrow_right", kGameRole3, "1,500"},
        {"Image_arrow_left", kGameRole2, "80"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.arrow);
        harness_.tap(WorldOf(step.arrow));
        // Mid-move nothing can be chosen.
        harness_.advance(0.5);
        select_->onGameSelectHandle(step.centre);
        EXPECT_EQ(GameLines("GameSelectView: pet").size(), 0u);
        harness_.advance(1.5);
        EXPECT_EQ(select_->centre_role(), step.centre);
        EXPECT_EQ(PriceTag(), step.tag);
    }
    EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(MenusOnSampleDataTest, SixLeftsBringTheCarouselFromThreeZeroOneToOneTwoThree) {
    ToSelection();
    for (int press = 0; press < 6; ++press) {
        harness_.tap(WorldOf("Image_arrow_left"));
        harness_.advance(2.0);
    }
    EXPECT_EQ(select_->centre_role(), kGameRole2);
    EXPECT_EQ(GameSelectView::GetRoleType2Left(select_->centre_role()), kGameRole1);
    EXPECT_EQ(GameSelectView::GetRoleType2Right(select_->centre_role()), kGameRole3);
}

TEST_F(MenusOnSampleDataTest, PetZeroGoesToItsPlayScreenWithTheStartingCoinsOnTheCounter) {
    ToSelection();
    GameRole *pet = RuntimeInfo::SharedRoleCollection()->game_role(kGameRole0);
    ASSERT_NE(pet, nullptr);
    // A side pet does nothing.
    select_->onGameSelectHandle(kGameRole1);
    harness_.tap(WorldOf("Image_cost"));
    select_->onGameSelectHandle(kGameRole0);
    EXPECT_TRUE(select_->selection_started());
    harness_.advance(0.1);
    EXPECT_EQ(RuntimeInfo::SharedRoleCollection()->cur_game_role_, pet);
    harness_.advance(6.0);
    EXPECT_EQ(Screen(), 5);
    FrameMenuView *menu = Logic<FrameMenuView>(kViewFrameMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FrameMenuCoins(menu), "100");
}

}  // namespace

namespace {

TEST_F(MenusOnSampleDataTest, AGiftVideoThatEndsAfterThePetSelectionWentIsDropped) {
    ASSERT_NO_FATAL_FAILURE(StartGiftVideo());
    // Back to the home page while the video plays: the selection is released with its screen.
    harness_.pressBack();
    harness_.advance(4.0);
    ASSERT_EQ(Screen(), 3);
    ASSERT_EQ(Logic<GameSelectView>(kViewGameSelect), nullptr);
    const size_t checks = FailedChecks();
    PlatformInterface::WatchVideoComplete();
    harness_.advance(1.0);
    EXPECT_EQ(FailedChecks(), checks) << "the gift's callback did nothing";
    EXPECT_EQ(Screen(), 3);
    g_GiftBoxShowState = 1;
}

// After the gift video the board holds four gifts, each skin showing a picture of its own.
TEST_F(MenusOnSampleDataTest, TheGiftBoardShowsFourDifferentGifts) {
    ASSERT_NO_FATAL_FAILURE(StartGiftVideo());
    PlatformInterface::WatchVideoComplete();
    harness_.advance(2.0);
    ASSERT_NE(harness_.find("Panel_board"), nullptr);
    EXPECT_TRUE(harness_.find("Panel_board")->isVisible());
    std::set<std::string> pictures;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        engine::Node *node = harness_.find("Panel_board/Node_" + std::to_string(k));
        ASSERT_NE(node, nullptr);
        engine::SkeletonAnimation *gift = nullptr;
        for (engine::Node *child : node->getChildren())
            if (!gift) gift = dynamic_cast<engine::SkeletonAnimation *>(child);
        ASSERT_NE(gift, nullptr);
        EXPECT_TRUE(gift->isVisible());
        engine::SkeletonSlot *box = gift->findSlot("box");
        ASSERT_TRUE(box && box->getAttachment());
        pictures.insert(box->getAttachment()->getPath());
    }
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_EQ(FailedChecks(), 0u);
    g_GiftBoxShowState = 1;
}

}  // namespace

namespace {

// The menu's open button flies out home, sound and camera on the selection and on the play screen; the
// camera then stands where a finger can reach it.
TEST_F(MenusOnSampleDataTest, TheOpenButtonShowsTheCameraOnTheSelectionAndThePlayScreen) {
    ToSelection();
    for (int screen : {4, 5}) {
        SCOPED_TRACE(screen);
        if (screen == 5) {
            select_->onGameSelectHandle(kGameRole0);
            harness_.advance(8.0);
            ASSERT_EQ(Screen(), 5);
        }
        FrameMenuView *menu = Logic<FrameMenuView>(kViewFrameMenu);
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->IsMenuOpen());
        harness_.tap(WorldOf("Panel_btns/Image_open"));
        harness_.advance(1.3);
        EXPECT_TRUE(menu->IsMenuOpen());
        engine::Node *camera = harness_.find("Panel_btns/Image_camera");
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->isVisible());
        EXPECT_EQ(camera->getOpacity(), 255);
        menu->MenuClose();
        harness_.advance(1.0);
    }
}

}  // namespace

namespace {

bool Loading() {
    return RuntimeInfo::SharedRuntimeInfo()->is_loading();
}

// Whether the saved list of unlocked economy entries ("{2,3,5}") holds the entry.
bool SavedUnlock(int entry) {
    std::string saved = GameRecordManager::SharedGameRecordManager()->GetRecord(kRecordUnlockedEconomy, "");
    for (char &c : saved) c = c == '{' || c == '}' ? ',' : c;
    return ("," + saved + ",").find("," + std::to_string(entry) + ",") != std::string::npos;
}

// The bunny's 80 coins paid: its lock fades and it waits on the carousel; chosen again it plays its
// start and goes to its play screen. The back key waits while either is under way.
TEST_F(MenusOnSampleDataTest, AnUnlockedPetWaitsToBeChosenAgainAndTheBackKeyWaitsMeanwhile) {
    ToSelection();
    for (int press = 0; press < 2; ++press) {
        harness_.tap(WorldOf("Image_arrow_right"));
        harness_.advance(2.0);
    }
    ASSERT_EQ(select_->centre_role(), kGameRole2);
    GameRole *bunny = RuntimeInfo::SharedRoleCollection()->game_role(kGameRole2);
    ASSERT_NE(bunny, nullptr);
    engine::Node *lock = bunny->node()->getChildByName("Image_lock");
    engine::Node *badge = bunny->node()->getChildByName("Image_new");
    ASSERT_TRUE(lock && badge);
    ASSERT_TRUE(lock->isVisible());
    harness_.tap(WorldOf("Image_cost"));
    harness_.advance(1.0);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_coin"));
    ASSERT_TRUE(StepUntil(3.0, [this]() {
        return harness_.find("Panel_unlock/Image_icon") != nullptr &&
               harness_.find("Panel_unlock")->isVisible();
    }));
    harness_.advance(1.0);
    harness_.tap(WorldOf("Panel_unlock/Image_icon"));
    ASSERT_TRUE(StepUntil(5.0, [this]() { return select_->selection_started(); }));

    // The lock fades for 0.2 s; the back key meanwhile does nothing.
    engine::Log::clear();
    harness_.pressBack();
    EXPECT_EQ(GameLines("onKeyReleased").size(), 1u);
    EXPECT_FALSE(Loading());
    const long faded_from = harness_.framesRun();
    ASSERT_TRUE(StepUntil(1.0, [this]() { return !select_->selection_started(); }));
    EXPECT_NEAR((harness_.framesRun() - faded_from) / 60.0, 0.2, 0.02);
    EXPECT_FALSE(lock->isVisible());
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(bunny->role_info()->jigsaw_unlocked()) << "the new mark";
    harness_.advance(2.0);
    EXPECT_EQ(Screen(), 4) << "an unlock does not start the pet";
    EXPECT_TRUE(GameLines("GameSelectView: pet 2 starts").empty());
    EXPECT_EQ(UserInfo::SharedUserInfo()->GetEconomyList()->coins(), 20);

    // Chosen again: no offer, the start animation at once; the back key still waits.
    select_->onGameSelectHandle(kGameRole2);
    harness_.step(1);
    EXPECT_EQ(GameLines("GameSelectView: pet 2 starts").size(), 1u);
    EXPECT_EQ(bunny->cur_role_ani(), 3);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(MsgBoxShown());
    harness_.pressBack();
    EXPECT_FALSE(Loading());
    ASSERT_TRUE(StepUntil(10.0, [bunny]() { return bunny->cur_role_ani() != 3; }));
    const long ended = harness_.framesRun();
    ASSERT_TRUE(StepUntil(1.0, []() { return Loading(); }));
    EXPECT_NEAR((harness_.framesRun() - ended) / 60.0, 0.2, 0.02) << "0.2 s after the animation";
    EXPECT_FALSE(bunny->role_info()->jigsaw_unlocked()) << "the mark is cleared at the start";
    harness_.advance(6.0);
    EXPECT_EQ(Screen(), 5);
    EXPECT_EQ(RuntimeInfo::SharedRoleCollection()->cur_game_role_, bunny);
    EXPECT_EQ(FailedChecks(), 0u);
}

// A gift box declined before the pet selection was built stays hidden for three minutes from the
// build, then shows with the state back at 1.
TEST_F(MenusOnSampleDataTest, AGiftBoxHiddenWhenTheSelectionIsBuiltShowsAgainThreeMinutesLater) {
    ASSERT_TRUE(LaunchSampleData());
    harness_.advance(7.0);
    ASSERT_EQ(Screen(), 3);
    g_GiftBoxShowState = 2;
    harness_.tap(WorldOf("Node_start"));
    ASSERT_TRUE(StepUntil(6.0, []() { return Logic<GameSelectView>(kViewGameSelect) != nullptr; }));
    const long built = harness_.framesRun();
    engine::Node *box = nullptr;
    ASSERT_TRUE(StepUntil(6.0, [this, &box]() {
        box = harness_.find("Panel_liwuhe");
        return Screen() == 4 && box != nullptr;
    }));
    EXPECT_FALSE(box->isVisible());
    harness_.step(static_cast<int>(179.9 * 60) - static_cast<int>(harness_.framesRun() - built));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(g_GiftBoxShowState, 2);
    harness_.step(12);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(g_GiftBoxShowState, 1);
    EXPECT_EQ(FailedChecks(), 0u);
}

// The panda's unlock offered by a video on a copy of the shipped data: the player backs out to the
// home page while the video plays. When it completes the unlock is saved and the released selection's
// callback is dropped.
TEST_F(MenusOnSampleDataTest, AnUnlockVideoThatEndsAfterThePetSelectionWentStillUnlocksThePet) {
    const std::string root = files_.root() + "shipped/";
    std::filesystem::copy(PET_RESOURCES_DIR, root, std::filesystem::copy_options::recursive);
    const std::string shop_file = root + "data/StaticShop.json";
    std::stringstream text;
    text << std::ifstream(shop_file).rdbuf();
    std::string shop = text.str();
    const std::string panda =
        R"("ClassID": 5, "ObjectType": 2, "ObjectID": 4, "ObjectIndex": 3, "UnlockType": 1)";
    const size_t at = shop.find(panda);
    ASSERT_NE(at, std::string::npos);
    shop.replace(at + panda.size() - 1, 1, "3");
    std::ofstream(shop_file) << shop;

    ToSelection(root);
    harness_.tap(WorldOf("Image_arrow_left"));
    harness_.advance(2.0);
    ASSERT_EQ(select_->centre_role(), kGameRole3);
    harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(true));
    select_->onGameSelectHandle(kGameRole3);
    harness_.advance(0.5);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_video"));
    harness_.advance(1.0);
    harness_.pressBack();
    harness_.advance(4.0);
    ASSERT_EQ(Screen(), 3);
    ASSERT_EQ(Logic<GameSelectView>(kViewGameSelect), nullptr);

    ASSERT_FALSE(SavedUnlock(5));
    const size_t checks = FailedChecks();
    PlatformInterface::WatchVideoComplete();
    harness_.advance(1.0);
    EconomyInfo *entry =
        UserInfo::SharedUserInfo()->GetEconomyList()->GetEconomyInfo(static_cast<EGameEconomyId>(5));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->unlocked());
    EXPECT_TRUE(SavedUnlock(5)) << "saved";
    // The celebration closes; its callback reaches the released selection's guard only.
    ASSERT_TRUE(CloseUnlockPanel(harness_));
    harness_.advance(1.0);
    EXPECT_EQ(FailedChecks(), checks);
    EXPECT_TRUE(GameLines("GameSelectView: pet 3").empty());
    EXPECT_EQ(Screen(), 3);
}

}  // namespace
