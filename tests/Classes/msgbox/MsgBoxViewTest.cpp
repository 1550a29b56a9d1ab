// The message box on its layout fixture: what each box shows, the timing of a press, which callback
// runs and when, the native advertisement under the board, the video button's gift state and the
// coin offer's icon and price.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/Dynamic/UserInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Data/Static/GameStringTbl.h"
#include "Implementary/Data/Static/StaticShopItem.h"
#include "Implementary/Data/Static/StaticShopTbl.h"
#include "Implementary/Screen/GameScreen.h"
#include "Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameFixture.h"
#include "support/MsgBoxFixture.h"
#include "support/SampleLaunchFixture.h"
#include "support/ViewFiles.h"

namespace {

using engine::HostValue;

// Bare rows with no enclosing brackets, because Launch splices them into the fixture's own text
// array. The Chinese texts carry their row's ID, so a test that reads "cn19" knows which row was
// chosen.
const char *const kTexts = R"(
  {"ID": 1, "Text": "Leave the room?", "Attachment": "", "Text_cn": "cn1"},
  {"ID": 2, "Text": "Unlock for coins?", "Attachment": "", "Text_cn": "cn2"},
  {"ID": 6, "Text": "Not enough coins.", "Attachment": "", "Text_cn": "cn6"},
  {"ID": 7, "Text": "Watch a video to unlock?", "Attachment": "", "Text_cn": "cn7"},
  {"ID": 8, "Text": "Win a mini game to unlock?", "Attachment": "", "Text_cn": "cn8"},
  {"ID": 9, "Text": "Rate us?", "Attachment": "", "Text_cn": "cn9"},
  {"ID": 19, "Text": "Watch a video for a gift?", "Attachment": "", "Text_cn": "cn19"})";

// Shop items 40 and 41 with icons of 204 x 88 and 51 x 22, priced by economy entries 70 and 71.
const char *const kShop = R"([
  {"ClassID": 40, "ObjectType": 3, "ObjectID": 1, "UnlockType": 1, "LimitType": 1, "EconomyID": 70, "IconTexID": 801},
  {"ClassID": 41, "ObjectType": 3, "ObjectID": 2, "UnlockType": 1, "LimitType": 1, "EconomyID": 71, "IconTexID": 802}
])";
// Item 40 leads to entry 70 and so to 1234 coins, which needs a thousands separator; item 41 leads
// to entry 71 and 5 coins, which does not.
const char *const kEconomy = R"([
  {"ClassID": 70, "Type": 3, "ConsumeCoin": 1234}, {"ClassID": 71, "Type": 3, "ConsumeCoin": 5}
])";
// Both languages name the same picture, so an icon's size, and with it the expected scale, does
// not depend on the language.
const char *const kImages = R"([
  {"ID": 801, "Res": "icon_wide.png", "TextureResType": 0, "Data": "{}", "Res_cn": "icon_wide.png"},
  {"ID": 802, "Res": "icon_small.png", "TextureResType": 0, "Data": "{}", "Res_cn": "icon_small.png"}
])";
// Sounds() looks these up by their File value, so renaming one here means changing the name passed
// there.
const char *const kSounds = R"([
  {"ID": 1, "Name": "click", "File": "click", "PlayType": 1, "Loop": 0},
  {"ID": 2, "Name": "show", "File": "show", "PlayType": 1, "Loop": 0},
  {"ID": 3, "Name": "hide", "File": "hide", "PlayType": 1, "Loop": 0}
])";

// The nodes whose visibility a box decides, by a path the harness finds.
const char *const kTracked[] = {"Image_bg",
                                "Image_fg",
                                "Image_bg/Image_fg_unlock",
                                "Image_fg_coming_soon",
                                "Image_bg_comming",
                                "Image_bg_unlock",
                                "Image_ok",
                                "Image_ok_comming_soon",
                                "Image_yes",
                                "Image_no",
                                "Image_close",
                                "Image_unlock_rate",
                                "Image_unlock_video",
                                "Image_unlock_minigame",
                                "Image_unlock_coin",
                                "Text_content",
                                "Node_rate",
                                "Image_icon",
                                "Image_coin_get",
                                "Image_coming_soon",
                                "Image_jisaw",
                                "Image_bisai"};

