/*
 * Checks the simple sound interface, with one background music and many effects, that runs on top
 * of the audio engine. Calls go in through simple(), and their results are read from AudioEngine
 * by id and from the recording backend. The effect ids it returns are AudioEngine ids in unsigned
 * form, hence the casts to int, with 0 standing for no effect. The two engines share their
 * instances, so several tests also act on one side and check the other.
 */
#include <vector>

#include "AudioFixture.h"

using engine::AudioCall;
using engine::AudioEngine;
using engine::AudioState;
using engine::SimpleAudioEngine;

namespace {

class SimpleAudioEngineTest : public AudioFixture {
protected:
    // Looks the instance up on each call. After end() the next call gets a new instance, so a
    // reference kept from before must not be used.
    SimpleAudioEngine &simple() { return *SimpleAudioEngine::getInstance(); }
};

TEST_F(SimpleAudioEngineTest, EffectsCarryPitchPanGainAndPlayAtEffectsVolumeTimesGain) {
    simple().setEffectsVolume(0.5f);
    unsigned int first = simple().playEffect("Minigames/Sound/hit.ogg", false, 1.5f, -0.5f, 0.8f);
    unsigned int second = simple().playEffect("Minigames/Sound/miss.ogg");
    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    std::vector<AudioCall> starts = recorder().starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].file, "Minigames/Sound/hit.ogg");
    // Effects volume times gain: 0.5 * 0.8 = 0.4. The second effect names no gain and plays at the
    // plain 0.5, so its gain counts as 1.
    EXPECT_FLOAT_EQ(starts[0].volume, 0.4f);
    EXPECT_EQ(starts[0].pitch, 1.5f);
    EXPECT_EQ(starts[0].pan, -0.5f);
    EXPECT_EQ(starts[0].gain, 0.8f);
    EXPECT_FALSE(starts[0].loop);
    EXPECT_FLOAT_EQ(starts[1].volume, 0.5f);
    // Nothing is started for an empty name, and 0 is returned.
    EXPECT_EQ(simple().playEffect(""), 0u);
}

// A paused mini game mutes both volumes and puts them back afterwards.
TEST_F(SimpleAudioEngineTest, MutingReachesPlayingSoundsAndMakesNewEffectsInaudible) {
    simple().playBackgroundMusic("Minigames/Sound/bg.ogg", true);
    unsigned int rain = simple().playEffect("rain.ogg", true);
    // Read before muting, because the setters overwrite the volumes and nothing else remembers
    // them.
    float savedMusic = simple().getBackgroundMusicVolume();
    float savedEffects = simple().getEffectsVolume();
    simple().setBackgroundMusicVolume(0.0f);
    simple().setEffectsVolume(0.0f);
    unsigned int click = simple().playEffect("click.ogg");
    // A muted effect is still started and gets a real id, so it can be heard once the volume
    // returns.
    EXPECT_NE(click, 0u);
    EXPECT_FALSE(recorder().starts().back().audible());
    EXPECT_EQ(AudioEngine::getVolume(int(rain)), 0.0f);

    simple().setBackgroundMusicVolume(savedMusic);
    simple().setEffectsVolume(savedEffects);
    EXPECT_EQ(AudioEngine::getVolume(int(rain)), 1.0f);
    // The click began while muted, yet it follows the restored volume like the rain that was
    // already playing.
    EXPECT_EQ(AudioEngine::getVolume(int(click)), 1.0f);
    EXPECT_TRUE(simple().isBackgroundMusicPlaying());
    // The music was started first, so it is at the front of the live ids.
    EXPECT_EQ(recorder().volumeOf(recorder().liveIds().front()), 1.0f) << "the music";

    // Both volumes are kept between 0 and 1: 7 becomes 1 and -1 becomes 0.
    simple().setEffectsVolume(7.0f);
    simple().setBackgroundMusicVolume(-1.0f);
    EXPECT_EQ(simple().getEffectsVolume(), 1.0f);
    EXPECT_EQ(simple().getBackgroundMusicVolume(), 0.0f);
}

TEST_F(SimpleAudioEngineTest, StoppingIdZeroUnknownOrForeignIdsDoesNothing) {
    int gameMusic = AudioEngine::play2d("sound/android/home.ogg", true);
    unsigned int effect = simple().playEffect("click.ogg", true);
    simple().stopEffect(0);
    // An id that no effect has.
    simple().stopEffect(effect + 1000);
    simple().stopEffect(unsigned(gameMusic));  // not one of the simple engine's effects
    simple().pauseEffect(0);
    simple().resumeEffect(0);
    // The game's own music survives although its id is valid in AudioEngine: stopEffect acts on
    // ids that playEffect gave out.
    EXPECT_EQ(recorder().liveIds(), (std::vector<int>{gameMusic, int(effect)}));
    EXPECT_EQ(recorder().playingIds().size(), 2u);

    simple().stopEffect(effect);
    simple().stopEffect(effect);
    EXPECT_EQ(recorder().liveIds(), std::vector<int>{gameMusic});
}

