// The unlock of a locked shop item: paying coins, watching a rewarded video the host plays, or
// winning a mini game; what each pays and saves, and which of the caller's callbacks runs.
#include <gtest/gtest.h>

#include <string>

#include "Implementary/Data/Dynamic/EconomyInfo.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/GameObject/Economy/EconomyManager.h"
#include "Implementary/Screen/ScreenManager.h"
#include "MiniGames/MiniGTools.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TextBMFont.h"
#include "support/MsgBoxFixture.h"
#include "support/WorldShellsFixture.h"

namespace {

// 30 coins with an icon, for good; 31 coins without an icon, for this run; 32 a rewarded video, for
// one use; 33 a mini game, for good; 34 no economy entry; 35 free from the start.
const char *const kShopRows = R"([
  {"ClassID": 30, "ObjectType": 3, "ObjectID": 1, "UnlockType": 1, "LimitType": 1, "EconomyID": 60, "IconTexID": 705},
  {"ClassID": 31, "ObjectType": 3, "ObjectID": 2, "UnlockType": 1, "LimitType": 2, "EconomyID": 61, "IconTexID": 0},
  {"ClassID": 32, "ObjectType": 3, "ObjectID": 3, "UnlockType": 3, "LimitType": 3, "EconomyID": 62, "IconTexID": 0},
  {"ClassID": 33, "ObjectType": 5, "ObjectID": 1, "UnlockType": 2, "LimitType": 1, "EconomyID": 63, "IconTexID": 707},
  {"ClassID": 34, "ObjectType": 5, "ObjectID": 2, "UnlockType": 1, "LimitType": 1, "EconomyID": 0},
  {"ClassID": 35, "ObjectType": 5, "ObjectID": 3, "UnlockType": 0, "LimitType": 1, "EconomyID": 64}
])";
// The textures behind the IconTexID values 705 and 707 of the shop rows. Their file names are what
// the celebration checks compare.
const char *const kResRows = R"([
  {"ID": 705, "Name": "icon 30", "Res": "icon30.png", "TextureResType": 0, "Data": "{}", "Res_cn": "icon30.png"},
  {"ID": 707, "Name": "icon 33", "Res": "icon33.png", "TextureResType": 0, "Data": "{}", "Res_cn": "icon33.png"}
])";
// Entries 60 and 61 carry a price, 100 coins each. The shop rows refer to these ids through
// EconomyID; the 0 of shop item 34 matches no row.
const char *const kEconomyRows = R"([
  {"ClassID": 60, "Type": 3, "ConsumeCoin": 100}, {"ClassID": 61, "Type": 3, "ConsumeCoin": 100},
  {"ClassID": 62, "Type": 3}, {"ClassID": 63, "Type": 5}, {"ClassID": 64, "Type": 5}
])";
// The two language columns differ on purpose of comparison: a box that showed Text_cn would fail
// the checks, which expect the Text column.
const char *const kTexts = R"(
  {"ID": 2, "Text": "Unlock it?", "Attachment": "", "Text_cn": "cn: Unlock it?"},
  {"ID": 6, "Text": "Not enough coins", "Attachment": "", "Text_cn": "cn: Not enough coins"},
  {"ID": 10, "Text": "No video now", "Attachment": "", "Text_cn": "cn: No video now"})";

// Must not be zero: a zero point means that no burst plays at the unlocked object.
const engine::Vec2 kFrom(120.0f, 340.0f);

class UnlockFlowTest : public WorldShellsFixture {
protected:
    // Writes the tables but does not launch, so that a test can first set the saved coins or the
    // host's answers.
    void SetUp() override {
        files_.Write(FixtureFiles::TableFile(15), kShopRows);
        files_.Write(FixtureFiles::TableFile(2), kResRows);
        files_.Write(FixtureFiles::TableFile(19), kEconomyRows);
        files_.Write(FixtureFiles::TableFile(17), TextRows(kTexts));
    }

