// The game's sound front end over the audio engine: the two switches and their save slots, the
// screen's music, remembered effects stopped by file, and which table rows are heard at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioManager.h"
#include "GameAudioManager.h"
#include "Implementary/Data/ConfigManager.h"
#include "Implementary/Data/ERecordId.h"
#include "Implementary/Screen/ScreenManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/UserDefault.h"
#include "support/GameFixture.h"

namespace {

// Drives the sound front end against a recording backend and judges it by which instances are
// live, playing or paused and by how often a file was started. SetUp puts the small table on disk,
// loads the configuration and then creates the front end, so the tests start from loaded rows. A
// test usually sets a running screen id, plays or switches something, and then compares the
// recorded instances with what the audio manager remembers: the music path and id, and the saved
// effects.
const char *const kClick = "sound/android/click.ogg";
const char *const kWater = "sound/android/water.ogg";
const char *const kHomeMusic = "sound/android/bgm_home.ogg";
const char *const kGameMusic = "sound/android/bgm_game.ogg";

// The "Loop" column is 0 for sounds that loop.
const char *const kAudioRows = R"([
    {"ID": 1, "Name": "click", "File": "click", "PlayType": 1, "Loop": 1},
    {"ID": 5, "Name": "water", "File": "water", "PlayType": 1, "Loop": 0},
    {"ID": 6, "Name": "quiet", "File": "null", "PlayType": 1, "Loop": 1},
    {"ID": 100, "Name": "home", "File": "bgm_home", "PlayType": 0, "Loop": 0},
    {"ID": 101, "Name": "no music", "File": "null", "PlayType": 0, "Loop": 0},
    {"ID": 300, "Name": "game", "File": "bgm_game", "PlayType": 0, "Loop": 0}
])";

// Screen ids as the screen manager takes them. Loading has no music, home has a piece of its own,
// and selection and play share the game piece.
const int kScreenLoading = 2;
const int kScreenHome = 3;
const int kScreenSelect = 4;
const int kScreenPlay = 5;

class GameAudioTest : public GameFixture {
protected:
    void SetUp() override {
        files_.WriteGameData();
        // Written after the general game data and before both loads, so that these rows are the
        // ones on disk when the configuration is read.
        files_.Write(FixtureFiles::TableFile(1), kAudioRows);
        // A failed load is a fatal failure in SetUp, and googletest then skips the test body, so
        // no test runs against a missing table.
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadConfig());
        ASSERT_TRUE(ConfigManager::SharedConfigManager()->LoadGame());
        // Made before any screen runs, as the launch does.
        audio();
    }
    // The id sits in a shared manager; 0 is a value for which switching music on starts nothing.
    void TearDown() override { ScreenManager::SharedSceneManager()->set_running_screen_id(0); }

    // Asks for the shared instance at each call instead of keeping a pointer, because two tests
    // purge the front end and must then reach the new one.
    static GameAudioManager *audio() { return GameAudioManager::SharedGameAudioManager(); }
    static AudioManager *manager() { return AudioManager::SharedAudioManager(); }
    engine::RecordingAudioBackend *sounds() { return harness_.sounds(); }
    // Files of the instances that are sounding now (not paused, not stopped), in id order.
    std::vector<std::string> Playing() {
        // A file appears once for each sounding instance, so comparing the whole list also catches
        // a sound that was started twice.
        std::vector<std::string> files;
        for (int id : sounds()->playingIds()) files.push_back(sounds()->fileOf(id));
        return files;
    }
    // The default is true, so a slot that was never written reads as on, and a false result proves
    // that the switch was really stored.
    bool StoredSwitch(int slot) {
        return harness_.settings()->getBoolForKey(FixtureFiles::RecordKey(slot), true);
    }
    void OnScreen(int screen) { ScreenManager::SharedSceneManager()->set_running_screen_id(screen); }
};

TEST_F(GameAudioTest, SwitchesAreSavedAndRestoredWhenTheFrontEndIsMade) {
    // A fresh installation has both on.
    EXPECT_TRUE(audio()->IsMusicOn());
    EXPECT_TRUE(audio()->IsEffectOn());

    audio()->SetMusicOn(false);
    audio()->SetEffectOn(false);
    EXPECT_FALSE(StoredSwitch(kRecordMusicOn));
    EXPECT_FALSE(StoredSwitch(kRecordEffectOn));

    // After the purge the next audio() call makes a new front end, which can know the switches
    // only from their slots.
    GameAudioManager::PrugeGameAudioManager();
    EXPECT_FALSE(audio()->IsMusicOn());
    EXPECT_FALSE(audio()->IsEffectOn());
}