TEST_F(SimpleAudioEngineTest, PauseAllEffectsTouchesOnlyPlayingEffectsAndLeavesMusic) {
    simple().playBackgroundMusic("bg.ogg", true);
    unsigned int a = simple().playEffect("a.ogg", true);
    unsigned int b = simple().playEffect("b.ogg", true);
    // Paused on its own before the group call, so resumeAllEffects leaves it paused and only
    // resumeEffect brings it back.
    simple().pauseEffect(b);
    simple().pauseAllEffects();
    EXPECT_TRUE(simple().isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getState(int(a)), AudioState::PAUSED);
    simple().resumeAllEffects();
    EXPECT_EQ(AudioEngine::getState(int(a)), AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getState(int(b)), AudioState::PAUSED);
    simple().resumeEffect(b);
    EXPECT_EQ(AudioEngine::getState(int(b)), AudioState::PLAYING);

    simple().stopAllEffects();
    EXPECT_EQ(AudioEngine::getState(int(a)), AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getState(int(b)), AudioState::ERROR);
    // Stopping the effects, like pausing them, does not reach the music.
    EXPECT_TRUE(simple().isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, BackgroundMusicReplacesPausesAndStops) {
    simple().preloadBackgroundMusic("one.ogg");
    simple().playBackgroundMusic("one.ogg", true);
    // The latest start is at the back of the live ids.
    int one = recorder().liveIds().back();
    // There is no file behind this name, so its length is unknown and it plays until stopped even
    // without looping. The checks below need no frame count for that reason.
    simple().playBackgroundMusic("two.ogg", false);
    EXPECT_EQ(AudioEngine::getState(one), AudioState::ERROR) << "one music at a time";
    ASSERT_EQ(recorder().liveIds().size(), 1u);
    EXPECT_EQ(recorder().fileOf(recorder().liveIds().front()), "two.ogg");

    simple().pauseBackgroundMusic();
    EXPECT_FALSE(simple().isBackgroundMusicPlaying());
    simple().resumeBackgroundMusic();
    EXPECT_TRUE(simple().isBackgroundMusicPlaying());

    simple().stopBackgroundMusic(true);
    EXPECT_FALSE(simple().isBackgroundMusicPlaying());
    EXPECT_TRUE(recorder().liveIds().empty());
    const AudioCall &last = recorder().calls().back();
    // Passing true also unloads the file, and the unload is recorded after the stop.
    EXPECT_EQ(last.kind, AudioCall::Kind::Unload);
    EXPECT_EQ(last.file, "two.ogg");
    EXPECT_EQ(recorder().calls().front().kind, AudioCall::Kind::Preload);
}

TEST_F(SimpleAudioEngineTest, EffectsThatEndedOrWereStoppedElsewhereAreForgotten) {
    writeFile("pop.wav", wav(6000, 0.1));
    unsigned int pop = simple().playEffect("pop.wav");
    unsigned int loop = simple().playEffect("rain.ogg", true);
    // 0.1 s is 6 frames, so pop has just finished while the rain loops on.
    step(6);
    EXPECT_EQ(AudioEngine::getState(int(pop)), AudioState::ERROR);
    simple().stopEffect(pop);  // already over: harmless
    AudioEngine::stopAll();    // the host game's stop-all silences the mini game too
    // Resuming and changing the volume both go to effects that AudioEngine has ended behind this
    // engine's back; neither may bring one back.
    simple().resumeAllEffects();
    simple().setEffectsVolume(0.3f);
    EXPECT_FALSE(simple().isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::getState(int(loop)), AudioState::ERROR);
    EXPECT_TRUE(recorder().liveIds().empty());
}

TEST_F(SimpleAudioEngineTest, EndSilencesEverythingAndTheNextInstanceStartsAfresh) {
    simple().setEffectsVolume(0.2f);
    simple().playBackgroundMusic("bg.ogg", true);
    simple().playEffect("a.ogg", true);
    SimpleAudioEngine::end();
    EXPECT_TRUE(recorder().liveIds().empty());
    // The 0.2 set above is gone: a new instance begins at full volume.
    EXPECT_EQ(simple().getEffectsVolume(), 1.0f);
    EXPECT_FALSE(simple().isBackgroundMusicPlaying());
}

}  // namespace
