// The bridge to the host activity: what each request hands the host, what it answers when the host
// lacks the method, the rectangle conversion, the pacing of paced advertisements and the rewarded
// video's one-shot completion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Shared/Tools/FitResolution.h"
#include "Shared/Tools/GlobalSchedule.h"
#include "Shared/Tools/PlatformInterface.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/HostBridge.h"
#include "engine/scene/Scene.h"
#include "support/GameFixture.h"

namespace {

using engine::HostValue;

// Fetched anew at each use, so the lambdas in the tables below hold no pointer to a bridge object
// from an earlier test.
PlatformInterface *bridge() {
    return PlatformInterface::SharedPlatformInterface();
}

// One yes-or-no question to the host. The operation is the name in the log line and the method is
// the name the host is asked by; they can differ, as gettype asks for "giftype". The fallback is
// the answer when the host lacks the method.
struct Query {
    const char *operation;
    const char *method;
    std::function<bool()> ask;
    bool fallback;
};

// Three questions fall back to true: whether a native advertisement is loaded, and the two about
// playing a video. The others fall back to false.
std::vector<Query> Queries() {
    return {
        {"HasBannerAD", "hasBannerAD", [] { return bridge()->HasBannerAD(); }, false},
        {"HasIconAD", "hasIconAD", [] { return bridge()->HasIconAD(); }, false},
        {"HaveNativeAd", "isNativeLoaded", [] { return bridge()->HaveNativeAd(); }, true},
        {"IsNativeWithPop", "isNativeWithPop", [] { return bridge()->IsNativeWithPop(); }, false},
        {"IsNativeWithBanner", "isNativeWithBanner", [] { return bridge()->IsNativeWithBanner(); }, false},
        {"CanPlayVideo", "canPlayVideo", [] { return bridge()->CanPlayVideo(); }, true},
        {"CanVideoGift", "canPlayVideoGift", [] { return bridge()->CanVideoGift(); }, true},
        {"checkwang", "checkwang", [] { return bridge()->checkwang(); }, false},
        {"gettype", "giftype", [] { return bridge()->gettype(); }, false},
    };
}

class PlatformInterfaceTest : public GameFixture {
protected:
    engine::RecordingHost &host() { return harness_.host(); }