TEST_F(GameAudioTest, SwitchingMusicOnStartsTheRunningScreensMusicWhenNothingPlays) {
    const struct {
        int screen;
        std::vector<std::string> heard;
    } cases[] = {
        {0, {}},
        {kScreenLoading, {}},
        {kScreenHome, {kHomeMusic}},
        {kScreenSelect, {kGameMusic}},
        {kScreenPlay, {kGameMusic}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        OnScreen(c.screen);
        // Without this, the music of the previous row would still play and the new screen would
        // not get its own: home's piece would go on into the selection row.
        audio()->StopAll();
        // The switch is already on here, yet setting it again still looks for music to start; the
        // call does more than store a flag.
        audio()->SetMusicOn(true);
        EXPECT_EQ(Playing(), c.heard);
        // Music that already plays is not started a second time.
        audio()->SetMusicOn(true);
        EXPECT_EQ(Playing(), c.heard);
    }
}

TEST_F(GameAudioTest, MusicPlayedWhileSwitchedOffStartsWhenSwitchedOnOnTheHomePage) {
    OnScreen(kScreenHome);
    audio()->SetMusicOn(false);
    audio()->PlayMusic(100);
    EXPECT_EQ(sounds()->countStarts(kHomeMusic), 0u);
    // The path is remembered although nothing was started, so the switch can bring the piece back
    // later.
    EXPECT_EQ(manager()->music_path(), kHomeMusic);

    audio()->SetMusicOn(true);
    EXPECT_EQ(Playing(), std::vector<std::string>({kHomeMusic}));
    // The remembered piece and the home screen's own piece are the same file here, and a single
    // start has to serve both.
    EXPECT_EQ(sounds()->countStarts(kHomeMusic), 1u);
    EXPECT_TRUE(engine::AudioEngine::isLoop(manager()->music_id()));
}

TEST_F(GameAudioTest, TheMusicSwitchPausesAndResumesTheSameInstance) {
    OnScreen(kScreenPlay);
    audio()->PlayMusic(300);
    // Kept so that the checks below can tell a resumed instance from a new one playing the same
    // file.
    const int music = manager()->music_id();
    audio()->SetBackgroundMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(audio()->GetBackgroundMusicVolume(), 0.25f);

    audio()->SetMusicOn(false);
    EXPECT_TRUE(sounds()->isPaused(music));
    audio()->SetMusicOn(true);
    EXPECT_EQ(sounds()->playingIds(), std::vector<int>({music}));
    EXPECT_EQ(sounds()->countStarts(kGameMusic), 1u);

    // A new piece replaces the old one.
    audio()->PlayMusic(100);
    EXPECT_EQ(Playing(), std::vector<std::string>({kHomeMusic}));
    // A silent music row leaves the current music alone.
    audio()->PlayMusic(101);
    EXPECT_EQ(Playing(), std::vector<std::string>({kHomeMusic}));
    EXPECT_EQ(manager()->music_path(), kHomeMusic);
}

TEST_F(GameAudioTest, SwitchingEffectsOffSilencesEverythingButKeepsTheMusicSwitch) {
    OnScreen(kScreenHome);
    audio()->PlayMusic(100);
    audio()->PlayEffect(5, true);
    audio()->SetEffectOn(false);
    // Both the home music and the looping water fall silent, and the water is no longer
    // remembered, so it cannot return with a later switch-on.
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(manager()->saved_effects().empty());
    EXPECT_TRUE(audio()->IsMusicOn());

    audio()->PlayEffect(1);
    // With effects off the click is not started at all, rather than started without sound.
    EXPECT_EQ(sounds()->countStarts(kClick), 0u);
    // The music comes back with the next music switch-on.
    audio()->SetMusicOn(true);
    EXPECT_EQ(Playing(), std::vector<std::string>({kHomeMusic}));
}

TEST_F(GameAudioTest, StopEffectStopsTheLowestRememberedInstanceOfTheFileThatStillPlays) {
    audio()->PlayEffect(5, true);
    audio()->PlayEffect(5, true);
    audio()->PlayEffect(5, false);
    // The first two were played with true and are remembered, the third with false and is not. The
    // three stops therefore leave [1, 2], then [2], then [2] again, counted by index in this list.
    const std::vector<int> ids = sounds()->liveIds();
    ASSERT_EQ(ids.size(), 3u);

    audio()->StopEffect(5);
    EXPECT_EQ(sounds()->liveIds(), std::vector<int>({ids[1], ids[2]}));
    audio()->StopEffect(5);
    EXPECT_EQ(sounds()->liveIds(), std::vector<int>({ids[2]}));
    // The one played without remembering is not the front end's to stop.
    audio()->StopEffect(5);
    EXPECT_EQ(sounds()->liveIds(), std::vector<int>({ids[2]}));
}

TEST_F(GameAudioTest, RememberedEffectsThatEndedAreForgottenAndNeverChosen) {
    // A click of known length ends by itself after 0.1 s.
    files_.Write("sound/android/click.ogg", "");
    files_.Write("sound/android/click.ogg.duration", "0.1");
    audio()->PlayEffect(1, true);
    harness_.advance(0.5);
    ASSERT_TRUE(sounds()->liveIds().empty());

    audio()->PlayEffect(1, true);
    const int second = sounds()->liveIds().at(0);
    // One entry, not two: the first click ended at 0.1 s, well within the 0.5 s advance, and must
    // not linger beside the second.
    EXPECT_EQ(manager()->saved_effects().size(), 1u);
    audio()->StopEffect(1);
    EXPECT_FALSE(sounds()->isLive(second));
    EXPECT_TRUE(manager()->saved_effects().empty());

    // Stopped by stop-all behind the front end's back: nothing left to choose.
    audio()->PlayEffect(1, true);
    // This goes straight to the engine, so the front end's own StopAll never runs. StopEffect then
    // has to cope with a remembered click that no longer plays.
    engine::AudioEngine::stopAll();
    audio()->StopEffect(1);
    EXPECT_TRUE(manager()->saved_effects().empty());
}

TEST_F(GameAudioTest, OnlyRowsThatCanBeHeardAndAreOfTheRightKindPlay) {
    audio()->PlayEffect(-1);
    audio()->PlayEffect(42);
    audio()->PlayEffect(6);    // "null" file
    audio()->PlayEffect(100);  // a music row
    audio()->PlayMusic(1);     // an effect row
    audio()->PlayMusic(101);   // "null" file
    // One check covers all six calls above: ids without a row, rows without a file and rows of the
    // other kind each start nothing.
    EXPECT_TRUE(sounds()->starts().empty());
    // Row 100 has 0 in its Loop column but is music, so it does not count as a looping effect; row
    // 1 is an effect that plays once.
    EXPECT_FALSE(audio()->IsEffectLoop(100));
    EXPECT_FALSE(audio()->IsEffectLoop(1));
    EXPECT_TRUE(audio()->IsEffectLoop(5));
    EXPECT_FLOAT_EQ(audio()->GetEffectVolume(), 1.0f);
}

TEST_F(GameAudioTest, AutoSavedLoopsCanBeStoppedLaterAndOneShotsAreNotRemembered) {
    audio()->PlayEffectAutoSaveLoop(5);
    audio()->PlayEffectAutoSaveLoop(1);
    ASSERT_EQ(manager()->saved_effects().size(), 1u);
    EXPECT_EQ(manager()->saved_effects().begin()->second.path, kWater);
    // The saved effects are keyed by instance id, which is why the key can be handed to the engine
    // directly.
    EXPECT_TRUE(engine::AudioEngine::isLoop(manager()->saved_effects().begin()->first));

    // StopLoopEffect leaves one-shot rows alone.
    audio()->PlayEffect(1, true);
    // This second click is remembered, so only the row's Loop value of 1 keeps it from being
    // stopped.
    audio()->StopLoopEffect(1);
    EXPECT_EQ(sounds()->countStarts(kClick), 2u);
    EXPECT_EQ(Playing(), std::vector<std::string>({kWater, kClick, kClick}));
    audio()->StopLoopEffect(5);
    EXPECT_EQ(Playing(), std::vector<std::string>({kClick, kClick}));
}

TEST_F(GameAudioTest, StopAllForgetsTheMusicSoTheSwitchRestartsTheScreensMusic) {
    OnScreen(kScreenSelect);
    audio()->PlayMusic(300);
    audio()->PlayEffect(5, true);
    audio()->StopAll();
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(manager()->music_path().empty());
    EXPECT_TRUE(manager()->saved_effects().empty());

    // Back from a mini game the switch is applied again.
    audio()->SetMusicOn(audio()->IsMusicOn());
    EXPECT_EQ(Playing(), std::vector<std::string>({kGameMusic}));
}

TEST_F(GameAudioTest, PurgingEndsEveryInstanceAndMakesTheManagerAnew) {
    audio()->PlayMusic(100);
    audio()->PlayEffect(5, true);
    GameAudioManager::PrugeGameAudioManager();
    EXPECT_TRUE(sounds()->liveIds().empty());
    // Read through a new manager() call after the purge; -1 is the music id while no music has
    // been started.
    EXPECT_EQ(manager()->music_id(), -1);
    EXPECT_TRUE(manager()->saved_effects().empty());
}

}  // namespace