// Counts the posts of the gift state's notification.
class GiftStateObserver : public engine::Ref {
public:
    // The parameter is unused but must stay: callfuncO_selector takes a member function with this
    // signature.
    void Heard(engine::Ref *) { ++posts; }
    int posts = 0;
};

// Launches the game on small tables of its own, opens one message box and keeps it in box_ for the
// whole test. Tests drive it through the Show methods and real taps, then read nodes, sounds, host
// calls and failed checks.
class MsgBoxViewTest : public GameFixture {
protected:
    // The general game data goes in first; Launch later writes its own tables over part of it, so
    // the order matters.
    MsgBoxViewTest() { files_.WriteGameData(); }
    // observer_ is a member, so the notification center must let go of it before the fixture is
    // destroyed. This also runs for tests that never registered it.
    ~MsgBoxViewTest() override { engine::NotificationCenter::getInstance()->removeAllObservers(&observer_); }

    // Files and the language record are written before LoadConfig, since configuration and box are
    // built from them. The function has to return void because the ASSERT macros leave it with a
    // plain return.
    void Launch(bool chinese = false) {
        ViewFiles().Write(files_);
        files_.Write(FixtureFiles::TableFile(1), kSounds);
        files_.Write(FixtureFiles::TableFile(2), kImages);
        files_.Write(FixtureFiles::TableFile(15), kShop);
        files_.Write(FixtureFiles::TableFile(19), kEconomy);
        std::string texts = FixtureFiles::ReminderTextsJson();
        // Cuts the closing bracket off the fixture's array, appends the extra rows and closes it
        // again: "[{a}]" becomes "[{a},{b}]".
        files_.Write(FixtureFiles::TableFile(17), texts.substr(0, texts.rfind(']')) + "," + kTexts + "]\n");
        WriteImage("icon_wide.png", 204, 88);
        WriteImage("icon_small.png", 51, 22);
        // Saved before the configuration loads and the box is opened, so the box is already built
        // in the chosen language.
        engine::UserDefault::getInstance()->setBoolForKey(FixtureFiles::RecordKey(kRecordChinese), chinese);
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("pet", engine::Rect(0, 0, 640, 960)));
        // Window and design size are equal, so the scale is 1 and the positions expected in the
        // tests are plain layout units.
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(
            640, 960, engine::ResolutionPolicy::SHOW_ALL);
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(UserInfo::SharedUserInfo()->Initialize());
        screen_ = GameScreen::Create(3);
        engine::Director::getInstance()->runWithScene(screen_);
        harness_.step(1);
        box_ = OpenMsgBox();
        ASSERT_NE(box_, nullptr);
        // Taken last, so that checks failing during start-up are not blamed on the box under test.
        launch_checks_ = FailedChecks();
    }

    // Writes a plain picture of an exact size, since only the dimensions matter to the scale
    // tests. There are four bytes per pixel: 204 x 88 needs 71,808 bytes.
    void WriteImage(const std::string &name, int width, int height) {
        std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
        engine::Image *image = engine::Image::create();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), width, height));
        harness_.writeResource(name, "");
        ASSERT_TRUE(image->saveToFile(harness_.resourceDir() + "/" + name));
    }

    engine::Node *Find(const std::string &path) const { return harness_.find(path); }
    // Gives null both when the node is missing and when it is not a widget; TapButton turns either
    // into a test failure.
    engine::ui::Widget *Button(const std::string &name) const {
        return dynamic_cast<engine::ui::Widget *>(Find(name));
    }
    // A path that finds no node counts as hidden, so a node lost from the layout appears as a
    // missing name in the comparison instead of a crash.
    std::set<std::string> Visible() const {
        std::set<std::string> shown;
        for (const char *path : kTracked) {
            engine::Node *node = Find(path);
            if (node && node->isVisible()) shown.insert(path);
        }
        return shown;
    }
    // Taps the middle of the button, converted from the button's own coordinates to the world's,
    // so it still hits after the button has been moved. It does not look at whether the button is
    // enabled, which lets tests tap a dead one.
    void TapButton(const std::string &name) {
        engine::ui::Widget *button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Size &size = button->getContentSize();
        harness_.tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // Counts starts since the recording began: "click" is looked up as sound/android/click.ogg.
    size_t Sounds(const std::string &name) const {
        return harness_.sounds()->countStarts("sound/android/" + name + ".ogg");
    }
    // The last of the host's native-advertisement calls.
    std::string LastNativeCall() {
        // Walks the whole call log and lets later matches overwrite earlier ones. The result stays
        // empty if neither call was made.
        std::string last;
        for (const engine::HostCall &call : harness_.host().calls())
            if (call.name == "showNativeAd" || call.name == "hideNativeAd") last = call.name;
        return last;
    }
    // Meaningful only after Launch has set the baseline. The test that builds its own broken
    // layout keeps a separate one.
    size_t NewFailedChecks() const { return FailedChecks() - launch_checks_; }

    GameScreen *screen_ = nullptr;
    MsgBoxView *box_ = nullptr;
    GiftStateObserver observer_;
    size_t launch_checks_ = 0;
};