    void LaunchWithCoins(int coins) {
        engine::UserDefault *store = engine::UserDefault::getInstance();
        // Saved values go in before Launch, so the game starts with them. "{}" is the saved list
        // with nothing unlocked.
        store->setIntegerForKey(FixtureFiles::RecordKey(kRecordCoins), coins);
        store->setStringForKey(FixtureFiles::RecordKey(kRecordUnlockedEconomy), "{}");
        Launch();
    }

    // Starts the unlock; the callbacks count into done_ and cancelled_.
    bool Unlock(int shop_item, const engine::Vec2 &from = kFrom) {
        // True means the item could be used at once, as with a free or already unlocked one. False
        // covers both an open offer and an item without an economy entry, so it does not promise
        // that a callback will follow.
        return RuntimeInfo::SharedEconomyManager()->ConsumeEconomyForShop(
            shop_item, [this]() { ++done_; }, [this]() { ++cancelled_; }, from);
    }
    // Takes an economy id (60 to 64), not the shop item's id (30 to 35) that Unlock takes.
    static EconomyInfo *Entry(int id) { return economy()->GetEconomyInfo(static_cast<EGameEconomyId>(id)); }
    // The default of -1 tells coins that were never saved from a saved 0, which is the expected
    // amount after paying 100 out of 100.
    static int SavedCoins() {
        return engine::UserDefault::getInstance()->getIntegerForKey(FixtureFiles::RecordKey(kRecordCoins),
                                                                    -1);
    }
    static std::string SavedUnlocks() {
        return engine::UserDefault::getInstance()->getStringForKey(
            FixtureFiles::RecordKey(kRecordUnlockedEconomy), "");
    }

    // The price on the coin offer's button.
    std::string Price() const {
        // The cast gives null for a node that is not a bitmap font label; the empty string then
        // fails the comparison with the price instead of crashing the test.
        auto *label =
            dynamic_cast<engine::ui::TextBMFont *>(harness_.find("Image_unlock_coin/BitmapFontLabel_coin"));
        return label ? label->getString() : "";
    }

    // Counters rather than flags, so that a callback that runs twice is noticed.
    int done_ = 0;
    int cancelled_ = 0;
};

TEST_F(UnlockFlowTest, CoinsWithAnIconAreCountedAtTheConfirmAndPaidOnlyWhenTheyCoverThePrice) {
    struct Case {
        int coins;
        bool unlocked;
        int coins_after;
    };
    // One coin short, the exact price of 100, and more than the price.
    const Case cases[] = {{99, false, 99}, {100, true, 0}, {150, true, 50}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.coins);
        // gtest runs SetUp once per test, not per turn of the loop. Each case therefore resets the
        // game, writes the files again, calls SetUp itself and clears the counters; otherwise an
        // unlock from one case would carry over to the next.
        ResetGameState();
        files_.WriteGameData();
        ViewFiles().Write(files_);
        SetUp();
        done_ = cancelled_ = 0;
        LaunchWithCoins(c.coins);

        // The offer opens even with 99 coins, as the amount is compared only when the button is
        // pressed.
        EXPECT_FALSE(Unlock(30));
        ASSERT_TRUE(msg_box_->is_show_btn_unlock_coin());
        EXPECT_EQ(Price(), "100");
        ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_coin"));
        EXPECT_EQ(Entry(60)->unlocked(), c.unlocked);
        EXPECT_EQ(economy()->coins(), c.coins_after);
        if (c.unlocked) {
            EXPECT_EQ(SavedCoins(), c.coins_after) << "the frame menu saves the coins it shows";
            EXPECT_EQ(SavedUnlocks(), "{60}") << "unlocked for good";
            EXPECT_EQ(UnlockIcon(), "icon30.png") << "the celebration of an item with an icon";
            EXPECT_EQ(done_, 0) << "only once the celebration is over";
            // The done callback hangs on the celebration, so the test has to close it before the
            // count can rise and the burst can be checked.
            CloseUnlock();
            EXPECT_EQ(done_, 1);
            engine::Vec2 burst;
            ASSERT_TRUE(BurstPlayed(&burst));
            EXPECT_NEAR(burst.x, kFrom.x, 0.01f);
            EXPECT_NEAR(burst.y, kFrom.y, 0.01f);
            EXPECT_FALSE(MsgBoxShown());
        } else {
            EXPECT_EQ(done_, 0);
            ASSERT_TRUE(msg_box_->is_show_btn_ok());
            EXPECT_EQ(MsgBoxText(), "Not enough coins");
            EXPECT_EQ(cancelled_, 0) << "only once the box is closed";
            // Closing this box is what runs the cancel callback; the failed payment alone leaves
            // both counters at 0.
            ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
            EXPECT_EQ(cancelled_, 1);
            EXPECT_EQ(UnlockIcon(), "");
        }
    }
}