    // The game's log lines from the bridge and the host's calls, as one text per line.
    static std::vector<std::string> BridgeLines() {
        std::vector<std::string> lines;
        for (const std::string &line : GameLines("PlatformInterface::")) lines.push_back(line);
        return lines;
    }
};

TEST_F(PlatformInterfaceTest, QueriesAnswerTheirFallbackWithoutTheHostAndTheHostsAnswerWithIt) {
    // From here the host reports a method as missing unless the test gives it an answer or marks
    // it present.
    host().setDefaultPresent(false);
    for (const Query &q : Queries()) {
        // Clearing the log for each question ties the single line counted below to this question
        // and not to an earlier one.
        engine::Log::clear();
        EXPECT_EQ(q.ask(), q.fallback) << q.operation;
        EXPECT_EQ(GameLines(std::string("----PlatformInterface::") + q.operation + " isHaved = false").size(),
                  1u)
            << q.operation;
    }
    // The getter gives back what CanPlayVideo last answered: the fallback true here, and false at
    // the end of the test once the host has said so.
    EXPECT_TRUE(bridge()->can_play_video());
    EXPECT_EQ(bridge()->GetCaptureImgPath(), "");
    EXPECT_TRUE(host().calls().empty());

    // The host is made to answer the opposite of each fallback, so a fallback returned by mistake
    // cannot pass. isNativeLoaded, for example, falls back to true and is answered with false.
    // Giving an answer also makes the method present, though the default is still absent.
    for (const Query &q : Queries()) host().setAnswer(q.method, "()Z", HostValue::ofBool(!q.fallback));
    for (const Query &q : Queries()) {
        engine::Log::clear();
        EXPECT_EQ(q.ask(), !q.fallback) << q.operation;
        EXPECT_EQ(GameLines(std::string("----PlatformInterface::") + q.operation + " isHaved = true").size(),
                  1u)
            << q.operation;
        EXPECT_EQ(host().countCalls(q.method), 1u) << q.operation;
    }
    EXPECT_FALSE(bridge()->can_play_video());
}

// Whether the host has a method must not be remembered. Both methods are missing at first and
// appear later, and the second round has to reach them. The counts are one and not two because a
// failed lookup makes no call.
TEST_F(PlatformInterfaceTest, EachCallLooksTheMethodUpAnew) {
    host().setDefaultPresent(false);
    EXPECT_FALSE(bridge()->HasIconAD());
    bridge()->ShowBannerAD();
    host().setAnswer("hasIconAD", "()Z", HostValue::ofBool(true));
    host().setPresent("showBannerADFunc2", "()V", true);
    EXPECT_TRUE(bridge()->HasIconAD());
    bridge()->ShowBannerAD();
    EXPECT_EQ(host().countCalls("hasIconAD"), 1u);
    EXPECT_EQ(host().countCalls("showBannerADFunc2"), 1u);
}

TEST_F(PlatformInterfaceTest, CapturePathPassesOnWhatTheHostGives) {
    host().setAnswer("getCaptureImgPath", "()Ljava/lang/String;",
                     HostValue::ofString("/save/pictures/a.png"));
    EXPECT_EQ(bridge()->GetCaptureImgPath(), "/save/pictures/a.png");
    // A host method that answers nothing (a null string) gives "".
    host().setAnswer("getCaptureImgPath", "()Ljava/lang/String;", HostValue());
    EXPECT_EQ(bridge()->GetCaptureImgPath(), "");
}

TEST_F(PlatformInterfaceTest, RectanglesScaleAboutTheirCentreAndReachTheHostInPixels) {
    // A frame of 1536 by 2880 over a design size of 768 by 1440 gives two pixels to one design
    // unit on both axes. That factor turns the scaled rectangle into the numbers the host
    // receives.
    engine::GLView *view = engine::GLView::createWithRect("pet", engine::Rect(0, 0, 1536, 2880));
    engine::Director::getInstance()->setOpenGLView(view);
    view->setDesignResolutionSize(768, 1440, engine::ResolutionPolicy::SHOW_ALL);
    // The expected rectangles below hold for this scale alone, so the test stops here if the
    // fitting comes out otherwise.
    ASSERT_EQ(FitResolution::SharedFitResolution()->GetResolutionScale(), engine::Vec2(1.2f, 1.5f));

    engine::Rect native(100, 100, 200, 100);
    bridge()->ShowNativeAd(native);
    // The rectangle is changed in place. Its centre is (200, 150) and both sides grow by 1.5, the
    // larger of the two fit scales, giving 300 by 150. The corner moves to 200 - 150 = 50 and 150
    // - 75 = 75. Doubled for pixels this is 100, 150, 600, 300, with y measured from the same side
    // as before.
    EXPECT_TRUE(native.equals(engine::Rect(50, 75, 300, 150)));
    const engine::HostCall *call = host().lastCall("showNativeAd");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args, (std::vector<HostValue>{HostValue::ofInt(100), HostValue::ofInt(150),
                                                  HostValue::ofInt(600), HostValue::ofInt(300)}));
    for (const char *line : {"x = 100", "y = 150", "w = 600", "h = 300"})
        EXPECT_EQ(GameLines(std::string("--------ShowNativeAd--real_rect-- ") + line).size(), 1u) << line;