TEST_F(MsgBoxViewTest, EachBoxShowsItsNodesAndItsText) {
    struct Case {
        const char *name;
        // Takes the box as an argument because the table is filled before Launch, while box_ is
        // still null.
        std::function<void(MsgBoxView *)> show;
        std::set<std::string> visible;
        // What MsgBoxText() should give. It is not tied to Text_content: the coin offer hides that
        // node and still has a text.
        const char *text;
    };
    // Stands in for callbacks that do not matter here. It still has to be callable, because hiding
    // a box can run its callback.
    const auto none = [] {};
    // The video and gift boxes show the same nodes and differ only in their text, row 7 against
    // row 19, so the text check is what tells them apart.
    const std::vector<Case> cases = {
        {"ok",
         [&](MsgBoxView *b) { b->ShowMsgWithOk("Saved.", none, false, false, false, false); },
         {"Image_bg", "Image_ok", "Text_content"},
         "Saved."},
        {"yes/no",
         [&](MsgBoxView *b) { b->ShowMsgWithYN("Leave?", none, none, false, false); },
         {"Image_bg", "Image_yes", "Image_no", "Text_content"},
         "Leave?"},
        {"rate",
         [&](MsgBoxView *b) { b->ShowRateMsg(none); },
         {"Image_bg", "Image_bg/Image_fg_unlock", "Image_close", "Image_unlock_rate", "Text_content",
          "Node_rate"},
         "Rate us?"},
        {"video",
         [&](MsgBoxView *b) { b->ShowVideoMsg(none, false); },
         {"Image_bg", "Image_bg/Image_fg_unlock", "Image_close", "Image_unlock_video", "Text_content"},
         "Watch a video to unlock?"},
        {"gift",
         [&](MsgBoxView *b) { b->ShowVideoMsg(none, true); },
         {"Image_bg", "Image_bg/Image_fg_unlock", "Image_close", "Image_unlock_video", "Text_content"},
         "Watch a video for a gift?"},
        {"mini game",
         [&](MsgBoxView *b) { b->ShowMiniGameMsg(none); },
         {"Image_bg", "Image_bg/Image_fg_unlock", "Image_close", "Image_unlock_minigame", "Text_content"},
         "Win a mini game to unlock?"},
        {"coins",
         [&](MsgBoxView *b) { b->ShowCostCoinMsg(40, none); },
         {"Image_bg_unlock", "Image_close", "Image_unlock_coin", "Image_icon"},
         "Unlock for coins?"},
        {"coins won",
         [&](MsgBoxView *b) { b->ShowGetCoinMsg(50, none); },
         {"Image_bg", "Image_ok", "Image_coin_get"},
         ""},
        {"coming soon",
         [&](MsgBoxView *b) { b->ShowComingSoonMsg(none); },
         {"Image_fg_coming_soon", "Image_bg_comming", "Image_ok_comming_soon", "Image_coming_soon"},
         ""},
        {"jigsaw",
         [&](MsgBoxView *b) { b->ShowJigsawMsg(none, none); },
         {"Image_yes", "Image_no", "Image_jisaw", "Image_bisai"},
         ""},
    };
    Launch();
    // One box object goes through all the cases, so a node left visible by one case makes the next
    // case's set comparison fail.
    for (const Case &c : cases) {
        c.show(box_);
        // One second is longer than the 0.8 s guard on the buttons.
        harness_.advance(1.0);
        EXPECT_TRUE(MsgBoxShown()) << c.name;
        EXPECT_EQ(Visible(), c.visible) << c.name;
        EXPECT_EQ(MsgBoxText(), c.text) << c.name;
        box_->HideMsg();
        // The hide takes 36 frames, or 0.6 s, so the box is gone within this second.
        harness_.advance(1.0);
        EXPECT_FALSE(MsgBoxShown()) << c.name;
    }
    EXPECT_EQ(NewFailedChecks(), 0u);
}