TEST_F(UnlockFlowTest, CoinsWithoutAnIconAskYesOrNoWhenTheyCoverThePriceAndSayNotEnoughAtOnceOtherwise) {
    // 60 coins do not cover the price of 100, so the message comes straight away without a price
    // offer first.
    LaunchWithCoins(60);
    EXPECT_FALSE(Unlock(31));
    ASSERT_TRUE(msg_box_->is_show_btn_ok());
    EXPECT_EQ(MsgBoxText(), "Not enough coins");
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
    EXPECT_EQ(cancelled_, 1);

    // Brings the coins to 160, enough for the question. Paying 100 at the end leaves the 60
    // checked below.
    economy()->EconomyProduce(100);
    EXPECT_FALSE(Unlock(31));
    EXPECT_EQ(MsgBoxText(), "Unlock it?");
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_no"));
    // The sum is still 1 from the cancel above, so the No button added to neither counter.
    EXPECT_EQ(done_ + cancelled_, 1) << "declining runs nothing";
    EXPECT_FALSE(Entry(61)->unlocked());

    EXPECT_FALSE(Unlock(31, engine::Vec2::ZERO));
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_yes"));
    EXPECT_TRUE(Entry(61)->unlocked());
    EXPECT_EQ(economy()->coins(), 60);
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(UnlockIcon(), "") << "no icon, no celebration";
    engine::Vec2 burst;
    EXPECT_FALSE(BurstPlayed(&burst)) << "no point, no burst";
    // Still the empty list written before the launch, although the entry itself counts as unlocked
    // in memory.
    EXPECT_EQ(SavedUnlocks(), "{}") << "unlocked for this run only";

    EXPECT_TRUE(Unlock(31)) << "already unlocked";
    EXPECT_EQ(done_, 2);
}

TEST_F(UnlockFlowTest, AnItemWithoutAnEconomyEntryRunsNeitherCallbackAndAFreeOneRunsDoneAtOnce) {
    LaunchWithCoins(100);
    // The shop row's EconomyID of 0 leads to no entry. The call returns false and nothing follows,
    // so a caller waiting for one of its callbacks would wait forever.
    EXPECT_FALSE(Unlock(34));
    EXPECT_TRUE(Unlock(35));
    EXPECT_EQ(done_, 1);
    EXPECT_EQ(cancelled_, 0);
    EXPECT_FALSE(MsgBoxShown());
}

TEST_F(UnlockFlowTest, AVideoTheHostPlaysUnlocksForOneUseWhenTheHostReportsItWatched) {
    // "()Z" is the JNI signature of a method without arguments that returns a boolean. The answer
    // is set before the launch so that it holds whenever the game asks.
    harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(true));
    LaunchWithCoins(100);
    EXPECT_FALSE(Unlock(32));
    ASSERT_TRUE(msg_box_->is_show_btn_unlock_video());
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_video"));
    // Pressing the button only starts the video. Nothing is unlocked until the host calls back
    // with watchVideoComplete, which the test does itself below.
    EXPECT_EQ(harness_.host().countCalls("playVideoAD"), 1u);
    EXPECT_EQ(done_, 0);

    ASSERT_TRUE(engine::HostBridge::getInstance()->callNativeMethod("watchVideoComplete"));
    // At 60 frames a second five frames are about 0.083 s, just short of the 0.1 s wait; the sixth
    // completes it and starts the burst.
    harness_.step(5);
    EXPECT_EQ(done_, 0) << "the completion waits 0.1 s on the running screen";
    harness_.step(1);
    EXPECT_EQ(done_, 0) << "then the burst at the unlocked object plays for 0.5 s";
    harness_.advance(0.5);
    EXPECT_EQ(done_, 1);
    EXPECT_FALSE(Entry(62)->unlocked()) << "unlocked for one use: the next use asks again";
    EXPECT_EQ(economy()->coins(), 100);

    // The host may report more than once. The callback of the first unlock must be used up by
    // then, or the item would be granted again without a new offer.
    ASSERT_TRUE(engine::HostBridge::getInstance()->callNativeMethod("watchVideoComplete"));
    harness_.advance(1.0);
    EXPECT_EQ(done_, 1) << "a second completion runs nothing";
}

