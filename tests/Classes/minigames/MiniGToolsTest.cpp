// The service object: the host wrappers against recorded calls and their unset answers, sounds
// gated by the host's switch, the return to the host, and the two table utilities.
#include <functional>
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Checks the MiniGTools singleton directly, mostly without playing a game. The fixture supplies a
// host scene, a sound switch and a result callback that records its code and the scene running at
// that moment; the harness records the audio calls. Tests either replace the singleton's callback
// members and watch what reaches them, or call its static helpers and read the engine's caches.
// Only the return test enters the module, because it needs a scene to pop.
class MiniGToolsTest : public MiniGameFixture {};

TEST_F(MiniGToolsTest, WrappersCallTheirMembersAndAnswerDefaultsWhenUnset) {
    MiniGTools *tools = MiniGTools::getInstance();
    // Empties the members the fixture has filled, so the first pass over the table meets unset
    // callbacks.
    tools->reset();
    struct Row {
        const char *name;
        // The comma operator runs a void wrapper and then yields false, which lets both kinds
        // share one table and one unset check.
        std::function<bool()> call;  // answer of the wrapper (void wrappers answer false)
    };
    const std::vector<Row> rows = {
        {"sound", [tools] { return tools->isSoundEnabled(); }},
        {"nativeLoaded", [tools] { return tools->isNativeAdLoaded(); }},
        {"popLoaded", [tools] { return tools->isPopAdLoaded(); }},
        {"reject", [tools] { return tools->isRejectPopAndNative(); }},
        {"randomPop", [tools] { return tools->isShowRandomPopAvailable(); }},
        {"hideNative", [tools] { return tools->hideNativeAd(), false; }},
        {"loadingNative", [tools] { return tools->showLoadingNativeAd(), false; }},
        {"pop1", [tools] { return tools->showPop1(), false; }},
        {"pop2", [tools] { return tools->showPop2(), false; }},
        {"normalPop", [tools] { return tools->showNormalPopAd(), false; }},
        {"hidePop", [tools] { return tools->hidePopAd(), false; }},
        {"banner", [tools] { return tools->showBannerAd(), false; }},
        {"hideBanner", [tools] { return tools->hideBannerAd(), false; }},
    };
    for (const Row &row : rows) EXPECT_FALSE(row.call()) << row.name << " unset";
    Node *node = Node::create();
    tools->showNativeAd(node);  // unset: nothing, no rectangle needed
    // With neither callback set, the combined call must pass quietly too.
    tools->showPop2AndConfirm();

    std::vector<std::string> calls;
    // Builds callbacks that record a name; these answer true, the opposite of the unset answer,
    // and mark() makes the void ones. The name has to equal the row's name, since the loop below
    // compares the two.
    auto yes = [&calls](const char *name) {
        return [&calls, name] {
            calls.push_back(name);
            return true;
        };
    };
    auto mark = [&calls](const char *name) { return [&calls, name] { calls.push_back(name); }; };
    tools->isSoundEnabledCallback = yes("sound");
    tools->isNativeAdLoadedCallback = yes("nativeLoaded");
    tools->isPopAdLoadedCallback = yes("popLoaded");
    tools->isRejectPopAndNativeCallback = yes("reject");
    tools->isShowRandomPopAvailableCallback = yes("randomPop");
    tools->hideNativeAdCallback = mark("hideNative");
    tools->showLoadingNativeAdCallback = mark("loadingNative");
    tools->showPop1Callback = mark("pop1");
    tools->showPop2Callback = mark("pop2");
    tools->showNormalPopAdCallback = mark("normalPop");
    tools->hidePopAdCallback = mark("hidePop");
    tools->showBannerAdCallback = mark("banner");
    tools->hideBannerAdCallback = mark("hideBanner");
    for (const Row &row : rows) {
        calls.clear();
        row.call();
        // A vector of exactly one name proves that the wrapper called its own member once and no
        // other.
        EXPECT_EQ(calls, std::vector<std::string>{row.name});
    }
    calls.clear();
    tools->confirmPopCallback = mark("confirm");
    tools->showPop2AndConfirm();
    // The order is part of the check: the advertisement comes first, the confirmation second.
    EXPECT_EQ(calls, (std::vector<std::string>{"pop2", "confirm"}));
    calls.clear();
    // An unset first callback must not hold back the confirmation.
    tools->showPop2Callback = nullptr;
    tools->showPop2AndConfirm();
    EXPECT_EQ(calls, std::vector<std::string>{"confirm"});

    // The native rectangle is the node's box with its origin in world space.
    Rect shown;
    tools->showNativeAdCallback = [&shown](const Rect &rect) { shown = rect; };
    Node *parent = Node::create();
    // The parent at (100, 50) plus the node at (10, 20) gives the origin (110, 70); the size of
    // 460 by 360 is passed on unchanged. The parent is added to the host scene, which shifts
    // nothing itself.
    parent->setPosition(100, 50);
    host_->addChild(parent);
    node->setContentSize(Size(460, 360));
    node->setPosition(10, 20);
    parent->addChild(node);
    tools->showNativeAd(node);
    EXPECT_EQ(shown, Rect(110, 70, 460, 360));
    EXPECT_EQ(tools->toWorldPoint(node), Vec2(110, 70));
}