TEST_F(MsgBoxViewTest, InChineseTheTextsAndTheArtAreChinese) {
    Launch(true);
    // Two nodes are called Image_fg_unlock, one under each board, so those entries need the parent
    // in their path. The frames are read before any Show call, which means opening the box is what
    // sets them.
    const std::pair<const char *, const char *> frames[] = {
        {"Image_bg/Image_fg_unlock", "unlock_ti_zhong.png"},
        {"Image_bg_unlock/Image_fg_unlock", "unlock_ti_zhong.png"},
        {"Image_fg_coming_soon", "comingsoon_02_1.png"},
        {"fg_comming", "comingsoon_02_1.png"},
        {"Image_jisaw", "unlock_tips_jigsaw_zhong.png"},
        {"Image_yes", "store_More_money_yes_zhong.png"},
        {"Image_no", "store_More_money_no_zhong.png"},
        {"Image_ok", "store_More_money_ok_cn.png"},
        {"Image_ok_comming_soon", "store_More_money_ok_cn.png"},
        {"Image_unlock_rate", "unlock_anniu_rate.png"},
        {"Image_unlock_video", "unlock_anniu_free_zhong.png"},
    };
    for (const auto &frame : frames) {
        auto *image = dynamic_cast<engine::ui::ImageView *>(Find(frame.first));
        ASSERT_NE(image, nullptr) << frame.first;
        EXPECT_EQ(image->getRenderFile().file, frame.second) << frame.first;
        // PLIST means the name is a frame in a sprite sheet and not a picture file of its own.
        EXPECT_EQ(image->getRenderFile().type, engine::ui::TextureResType::PLIST) << frame.first;
    }
    // The gift flag selects text row 19, here in its Chinese form.
    box_->ShowVideoMsg([] {}, true);
    EXPECT_EQ(MsgBoxText(), "cn19");
    // The video button's recorded scale is its enlarged one: every Show puts it back there.
    box_->ShowMsgWithOk(
        "!", [] {}, false, false, false, false);
    EXPECT_FLOAT_EQ(Find("Image_unlock_video")->getScaleX(), 1.2f);
}