TEST_F(UnlockFlowTest, WithoutAVideoOrWithTheMiniGameBadgeTheOfferCancelsAtOnce) {
    harness_.host().setAnswer("canPlayVideo", "()Z", engine::HostValue::ofBool(false));
    LaunchWithCoins(100);
    EXPECT_FALSE(Unlock(32));
    EXPECT_TRUE(msg_box_->is_show_btn_ok());
    EXPECT_EQ(MsgBoxText(), "No video now");
    EXPECT_GE(harness_.host().countLookups("isNativeLoaded"), 1u) << "with the native advertisement";
    EXPECT_EQ(harness_.host().countCalls("showSuccessAdBegin"), 1u) << "bracketed by the pop-up hooks";
    // Unlike the coin offer, cancel runs while the box is still open. Closing it afterwards must
    // not run it again, which the sum of 1 below checks.
    EXPECT_EQ(cancelled_, 1);
    EXPECT_FALSE(PlatformInterface::SharedPlatformInterface()->can_play_video());
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_ok"));
    EXPECT_EQ(cancelled_ + done_, 1);

    // Turns the same item's offer into the mini game badge. It cancels at once too, taking the
    // count from 1 to 2 although the offer is on the screen.
    Entry(62)->set_video(false);
    EXPECT_FALSE(Unlock(32));
    EXPECT_TRUE(msg_box_->is_show_btn_unlock_minigame());
    EXPECT_EQ(cancelled_, 2);
}

TEST_F(UnlockFlowTest, AMiniGameOfferedUnlocksOnAWinAndCancelsOtherwise) {
    LaunchWithCoins(100);
    ScreenManager *screens = ScreenManager::SharedSceneManager();
    EXPECT_FALSE(Unlock(33));
    ASSERT_TRUE(msg_box_->is_show_btn_unlock_minigame());
    // Closing the offer differs from losing the game: it runs neither callback, while a loss runs
    // cancel.
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_close"));
    EXPECT_FALSE(screens->in_mini_game()) << "closing the offer runs nothing";
    EXPECT_EQ(done_ + cancelled_, 0);

    Unlock(33);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_minigame"));
    EXPECT_TRUE(screens->in_mini_game());
    harness_.step(2);  // the mini games run; leaving them reports the result
    // 0 reports a game that was not won. The entry stays locked, so the next Unlock offers the
    // mini game again.
    MiniGTools::getInstance()->returnGameMainScene(0);
    harness_.step(2);
    EXPECT_EQ(cancelled_, 1);
    EXPECT_FALSE(Entry(63)->unlocked());

    Unlock(33);
    ASSERT_TRUE(PressMsgBoxButton(harness_, "Image_unlock_minigame"));
    harness_.step(2);
    // 1 reports the win. The entry is saved as unlocked, and since item 33 has an icon, done waits
    // for the celebration to be closed.
    MiniGTools::getInstance()->returnGameMainScene(1);
    harness_.step(2);
    EXPECT_TRUE(Entry(63)->unlocked());
    EXPECT_EQ(SavedUnlocks(), "{63}");
    EXPECT_EQ(UnlockIcon(), "icon33.png");
    CloseUnlock();
    EXPECT_EQ(done_, 1);
}

}  // namespace