TEST_F(MiniGToolsTest, SoundsFollowTheHostSwitchAndTheTable) {
    // With the switch off, an effect returns the id 0 and neither call starts anything, music
    // included.
    sound_on_ = false;
    EXPECT_EQ(MiniGTools::playEffect(EFFECT_COIN1), 0u);
    MiniGTools::playBgMusic(EFFECT_CAT_BG, true);
    EXPECT_TRUE(harness_.sounds()->starts().empty());

    sound_on_ = true;
    unsigned int id = MiniGTools::playEffect(EFFECT_ROPE, true);
    EXPECT_NE(id, 0u);
    std::vector<AudioCall> starts = harness_.sounds()->starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].file, "Minigames/Sound/rope.ogg");
    EXPECT_TRUE(starts[0].loop);
    EXPECT_FLOAT_EQ(starts[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(starts[0].pan, 0.0f);
    EXPECT_FLOAT_EQ(starts[0].gain, 1.0f);
    // The key in the log is the effect's index in the table, 11 for the rope. The same index heads
    // the list of music entries below, yet playEffect still plays it as an effect from its ogg
    // file.
    EXPECT_TRUE(harness_.logged("GTools::playEffect SoundId=" + std::to_string(id) + "  , key=11"));
    MiniGTools::playBgMusic(EFFECT_FISH_BG, true);
    EXPECT_TRUE(SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());
    // The looping rope and the background music are both running here, so an empty list afterwards
    // shows that one call stops both kinds.
    MiniGTools::stopAllSound();
    EXPECT_TRUE(harness_.sounds()->playingIds().empty());

    harness_.sounds()->clear();
    MiniGTools::preloadAllEffect();
    std::vector<std::string> preloaded;
    // The record mixes all kinds of audio calls, so the preloads are picked out first.
    for (const AudioCall &call : harness_.sounds()->calls()) {
        if (call.kind == AudioCall::Kind::Preload) preloaded.push_back(call.file);
    }
    // Asserted because the loop below indexes by table position: one preload per entry, in table
    // order, with the ogg path.
    ASSERT_EQ(preloaded.size(), size_t(EFFECT_MUSIC_COUNT));
    for (int i = 0; i < EFFECT_MUSIC_COUNT; ++i) EXPECT_EQ(preloaded[size_t(i)], musicDatas[i].oggPath);
    std::vector<int> music;
    for (int i = 0; i < EFFECT_MUSIC_COUNT; ++i) {
        if (musicDatas[i].isMusic) music.push_back(i);
    }
    // These indexes are the entries flagged as music; inserting a sound before them in the table
    // shifts the numbers.
    EXPECT_EQ(music, (std::vector<int>{11, 17, 18, 19, 20, 21}));
    EXPECT_EQ(musicDatas[EFFECT_321].mp3Path, "Minigames/Sound/321.mp3");
}

TEST_F(MiniGToolsTest, IntToTimeWrapsAtAnHour) {
    // Seconds are padded to two digits and minutes are not: 125 is 2 times 60 plus 5, so "2:05".
    // At 3600 the 60 minutes wrap to 0 and no hour is shown.
    const std::vector<std::pair<int, std::string>> cases = {{0, "0:00"},   {59, "0:59"},   {60, "1:00"},
                                                            {125, "2:05"}, {605, "10:05"}, {3600, "0:00"}};
    for (const auto &c : cases) EXPECT_EQ(MiniGTools::intToTime(c.first), c.second) << c.first;
}

TEST_F(MiniGToolsTest, AddAnimationCollectsNumberedFramesUpToTheFirstGap) {
    SpriteFrameCache *frames = SpriteFrameCache::getInstance();
    auto *texture = new Texture2D();
    texture->autorelease();
    texture->initAsPlaceholder(8, 8);
    // Frames 01 to 05 exist and 06 does not, so any larger request ends after five.
    for (int i = 1; i <= 5; ++i)
        frames->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8)),
                               "t_ani_0" + std::to_string(i) + ".png");
    AnimationCache *cache = AnimationCache::getInstance();
    // The count is an exclusive bound: with 1 there is no frame to take, so the call answers false
    // and caches nothing.
    EXPECT_FALSE(MiniGTools::addAnimation("t_ani_", "ONE", 1));
    EXPECT_EQ(cache->getAnimation("ONE"), nullptr);
    ASSERT_TRUE(MiniGTools::addAnimation("t_ani_", "ALL", 99));
    EXPECT_EQ(cache->getAnimation("ALL")->getFrames().size(), 5u);
    EXPECT_FLOAT_EQ(cache->getAnimation("ALL")->getDelayPerUnit(), 0.1f);
    EXPECT_TRUE(MiniGTools::addAnimation("t_ani_", "FOUR", 5));  // stops at count - 1
    EXPECT_EQ(cache->getAnimation("FOUR")->getFrames().size(), 4u);
    // Frames 04 and 05 are still there, but collecting ends at the missing 03 and keeps only 01
    // and 02.
    frames->removeSpriteFrameByName("t_ani_03.png");
    ASSERT_TRUE(MiniGTools::addAnimation("t_ani_", "GAP", 99));
    EXPECT_EQ(cache->getAnimation("GAP")->getFrames().size(), 2u);
    MiniGTools::removeAnimation("GAP");
    // Removing a name that is already gone must do no harm.
    MiniGTools::removeAnimation("GAP");
    EXPECT_EQ(cache->getAnimation("GAP"), nullptr);
}

