/*
 * Checks both directions of a bridge between native code and its host: static methods called out
 * on the host, and named entry points called back into native code. A test sets presence and
 * answers on a RecordingHost, calls through the singleton bridge, then compares the results with
 * what the host recorded and how many errors were logged. Bridge and log are shared by the whole
 * process, so the fixture resets both around each test. A missing host method is a quiet fallback,
 * while a call that does not fit its signature is a logged error.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "support/LogCount.h"

using engine::HostBridge;
using engine::HostValue;
using engine::Log;
using engine::RecordingHost;

namespace {

const char *kActivity = "org/example/pet/GameActivity";

class HostBridgeTest : public ::testing::Test {
protected:
    // The bridge is destroyed first, so entry points or a host left by an earlier test cannot
    // answer here. Clearing the log makes errorCount() start from zero.
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clear();
        HostBridge::destroyInstance();
        bridge()->setHost(&host);
    }
    void TearDown() override {
        // The bridge goes first because it was given the address of the fixture's host, which is
        // destroyed after TearDown returns.
        HostBridge::destroyInstance();
        Log::clear();
        Log::setEchoToStderr(true);
    }
    HostBridge *bridge() { return HostBridge::getInstance(); }

    RecordingHost host;
};

TEST_F(HostBridgeTest, AbsentMethodsDoNothingAndQueriesGiveTheCallersFallback) {
    host.setDefaultPresent(false);
    // A host without the method and no host at all must look the same to the caller.
    for (bool with_host : {true, false}) {
        SCOPED_TRACE(with_host ? "host lacks the methods" : "no host at all");
        bridge()->setHost(with_host ? &host : nullptr);
        bool present = true;
        EXPECT_FALSE(bridge()->callStaticVoidMethod(kActivity, "hideBannerAD", "()V"));
        EXPECT_TRUE(
            bridge()->callStaticBooleanMethod(kActivity, "isNativeLoaded", "()Z", {}, &present, true));
        EXPECT_FALSE(present);
        present = true;
        EXPECT_FALSE(bridge()->callStaticBooleanMethod(kActivity, "checkwang", "()Z", {}, &present));
        EXPECT_FALSE(present);
        EXPECT_EQ(bridge()->callStaticIntMethod(kActivity, "count", "()I", {}, &present, -3), -3);
        present = true;
        EXPECT_EQ(bridge()->callStaticStringMethod(kActivity, "getCaptureImgPath", "()Ljava/lang/String;", {},
                                                   &present),
                  "");
        EXPECT_FALSE(present);
        EXPECT_FALSE(bridge()->hasStaticMethod(kActivity, "hideBannerAD", "()V"));
    }
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(HostBridgeTest, PresentMethodsAreCalledWithTheirArgumentsAndLogged) {
    // The host says false while the query below passes true as its fallback, so the check passes
    // on the host's own answer and not on the fallback.
    host.setAnswer("isNativeLoaded", "()Z", HostValue::ofBool(false));
    host.setAnswer("count", "()I", HostValue::ofInt(42));
    host.setAnswer("getCaptureImgPath", "()Ljava/lang/String;", HostValue::ofString("/pictures/p1.png"));
    // Eight parameters: an int, two strings, three ints and two booleans, in the same order as the
    // values below. The second string holds UTF-8 outside ASCII.
    const std::string notify = "(ILjava/lang/String;Ljava/lang/String;IIIZZ)V";
    const std::vector<HostValue> notify_args = {HostValue::ofInt(666888),
                                                HostValue::ofString("Title"),
                                                HostValue::ofString("\xE4\xBD\xA0\xE5\xA5\xBD"),
                                                HostValue::ofInt(0),
                                                HostValue::ofInt(1),
                                                HostValue::ofInt(19),
                                                HostValue::ofBool(false),
                                                HostValue::ofBool(true)};

    bool present = false;
    EXPECT_FALSE(bridge()->callStaticBooleanMethod(kActivity, "isNativeLoaded", "()Z", {}, &present, true));
    EXPECT_TRUE(present);
    EXPECT_EQ(bridge()->callStaticIntMethod(kActivity, "count", "()I"), 42);
    EXPECT_EQ(bridge()->callStaticStringMethod(kActivity, "getCaptureImgPath", "()Ljava/lang/String;"),
              "/pictures/p1.png");
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kActivity, "addNoticfy", notify, notify_args));
    // 1LL << 40 needs 41 bits; squeezed through a 32-bit int it would arrive as 0.
    EXPECT_TRUE(
        bridge()->callStaticVoidMethod(kActivity, "RunVibrator", "(JJJJI)V",
                                       {HostValue::ofLong(-1), HostValue::ofLong(1LL << 40),
                                        HostValue::ofLong(0), HostValue::ofLong(5), HostValue::ofInt(2)}));
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kActivity, "hideBannerAD", "()V"));
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kActivity, "hideBannerAD", "()V"));

    // Three queries, one addNoticfy, one RunVibrator and two hideBannerAD make seven. The
    // assertion stops the test before calls()[0] could index an empty list.
    ASSERT_EQ(host.calls().size(), 7u);
    const engine::HostCall *call = host.lastCall("addNoticfy");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->class_path, kActivity);
    EXPECT_EQ(call->signature, notify);
    EXPECT_EQ(call->args, notify_args);
    EXPECT_EQ(host.lastCall("RunVibrator")->args[1].asLong(), 1LL << 40);
    EXPECT_EQ(host.calls()[0].name, "isNativeLoaded");
    EXPECT_EQ(host.countCalls("hideBannerAD"), 2u);
    EXPECT_EQ(host.countCalls("showBannerADFunc2"), 0u);
}

TEST_F(HostBridgeTest, PresenceIsKeyedByNameAndSignatureAndLookedUpAtEveryCall) {
    host.setPresent("canPlayVideo", "()Z", false);
    EXPECT_TRUE(bridge()->callStaticBooleanMethod(kActivity, "canPlayVideo", "()Z", {}, nullptr, true));
    // The host gains the method later: the next call uses it.
    host.setAnswer("canPlayVideo", "()Z", HostValue::ofBool(false));
    EXPECT_FALSE(bridge()->callStaticBooleanMethod(kActivity, "canPlayVideo", "()Z", {}, nullptr, true));
    host.setPresent("canPlayVideo", "()Z", false);
    EXPECT_TRUE(bridge()->callStaticBooleanMethod(kActivity, "canPlayVideo", "()Z", {}, nullptr, true));
    // Each of the three calls looked the method up again and one got through; a cached result
    // would miss the method's arrival or removal.
    EXPECT_EQ(host.countLookups("canPlayVideo"), 3u);
    EXPECT_EQ(host.countCalls("canPlayVideo"), 1u);

    // Same name, other signature: configured separately.
    host.setPresent("share", "()V", false);
    EXPECT_FALSE(bridge()->callStaticVoidMethod(kActivity, "share", "()V"));
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kActivity, "share", "(Ljava/lang/String;)V",
                                               {HostValue::ofString("x")}));
}

TEST_F(HostBridgeTest, ANullStringAnswerGivesEmptyText) {
    // Marked present but given no answer: the text is empty as for an absent method, and the
    // present flag tells the two apart.
    host.setPresent("getCaptureImgPath", "()Ljava/lang/String;", true);
    bool present = false;
    EXPECT_EQ(bridge()->callStaticStringMethod(kActivity, "getCaptureImgPath", "()Ljava/lang/String;", {},
                                               &present),
              "");
    EXPECT_TRUE(present);
}

TEST_F(HostBridgeTest, ArgumentsThatDoNotFitTheSignatureAreRefusedAndLogged) {
    struct Case {
        const char *signature;
        std::vector<HostValue> args;
        bool as_void;
    };
    // In order: too few arguments, a long for an int, an int for a long, too many arguments, a
    // string for an Object, a class name without its semicolon, two return types that differ from
    // the call made, a missing opening parenthesis, void as a parameter, text after the return
    // type, and an empty signature.
    const Case cases[] = {
        {"(I)V", {}, true},
        {"(I)V", {HostValue::ofLong(1)}, true},
        {"(J)V", {HostValue::ofInt(1)}, true},
        {"(Z)V", {HostValue::ofBool(true), HostValue::ofBool(true)}, true},
        {"(Ljava/lang/Object;)V", {HostValue::ofString("x")}, true},
        {"(Ljava/lang/String)V", {HostValue::ofString("x")}, true},
        {"()Z", {}, true},
        {"()V", {}, false},
        {"I)V", {HostValue::ofInt(1)}, true},
        {"(V)V", {}, true},
        {"(I)VV", {HostValue::ofInt(1)}, true},
        {"", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.signature);
        Log::clear();
        bool present = true;
        if (c.as_void) {
            EXPECT_FALSE(bridge()->callStaticVoidMethod(kActivity, "m", c.signature, c.args));
        } else {
            // A refused query gives the caller's fallback and present as false, just like an
            // absent method; the logged error is the difference.
            EXPECT_TRUE(
                bridge()->callStaticBooleanMethod(kActivity, "m", c.signature, c.args, &present, true));
            EXPECT_FALSE(present);
        }
        EXPECT_EQ(errorCount(), 1u);
    }
    // Methods are present by default on this host, so it was the bridge's check that kept the
    // calls from reaching it.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(HostBridgeTest, NativeEntryPointsAreCalledByNameWithTheirArguments) {
    int coins = 0;
    int completions = 0;
    // Captures the counter by reference, so the entry must not be called after this test body
    // ends; destroyInstance() below drops it.
    bridge()->registerNativeMethod("finishgift", [&](const std::vector<HostValue> &args) {
        coins += args.empty() ? 0 : args[0].asInt();
    });
    bridge()->registerNativeMethod("watchVideoComplete",
                                   [&](const std::vector<HostValue> &) { ++completions; });

    EXPECT_TRUE(bridge()->callNativeMethod("finishgift", {HostValue::ofInt(30)}));
    EXPECT_TRUE(bridge()->hasNativeMethod("watchVideoComplete"));
    EXPECT_EQ(coins, 30);
    EXPECT_EQ(errorCount(), 0u);

    // Unlike an absent host method, an unknown entry point is logged as an error.
    EXPECT_FALSE(bridge()->callNativeMethod("unknownEntry"));
    EXPECT_EQ(errorCount(), 1u);

    // The host may call back from inside one of its own methods, as a rewarded video does.
    host.setHandler("playVideoAD", "()V", [&](const std::vector<HostValue> &) {
        // Runs while callStaticVoidMethod is still on the stack, so the bridge has to accept
        // re-entry; completions is already 1 when the outer call returns.
        HostBridge::getInstance()->callNativeMethod("watchVideoComplete");
        return HostValue();
    });
    EXPECT_TRUE(bridge()->callStaticVoidMethod(kActivity, "playVideoAD", "()V"));
    EXPECT_EQ(completions, 1);

    HostBridge::destroyInstance();
    EXPECT_FALSE(HostBridge::getInstance()->hasNativeMethod("finishgift"));
    EXPECT_EQ(HostBridge::getInstance()->getHost(), nullptr);
}

TEST_F(HostBridgeTest, AnEntryPointMayReplaceOrRemoveItselfWhileRunning) {
    std::vector<std::string> ran;
    // Registering under its own name replaces the callable that is still executing. A bridge
    // running the stored one in place would destroy it in mid-call. The replacement takes effect
    // from the next call.
    bridge()->registerNativeMethod("JudgeCanShowBannerAd", [&](const std::vector<HostValue> &) {
        ran.push_back("first");
        HostBridge::getInstance()->registerNativeMethod(
            "JudgeCanShowBannerAd", [&](const std::vector<HostValue> &) { ran.push_back("second"); });
    });
    bridge()->registerNativeMethod("once", [&](const std::vector<HostValue> &) {
        ran.push_back("once");
        HostBridge::getInstance()->unregisterNativeMethod("once");
    });
    EXPECT_TRUE(bridge()->callNativeMethod("JudgeCanShowBannerAd"));
    EXPECT_TRUE(bridge()->callNativeMethod("JudgeCanShowBannerAd"));
    EXPECT_TRUE(bridge()->callNativeMethod("once"));
    EXPECT_FALSE(bridge()->callNativeMethod("once"));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "once"}));
}

}  // namespace