    // Without an icon advertisement nothing changes and nothing is asked beyond the query.
    host().setAnswer("hasIconAD", "()Z", HostValue::ofBool(false));
    engine::Rect icon(100, 100, 200, 100);
    bridge()->ShowIconAD(icon);
    EXPECT_TRUE(icon.equals(engine::Rect(100, 100, 200, 100)));
    EXPECT_EQ(host().countCalls("showIconAD"), 0u);
    host().setAnswer("hasIconAD", "()Z", HostValue::ofBool(true));
    // The refused call left the rectangle alone, so this one starts from the original values and
    // ends at the same result as the native advertisement. A rectangle that has been scaled
    // already must not be passed again, which is why each case has its own.
    bridge()->ShowIconAD(icon);
    EXPECT_TRUE(icon.equals(engine::Rect(50, 75, 300, 150)));
    EXPECT_EQ(GameLines("--------ShowIconAD--real_rect-- w = 600").size(), 1u);

    // A host without the method: the caller's rectangle is scaled all the same, no pixel lines.
    host().setPresent("showNativeAd", "(IIII)V", false);
    // The two calls above left real_rect lines in the log, and these would spoil the check for
    // none.
    engine::Log::clear();
    engine::Rect again(100, 100, 200, 100);
    bridge()->ShowNativeAd(again);
    EXPECT_TRUE(again.equals(engine::Rect(50, 75, 300, 150)));
    EXPECT_TRUE(GameLines("real_rect").empty());
    EXPECT_EQ(GameLines("----PlatformInterface::ShowNativeAd isHaved = false").size(), 1u);
}

TEST_F(PlatformInterfaceTest, ArgumentsReachTheHostAsItsSignatureTakesThem) {
    // One request with the host method it must reach and the exact arguments expected there. The
    // kind of each value counts as well as its number, because the host's signature tells int from
    // long.
    struct Case {
        const char *method;
        std::function<void()> call;
        std::vector<HostValue> args;
    };
    // Sizes and rectangles lose their fraction toward zero: 1137.78 arrives as 1137, and -3.7 as
    // -3 and not -4. The notification's time kind arrives as the plain int 1. The vibrator takes
    // four longs and then an int, and its -1 is passed on unchanged.
    const Case cases[] = {
        {"addNoticfy",
         [] { bridge()->AddDeviceNotify(666888, "title", "text", 0, kNotifyTimeComeBack, 19, false, true); },
         {HostValue::ofInt(666888), HostValue::ofString("title"), HostValue::ofString("text"),
          HostValue::ofInt(0), HostValue::ofInt(1), HostValue::ofInt(19), HostValue::ofBool(false),
          HostValue::ofBool(true)}},
        {"RunVibrator",
         [] { bridge()->RunVibrator(-1, 2, 3, 4, 5); },
         {HostValue::ofLong(-1), HostValue::ofLong(2), HostValue::ofLong(3), HostValue::ofLong(4),
          HostValue::ofInt(5)}},
        {"setGameScreenSize",
         [] { bridge()->InitGameScreenSize(engine::Size(640, 1137.78f)); },
         {HostValue::ofInt(640), HostValue::ofInt(1137)}},
        {"showNativeAdForMiniGame",
         [] { bridge()->ShowNativeAdForMiniGame(engine::Rect(10.9f, -3.7f, 20.2f, 30.9f)); },
         {HostValue::ofInt(10), HostValue::ofInt(-3), HostValue::ofInt(20), HostValue::ofInt(30)}},
        {"cancelNoticfy", [] { bridge()->RemoveDeviceNotify(111888); }, {HostValue::ofInt(111888)}},
        {"flushCameraEnviroment",
         [] { bridge()->FlushCapturePicture("/p/a.png"); },
         {HostValue::ofString("/p/a.png")}},
        {"sendEmail", [] { bridge()->ShareToEmail("/p/a.png"); }, {HostValue::ofString("/p/a.png")}},
        {"censusEventTimes", [] { bridge()->ShowUmEvent("EVENT"); }, {HostValue::ofString("EVENT")}},
    };
    for (const Case &c : cases) {
        host().clearCalls();
        c.call();
        // Fatal on a mismatch, because the lines below index the first call and would read past
        // the end of an empty list.
        ASSERT_EQ(host().calls().size(), 1u) << c.method;
        EXPECT_EQ(host().calls()[0].name, c.method);
        EXPECT_EQ(host().calls()[0].args, c.args) << c.method;
        EXPECT_EQ(host().calls()[0].class_path, PlatformInterface::kHostClassPath);
    }
    // The one share without a host method does nothing.
    host().clearCalls();
    bridge()->ShareToFacebook();
    EXPECT_EQ(host().countLookups("ShareToFacebook") + host().calls().size(), 0u);
}

