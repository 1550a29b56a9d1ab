// What the three games share: a restart from the pause panel builds a new scene of the same game
// with the volumes back, each game's row and target agree with the table, and a game whose screen
// cannot be built leaves the preview where it was.
#include <fstream>
#include <functional>
#include <string>

#include "MiniGameFixture.h"
#include "MiniGames/MiniFindCatScene.h"
#include "MiniGames/MiniFishingScene.h"
#include "MiniGames/MiniGamePreview.h"
#include "MiniGames/MiniHitMouseScene.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;

namespace {

class GamesTest : public MiniGameFixture {
protected:
    template <typename T>
    void restartFromPause(int index) {
        harness_.sounds()->clear();
        T *game = play<T>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getGameIndex(), index);
        EXPECT_EQ(dynamic_cast<ui::TextAtlas *>(harness_.find("Label_Target"))->getString(),
                  std::to_string(miniGameDatas[index].targetScore));
        SimpleAudioEngine::getInstance()->setEffectsVolume(0.7f);
        harness_.advance(3.0);
        ASSERT_TRUE(tapWidget("Button_Pause"));
        EXPECT_FLOAT_EQ(SimpleAudioEngine::getInstance()->getEffectsVolume(), 0.0f);
        harness_.advance(1.0);
        ASSERT_TRUE(tapWidget("Button_Restart"));
        harness_.step(2);
        T *fresh = layer<T>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, game);
        EXPECT_EQ(fresh->getUiState(), 0);
        EXPECT_EQ(harness_.find("Img_Title"), nullptr);
        EXPECT_FLOAT_EQ(SimpleAudioEngine::getInstance()->getEffectsVolume(), 0.7f);
        MiniGTools::getInstance()->returnGameMainScene(2);
        harness_.step(2);
    }
};

TEST_F(GamesTest, RestartFromPauseBuildsANewGameWithTheVolumesBack) {
    restartFromPause<MiniHitMouseScene>(0);
    restartFromPause<MiniFindCatScene>(1);
    restartFromPause<MiniFishingScene>(2);
}

TEST_F(GamesTest, AGameThatCannotBuildLeavesThePreview) {
    expect_errors_ = true;
    enter();
    Director::getInstance()->replaceScene(MiniGamePreview::createScene(1));
    harness_.step(2);
    MiniGamePreview *preview = layer<MiniGamePreview>();
    ASSERT_NE(preview, nullptr);
    // The game's own layout goes missing: its init fails.
    FileUtils::getInstance()->setResourceRoot(harness_.writableDir() + "/no-resources/");
    ASSERT_TRUE(tapWidget("Button_Start"));
    harness_.step(2);
    EXPECT_EQ(layer<MiniGamePreview>(), preview);
    EXPECT_FALSE(harness_.settings()->getBoolForKey("HAS_RUN_MINIGAME", false));
    EXPECT_EQ(countOf("button"), 1u);
}

}  // namespace