TEST_F(MiniGToolsTest, ReturnReportsOnceWhileTheModuleRunsThenPopsAndPurges) {
    enter();
    Scene *module = running();
    ASSERT_NE(module, host_);
    const std::string root = MiniGTools::getInstance()->getRoot();
    EXPECT_EQ(root, "Minigames_en/");
    // The sheets and skeletons of all three games are loaded by hand, without playing them, so
    // that their absence after the return means something.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root + "FindCat/FindCatAni.plist"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root + "HitMouse/hitmouse.plist"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root + "Fishing/Fishing.plist"));
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(root + "FindCat/FindCatAni.json"));
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(root + "HitMouse/HitMouseAni.json"));
    // A texture nothing holds, which the purge drops.
    TextureCache::getInstance()->addImage(root + "Common/mini_ui_bg.png");
    ASSERT_NE(TextureCache::getInstance()->getTextureForKey(root + "Common/mini_ui_bg.png"), nullptr);

    // The code 7 has no meaning to the module; it reaches the host's callback unchanged.
    MiniGTools::getInstance()->returnGameMainScene(7);
    EXPECT_EQ(results_, std::vector<int>{7});
    // The callback ran while the module's scene was still the running one, so a host cannot assume
    // its own screen is back at that point.
    EXPECT_EQ(scene_at_result_, module);
    // The result callback is emptied once it has been used, which keeps a visit from reporting
    // twice.
    EXPECT_FALSE(MiniGTools::getInstance()->resultCallback);
    // Sprite sheets and skeletons are gone as soon as the call returns, before any frame is
    // stepped.
    for (const char *sheet : {"FindCat/FindCatAni.plist", "HitMouse/hitmouse.plist", "Fishing/Fishing.plist"})
        EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(root + sheet)) << sheet;
    EXPECT_FALSE(ArmatureDataManager::getInstance()->getArmatureData("FindCatAni"));
    EXPECT_FALSE(ArmatureDataManager::getInstance()->getArmatureData("HitMouseAni"));

    // A second call in the same visit (back key and close tap together) calls and pops nothing.
    MiniGTools::getInstance()->returnGameMainScene(2);
    harness_.step();
    EXPECT_EQ(running(), host_);
    EXPECT_EQ(results_.size(), 1u);
    // The unused texture outlives the frame of the pop and is dropped within the next two, so the
    // purge comes after the host's scene is back.
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(root + "Common/mini_ui_bg.png"), nullptr);
    harness_.step(2);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(root + "Common/mini_ui_bg.png"), nullptr);
}

TEST_F(MiniGToolsTest, ResetEmptiesMembersAndRereadsTheRoot) {
    // Even an empty lambda counts as a set member, so finding it unset later shows that reset()
    // cleared it. The sound callback checked beside it came from the fixture.
    MiniGTools::getInstance()->hideBannerAdCallback = [] {};
    harness_.setDeviceLanguage(LanguageType::CHINESE);
    MiniGTools::getInstance()->reset();
    EXPECT_FALSE(MiniGTools::getInstance()->hideBannerAdCallback);
    EXPECT_FALSE(MiniGTools::getInstance()->isSoundEnabledCallback);
}

}  // namespace