// Each request logs whether the method was found before anything is called, so the log shows
// nested requests in order: showOffer first reports its usage event and then looks up its own
// method.
TEST_F(PlatformInterfaceTest, LogLinesComeInTheOrderTheHostSeesThem) {
    host().setDefaultPresent(false);
    bridge()->ExitAD();
    bridge()->More();
    bridge()->showOffer();
    bridge()->FlushCapturePicture("/p/a.png");
    // A null path ends the request before the lookup, so it leaves just the line with "end". A
    // real path with the host method missing leaves two lines, the lookup's result and then the
    // end.
    bridge()->FlushCapturePicture(nullptr);
    bridge()->AddDeviceNotify(1, "t", "x", 0, kNotifyTimeSeconds, 5, false, true);
    EXPECT_EQ(BridgeLines(), (std::vector<std::string>{
                                 "----PlatformInterface::ExitAD()",
                                 "----PlatformInterface::ExitAD isHaved = false",
                                 "----PlatformInterface::More",
                                 "----PlatformInterface::ShowUmEvent isHaved = false",
                                 "----PlatformInterface::showOffer isHaved = false",
                                 "----PlatformInterface::FlushCapturePicture isHaved = false",
                                 "----PlatformInterface::FlushCapturePicture isHaved = false, end",
                                 "----PlatformInterface::FlushCapturePicture isHaved = false, end",
                                 "----PlatformInterface::AddDeviceNotify isHaved = false",
                                 "----PlatformInterface::AddDeviceNotify isHaved = false, end",
                             }));

    // With every method present, showOffer makes two calls, the event and then the offer. The null
    // path still logs "isHaved = false, end" and adds no call, which shows that it is refused for
    // the path and not for the host.
    host().setDefaultPresent(true);
    engine::Log::clear();
    bridge()->showOffer();
    bridge()->FlushCapturePicture(nullptr);
    EXPECT_EQ(BridgeLines(), (std::vector<std::string>{
                                 "----PlatformInterface::ShowUmEvent isHaved = true",
                                 "----PlatformInterface::ShowUmEvent event = OFFER_UM",
                                 "----PlatformInterface::showOffer isHaved = true",
                                 "----PlatformInterface::FlushCapturePicture isHaved = false, end",
                             }));
    ASSERT_EQ(host().calls().size(), 2u);
    EXPECT_EQ(host().calls()[0].name, "censusEventTimes");
    EXPECT_EQ(host().calls()[1].name, "showOffer");
}

TEST_F(PlatformInterfaceTest, HidingTheNativeAdvertisementAlwaysBringsTheBannerBack) {
    // The banner call does not depend on the hide call having found its method. In the second
    // round hideNativeAd is missing, and showBannerADFunc2 is still the last call made.
    for (bool present : {true, false}) {
        host().clearCalls();
        host().setPresent("hideNativeAd", "()V", present);
        bridge()->HideNativeAd();
        EXPECT_EQ(host().countCalls("hideNativeAd"), present ? 1u : 0u);
        ASSERT_FALSE(host().calls().empty());
        EXPECT_EQ(host().calls().back().name, "showBannerADFunc2");
    }
    host().clearCalls();
    harness_.host().setDefaultPresent(true);
    // The host can ask for the banner itself through this entry point, and the request ends in the
    // same host method.
    engine::HostBridge::getInstance()->callNativeMethod("JudgeCanShowBannerAd");
    ASSERT_EQ(host().calls().size(), 1u);
    EXPECT_EQ(host().calls()[0].name, "showBannerADFunc2");
}