// Frames last 1/60 s, so the timing is checked to the frame: 48 frames of guard (0.8 s), 30 of
// squash (0.5 s), then 36 of hiding (0.6 s) before the callback.
TEST_F(MsgBoxViewTest, APressWorksAfterTheGuardAndTheCallbackRunsOnlyOnceTheBoxHasHidden) {
    Launch();
    int runs = 0;
    bool hidden_when_run = false;
    box_->ShowMsgWithOk(
        "Saved.",
        [&] {
            ++runs;
            // Recorded inside the callback, because the order of hiding and calling can no longer
            // be told apart afterwards.
            hidden_when_run = !MsgBoxShown();
        },
        false, false, false, false);
    EXPECT_EQ(Sounds("show"), 1u);
    // 47 frames are about 0.783 s, one frame short of the guard's end.
    harness_.step(47);
    TapButton("Image_ok");
    EXPECT_EQ(Sounds("click"), 0u) << "dead for the first 0.8 s";
    harness_.step(1);
    TapButton("Image_ok");
    EXPECT_EQ(Sounds("click"), 1u) << "the release plays the click";
    // Starts the host's call log afresh, so the counts below cover only what follows the press.
    harness_.host().clearCalls();

    harness_.step(29);
    EXPECT_EQ(Sounds("hide"), 0u);
    harness_.step(1);
    EXPECT_EQ(Sounds("hide"), 1u) << "the hide starts after the 0.5 s squash";
    EXPECT_EQ(harness_.host().countCalls("hideNativeAd"), 1u);
    // The button is dead again during the hide, so a second tap cannot start another one.
    EXPECT_FALSE(Button("Image_ok")->isEnabled());

    // One frame short of the hide's 36: the box is still up and the callback has not run.
    harness_.step(35);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(MsgBoxShown());
    harness_.step(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(hidden_when_run);
    EXPECT_TRUE(Button("Image_ok")->isEnabled()) << "enabled again on the hidden box";
    EXPECT_EQ(harness_.host().countCalls("hideNativeAd"), 2u) << "hidden again after the callback";
    // Leaves ample time for a stray second run of the callback to show itself.
    harness_.advance(2.0);
    EXPECT_EQ(runs, 1);
}

// Confirms that callbacks are not mixed up between buttons, and that the close button drops an
// offer's callback instead of running it.
TEST_F(MsgBoxViewTest, EachButtonRunsItsOwnCallbackOnceAndClosingAnOfferRunsNothing) {
    Launch();
    int yes = 0, no = 0;
    // A press hides the box, so it has to be shown again before the other button can be tried.
    const auto show_yes_no = [&] {
        box_->ShowMsgWithYN(
            "?", [&] { ++yes; }, [&] { ++no; }, false, false);
    };
    show_yes_no();
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_yes"));
    show_yes_no();
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_no"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);

    int ok = 0;
    box_->ShowMsgWithOk(
        "!", [&] { ++ok; }, false, false, false, false);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
    EXPECT_EQ(ok, 1);

    int confirmed = 0;
    // All four offers share one counter, so a single check after the loop covers them.
    const std::vector<std::function<void()>> offers = {
        [&] { box_->ShowVideoMsg([&] { ++confirmed; }, false); },
        [&] { box_->ShowMiniGameMsg([&] { ++confirmed; }); },
        [&] { box_->ShowCostCoinMsg(41, [&] { ++confirmed; }); },
        [&] { box_->ShowRateMsg([&] { ++confirmed; }); },
    };
    for (const auto &offer : offers) {
        offer();
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_close"));
    }
    EXPECT_EQ(confirmed, 0);
    // The counterpart to the zero above: the same kind of callback does run when its own button is
    // pressed, so the zero comes from closing.
    box_->ShowMiniGameMsg([&] { ++confirmed; });
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_minigame"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(NewFailedChecks(), 0u);
}

// Shows a second box while the first is still guarded. A leftover timer from the first must not
// enable the second's button early.
TEST_F(MsgBoxViewTest, ASecondShowReplacesBothCallbacksAndKeepsItsOwnGuard) {
    Launch();
    int first = 0, second = 0;
    box_->ShowMsgWithYN(
        "first", [&] { ++first; }, [&] { ++first; }, false, false);
    // Half a second in, with 18 frames of the first guard still to go.
    harness_.step(30);
    box_->ShowMsgWithOk(
        "second", [&] { ++second; }, false, false, false, false);
    // The first box's guard ends now; the second's only 0.8 s after it was shown.
    harness_.step(30);
    // 60 frames after the first show but only 30 after the second, so the button must still be
    // dead.
    EXPECT_FALSE(Button("Image_ok")->isEnabled());
    TapButton("Image_ok");
    // An accepted tap would have run the callback after 30 + 36 frames, about 1.1 s, so two
    // seconds are enough to prove it was ignored.
    harness_.advance(2.0);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(MsgBoxShown());
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
    EXPECT_EQ(second, 1);
    // Both callbacks of the first box raise this counter, so zero shows that neither survived the
    // second Show.
    EXPECT_EQ(first, 0);
}

// An ordinary press ends with a second hideNativeAd after the callback. If the callback has opened
// another box, that call would take down the new box's advertisement, so it must not come last
// here.
TEST_F(MsgBoxViewTest, ACallbackThatOpensTheNextBoxLeavesItUpWithItsAdvertisementAndGuard) {
    Launch();
    harness_.host().setAnswer("isNativeLoaded", "()Z", HostValue::ofBool(true));
    int cancelled = 0;
    const auto on_cancel = [&] { ++cancelled; };
    // The nested box is opened from inside the first box's callback, when the first has hidden but
    // its press is still being finished.
    box_->ShowCostCoinMsg(
        40, [&] { box_->ShowMsgWithOk("Not enough coins.", on_cancel, true, false, false, false); });
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_coin"));
    EXPECT_TRUE(MsgBoxShown());
    EXPECT_TRUE(box_->is_show_btn_ok());
    EXPECT_EQ(MsgBoxText(), "Not enough coins.");
    EXPECT_EQ(LastNativeCall(), "showNativeAd");
    // The new box starts its own 0.8 s guard; finishing the old press must not enable the button.
    EXPECT_FALSE(Button("Image_ok")->isEnabled());
    // Long enough for any delayed step of the first box's hide to have run.
    harness_.advance(1.0);
    EXPECT_EQ(LastNativeCall(), "showNativeAd") << "nothing hid the new box's advertisement";
    EXPECT_EQ(cancelled, 0);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(MsgBoxShown());
    EXPECT_EQ(LastNativeCall(), "hideNativeAd");
}

TEST_F(MsgBoxViewTest, TheNativeAdvertisementGoesUnderTheBoardAndTheButtonsBelowIt) {
    Launch();
    harness_.host().setAnswer("isNativeLoaded", "()Z", HostValue::ofBool(true));
    box_->ShowMsgWithYN(
        "?", [] {}, [] {}, false, false);
    // (60 - 316) - 3.2 x 70 + 35
    EXPECT_FLOAT_EQ(Find("Image_no")->getPositionY(), -445.0f);
    // Worked out: 60 - 316 = -256, less 224 is -480, plus 35 is -445. The OK button is moved too,
    // although this box does not show it.
    EXPECT_FLOAT_EQ(Find("Image_yes")->getPositionY(), -445.0f);
    EXPECT_FLOAT_EQ(Find("Image_ok")->getPositionY(), -445.0f);
    // The panel's y + half its height + half the board's + 40.
    EXPECT_FLOAT_EQ(Find("Panel_board")->getPositionY(), 40.0f + 158.0f + 200.0f + 40.0f);
    const engine::HostCall *call = harness_.host().lastCall("showNativeAd");
    ASSERT_NE(call, nullptr);
    // The second value is the panel's y of 40 lowered by 70, giving -30; the last is the same 316
    // that the button positions are computed from.
    EXPECT_EQ(call->args, (std::vector<HostValue>{HostValue::ofInt(117), HostValue::ofInt(40 - 70),
                                                  HostValue::ofInt(405), HostValue::ofInt(316)}));
    // The banner is hidden after the native advertisement has been requested, so it is the last
    // call in the log.
    EXPECT_EQ(harness_.host().calls().back().name, "hideBannerAD");

    // Without an advertisement the board and the buttons stay where the layout put them.
    harness_.host().setAnswer("isNativeLoaded", "()Z", HostValue::ofBool(false));
    // The same box was moved a moment ago, so this also shows that positions go back to the
    // layout's and do not add up from one Show to the next.
    box_->ShowMsgWithYN(
        "?", [] {}, [] {}, false, false);
    EXPECT_FLOAT_EQ(Find("Image_no")->getPositionY(), 60.0f);
    EXPECT_FLOAT_EQ(Find("Panel_board")->getPositionY(), 560.0f);
}

TEST_F(MsgBoxViewTest, TheAdvertisementShowsByThePacingAndTheHostsTwoAnswers) {
    Launch();
    // 0 no, 1 yes, 2 the host lacks the method.
    struct Case {
        bool can_pop;
        int loaded;
        int with_pop;
        bool shown;
    };
    // A missing isNativeLoaded counts as yes and a missing isNativeWithPop as no. The second
    // answer decides only while a pop-up may show: {false, 1, 0} shows the advertisement, {true,
    // 1, 0} does not.
    const Case cases[] = {{false, 1, 0, true}, {false, 0, 1, false}, {false, 2, 0, true}, {true, 1, 1, true},
                          {true, 1, 0, false}, {true, 0, 1, false},  {true, 2, 2, false}, {true, 2, 1, true}};
    PlatformInterface *host = PlatformInterface::SharedPlatformInterface();
    for (const Case &c : cases) {
        for (const auto &method :
             {std::make_pair("isNativeLoaded", c.loaded), std::make_pair("isNativeWithPop", c.with_pop)}) {
            if (method.second == 2) {
                harness_.host().setPresent(method.first, "()Z", false);
            } else {
                // Setting an answer also has to bring back a method that an earlier case removed:
                // the third case removes isNativeLoaded and the sixth needs its "no" to be heard.
                harness_.host().setAnswer(method.first, "()Z", HostValue::ofBool(method.second == 1));
            }
        }
        // The pacing state lives in a shared object, so it is cleared before each case.
        host->ResetPopAdLimit();
        if (c.can_pop) {
            // Time has to pass before the check, since the check is what turns the elapsed time
            // into permission.
            host->Tick(61.0f);
            host->CheckPopAdShow();
        }
        // Confirms the setup, so that a wrong pacing state is not mistaken for a wrong decision by
        // the box.
        ASSERT_EQ(host->can_pop_ad_show(), c.can_pop);
        harness_.host().clearCalls();
        box_->ShowMsgWithOk(
            "!", [] {}, true, false, false, false);
        EXPECT_EQ(harness_.host().countCalls("showNativeAd"), c.shown ? 1u : 0u)
            << c.can_pop << " " << c.loaded << " " << c.with_pop;
        // Exactly one of the two calls is expected: a box that does not show the advertisement
        // hides it.
        EXPECT_EQ(harness_.host().countCalls("hideNativeAd"), c.shown ? 0u : 1u);
    }
}

TEST_F(MsgBoxViewTest, TheVideoButtonChangesTheGiftStateForGiftsAndUnlocksAlike) {
    Launch();
    // The null sender means that posts from any object are heard.
    engine::NotificationCenter::getInstance()->addObserver(
        &observer_, engine::callfuncO_selector(&GiftStateObserver::Heard), kNoticeBoxGiftStateChange,
        nullptr);
    // The flag changes the box's text but not what its button does to the state, so both rounds
    // expect the same result.
    for (bool gift : {true, false}) {
        // The state is global and the previous round left it at 2, so it must be put back for a
        // change to be seen.
        g_GiftBoxShowState = 1;
        int confirmed = 0;
        box_->ShowVideoMsg([&] { ++confirmed; }, gift);
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_video"));
        EXPECT_EQ(g_GiftBoxShowState, 2) << gift;
        EXPECT_EQ(confirmed, 1) << gift;
    }
    // One post for each of the two presses.
    EXPECT_EQ(observer_.posts, 2);
    // Closing changes nothing.
    g_GiftBoxShowState = 1;
    box_->ShowVideoMsg([] {}, true);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_close"));
    EXPECT_EQ(g_GiftBoxShowState, 1);
    // Still two, so closing posted nothing either.
    EXPECT_EQ(observer_.posts, 2);
}

// Both icons are fitted to the same 102 x 44 area, one by shrinking and one by enlarging.
TEST_F(MsgBoxViewTest, TheCoinOfferFitsTheIconAndShowsThePriceGrouped) {
    Launch();
    box_->ShowCostCoinMsg(40, [] {});
    // 204 x 0.5 = 102 and 88 x 0.5 = 44.
    EXPECT_FLOAT_EQ(Find("Image_icon")->getScaleX(), 0.5f);
    auto *price = dynamic_cast<engine::ui::TextBMFont *>(Find("Image_unlock_coin/BitmapFontLabel_coin"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "1,234");
    box_->ShowCostCoinMsg(41, [] {});
    // 51 x 2 = 102 and 22 x 2 = 44.
    EXPECT_FLOAT_EQ(Find("Image_icon")->getScaleX(), 2.0f);
    // The label found earlier is reused, so the pointer still holds and shows the new price.
    EXPECT_EQ(price->getString(), "5");
    EXPECT_EQ(NewFailedChecks(), 0u);

    // An item without a shop row is reported and the box shows without its icon and price.
    box_->ShowCostCoinMsg(99, [] {});
    EXPECT_EQ(NewFailedChecks(), 1u);
    EXPECT_TRUE(MsgBoxShown());

    // An icon whose texture does not load keeps the icon's own scale.
    std::remove((harness_.resourceDir() + "/icon_small.png").c_str());
    // Item 41's picture was loaded by an earlier offer. Without emptying the cache it would be
    // found there and the missing file would go unnoticed.
    engine::TextureCache::getInstance()->removeAllTextures();
    box_->ShowCostCoinMsg(41, [] {});
    // One for the unknown item and one for the unreadable picture.
    EXPECT_EQ(NewFailedChecks(), 2u);
    // Not 2, the scale from this item's earlier offer: the old fit must not linger.
    EXPECT_FLOAT_EQ(Find("Image_icon")->getScaleX(), 1.0f);
}

TEST_F(MsgBoxViewTest, CoinsWonShowTheirAmountGrouped) {
    Launch();
    box_->ShowGetCoinMsg(100000, [] {});
    auto *amount = dynamic_cast<engine::ui::TextBMFont *>(Find("Image_coin_get/BitmapFontLabel_coin"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), "100,000");
}

// Does its own start-up instead of calling Launch, which would write the complete layouts.
TEST_F(MsgBoxViewTest, ALayoutWithoutItsNodesIsReportedAndTheBoxStillHides) {
    ViewFiles views;
    // Layout 8 is reduced to a bare panel, so the box finds none of its buttons or texts.
    views.Layout(8, ViewFiles::Panel(R"({ "type": "Layout", "name": "Panel_bg", "size": [640, 960] })"));
    views.Write(files_);
    ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
    screen_ = GameScreen::Create(3);
    engine::Director::getInstance()->runWithScene(screen_);
    harness_.step(1);
    // Taken after the screen is up, so only the opening of the box is counted.
    const size_t before = FailedChecks();
    box_ = OpenMsgBox();
    ASSERT_NE(box_, nullptr);
    EXPECT_GT(FailedChecks(), before);
    // Matches the failures one to one with log lines from MsgBoxView, so none of them comes from
    // another class.
    EXPECT_EQ(GameLines("Classes/Implementary/Screen/Msgbox/MsgBoxView function:").size(),
              FailedChecks() - before);
    int runs = 0;
    box_->ShowMsgWithOk(
        "!", [&] { ++runs; }, true, true, false, false);
    // There is no button to press, so the box is hidden directly; this runs the OK callback all
    // the same.
    box_->HideMsg();
    harness_.advance(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(MsgBoxShown());
}

}  // namespace

namespace {

// Runs on the sample data instead of the small tables above, to check the real layout, art and
// shop rows.
class ShippedMsgBoxTest : public SampleLaunchFixture {};

TEST_F(ShippedMsgBoxTest, TheShippedLayoutHasEveryNodeAndItsArtInBothLanguages) {
    for (engine::LanguageType language : {engine::LanguageType::ENGLISH, engine::LanguageType::CHINESE}) {
        // Language and tables are held in shared objects, so the second round must not start with
        // those of the first.
        ResetGameState();
        // Set before the launch, so that the data is loaded under this language.
        harness_.setDeviceLanguage(language);
        ASSERT_TRUE(LaunchSampleData());
        // The home page's screen, where the box is built.
        if (!engine::Director::getInstance()->getRunningScene())
            engine::Director::getInstance()->runWithScene(GameScreen::Create(3));
        harness_.advance(1.0);
        // The home page's sheets, which hold the box's art and the shop's icons.
        for (const char *sheet : {"msgbox.plist", "common.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet));
        // Drops messages from the launch, so the zero counts below speak for the message box
        // alone.
        engine::Log::clear();
        MsgBoxView *box = OpenMsgBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(FailedChecks(), 0u);
        EXPECT_EQ(engine::Log::count("sprite frame not found"), 0u);
        // Opening only builds the box; it stays hidden until a Show method is called.
        EXPECT_FALSE(MsgBoxShown());
        // The coin offer of every shop item with an icon finds its icon, its price and its text.
        for (const auto &row : StaticShopTbl::SharedStaticShopTbl()->static_shop_tbl()) {
            // Rows without an icon or a price are skipped, since the offer needs both.
            if (row.second->icon_tex_id() == 0 || row.second->economy_id() == 0) continue;
            // The offers are shown one over another without hiding, and the failed checks are
            // counted once after the loop.
            box->ShowCostCoinMsg(row.first, [] {});
        }
        box->ShowMsgWithYN(
            GameStringTbl::SharedGameStringTbl()->str(1), [] {}, [] {}, true, true);
        EXPECT_EQ(FailedChecks(), 0u);
        // Takes the application down before the next language starts a new one.
        app_.reset();
    }
}

}  // namespace