TEST_F(PlatformInterfaceTest, PacedAdvertisementsAreSpacedByMoreThanSixtySecondsOfFrames) {
    // The pacing timer moves only with the global update, so the schedule has to run here. The
    // first advertisement needs no wait, because the timer of a new bridge object already stands
    // at 200; showing it sets the timer to zero.
    GlobalSchedule::Start(0.0f, 0.0f);
    bridge()->ShowPopAD();
    EXPECT_EQ(host().countCalls("showPopAD"), 1u);
    EXPECT_EQ(bridge()->pop_ad_timer(), 0.0f);

    harness_.advance(30.0);
    // Refused at 30 seconds. The refusal must not restart the timer, or a game that asks often
    // would never get an advertisement. The reading is compared with a tolerance because it is the
    // sum of many frame times.
    bridge()->ShowPopAD();
    EXPECT_EQ(host().countCalls("showPopAD"), 1u);
    EXPECT_FALSE(bridge()->can_pop_ad_show());
    EXPECT_NEAR(bridge()->pop_ad_timer(), 30.0f, 0.01f);

    // 30 + 31 = 61 seconds after the pop advertisement, just past the limit, so a request of
    // another kind goes through.
    harness_.advance(31.0);
    bridge()->ShowOtherFullAD();
    EXPECT_EQ(host().countCalls("showOtherFullAD"), 1u);

    harness_.advance(181.0);
    EXPECT_EQ(bridge()->pop_ad_timer(), 200.0f);
    // The timer stands at its top value of 200, and five more seconds leave it there.
    harness_.advance(5.0);
    EXPECT_EQ(bridge()->pop_ad_timer(), 200.0f);

    // Without the host's method the pacing restarts all the same.
    host().setPresent("showSelfFullAD", "()V", false);
    bridge()->ShowSelfFullAD();
    EXPECT_EQ(bridge()->pop_ad_timer(), 0.0f);
    EXPECT_EQ(host().countCalls("showSelfFullAD"), 0u);
    GlobalSchedule::Stop();
}

// ResetPopAdLimit clears two things, the call counter checked here and the pacing timer that the
// tests of the global schedule set to zero with it.
TEST_F(PlatformInterfaceTest, PopCallCounterCountsAndTheResetZeroesIt) {
    bridge()->RecordPopAdCall();
    bridge()->RecordPopAdCall();
    EXPECT_EQ(bridge()->pop_ad_limit_num(), 2);
    EXPECT_EQ(GameLines("----RecordPopAdCall pop_ad_limit_num_ = 2").size(), 1u);
    bridge()->ResetPopAdLimit();
    EXPECT_EQ(bridge()->pop_ad_limit_num(), 0);
}

// The delayed call of a completion hangs on the running scene, so these tests need one. The single
// step lets the director take up the scene before a test begins.
class VideoTest : public PlatformInterfaceTest {
protected:
    VideoTest() {
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        harness_.step(1);
    }
    static void Complete() { engine::HostBridge::getInstance()->callNativeMethod("watchVideoComplete"); }

    engine::Scene *scene_ = nullptr;
    // Two counters keep the callbacks of different offers apart, so a run of the wrong one shows
    // up and is not taken for the right one.
    int first_ = 0;
    int second_ = 0;
};

// A tenth of a second is six frames at sixty a second. The steps of 1 and 4 make five frames, when
// nothing may have run yet, and the next step is the sixth. Both completions are handled, but one
// finds the callback and the other finds none, hence one log line of each kind.
TEST_F(VideoTest, TwoCompletionsOfOneOfferRunTheCallbackOnceATenthOfASecondLater) {
    bridge()->PlayVideoAD([this] { ++first_; });
    EXPECT_EQ(host().countCalls("playVideoAD"), 1u);
    Complete();
    harness_.step(1);
    Complete();
    harness_.step(4);
    EXPECT_EQ(first_, 0);
    // Six frames after the first completion.
    harness_.step(1);
    EXPECT_EQ(first_, 1);
    harness_.step(10);
    EXPECT_EQ(first_, 1);
    EXPECT_EQ(GameLines("----HandleVideoCompleteFunc Have  = true").size(), 1u);
    EXPECT_EQ(GameLines("----HandleVideoCompleteFunc Have  = false").size(), 1u);
}

TEST_F(VideoTest, ANewOfferDropsTheOldCallbackAndACallbackMayOfferAgain) {
    bridge()->PlayVideoAD([this] { ++first_; });
    // The second offer replaces the stored callback, so first_ stays at zero after the first
    // completion. The callback then makes an offer from inside its own run. The bridge must let go
    // of the old callback before running it, or clearing it afterwards would wipe out the new
    // offer as well.
    bridge()->PlayVideoAD([this] {
        ++second_;
        bridge()->PlayVideoAD([this] { ++first_; });
    });
    Complete();
    harness_.step(10);
    EXPECT_EQ(first_, 0);
    EXPECT_EQ(second_, 1);
    // The offer made inside the callback stays stored for its own completion.
    Complete();
    harness_.step(10);
    EXPECT_EQ(first_, 1);
    EXPECT_EQ(second_, 1);
}

TEST_F(VideoTest, AnOfferWithoutTheHostKeepsTheCallbackForALaterCompletion) {
    host().setPresent("playVideoAD", "()V", false);
    // The callback is stored whether or not the host can play a video, so a missing method leaves
    // a callback waiting and not an error.
    bridge()->PlayVideoAD([this] { ++first_; });
    EXPECT_EQ(GameLines("----PlatformInterface::PlayVideoAD isHaved = false").size(), 1u);
    Complete();
    harness_.step(10);
    EXPECT_EQ(first_, 1);
}

TEST_F(VideoTest, ASceneThatLeavesWithinTheDelayDropsTheCallAndKeepsTheCallback) {
    bridge()->PlayVideoAD([this] { ++first_; });
    Complete();
    harness_.step(2);
    // Two of the six frames have passed when the scene is replaced. The pending call goes with the
    // old scene, while the callback is held by the bridge and waits. The second completion starts
    // a new delay on the new scene and runs it.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    harness_.step(10);
    EXPECT_EQ(first_, 0);
    Complete();
    harness_.step(10);
    EXPECT_EQ(first_, 1);
}

TEST_F(PlatformInterfaceTest, LanguageFolderAndTimeStampNeedNoHost) {
    struct Case {
        engine::LanguageType language;
        const char *folder;
    };
    // French has no folder of its own and gets the English one.
    const Case cases[] = {{engine::LanguageType::CHINESE, "Minigames_ch/"},
                          {engine::LanguageType::ENGLISH, "Minigames_en/"},
                          {engine::LanguageType::FRENCH, "Minigames_en/"}};
    // A bare application for the length of the test. Its hooks do nothing, so no game is launched.
    struct App : engine::Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } app;
    for (const Case &c : cases) {
        harness_.setDeviceLanguage(c.language);
        EXPECT_EQ(bridge()->getGameLanguage(), c.folder);
    }

    // In struct tm the year counts from 1900 and the month from zero, so month 2 is March and
    // prints as "03". With tm_isdst at -1, mktime works out daylight saving itself. The time is
    // built as local time and printed as local time, so the expected text does not depend on the
    // machine's time zone.
    struct tm local = {};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 5;
    local.tm_min = 6;
    local.tm_sec = 7;
    local.tm_isdst = -1;
    engine::WallClock::setFixed(mktime(&local));
    EXPECT_EQ(bridge()->GetCurTime(), "20260304050607");
    // The fixed time is a static setting and would otherwise carry over into later tests.
    engine::WallClock::useSystemClock();
    EXPECT_TRUE(host().calls().empty());
}

}  // namespace
