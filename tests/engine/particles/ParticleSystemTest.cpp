/*
 * Checks how particle systems are loaded from files and how they age, from emission through the
 * last particle's life to being finished. The fixture writes its resources through the test
 * harness, runs an empty scene and then advances time in whole frames. Frame counts in the tests
 * assume 60 frames a second, so 1.5 s is 90 frames. The engine log is shared state: it is cleared
 * once set-up is done, so the error counts belong to the test itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "support/LogCount.h"

using engine::ParticleSystem;

namespace particle_test {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        harness_.writeResource("particles/star.plist",
                               R"({ "format": "particle", "duration": 1.5, "texture": "star.png",
                                    "maxParticles": 40, "life": 0.8 })");
        harness_.writeResource(
            "particles/bubbles.plist",
            R"({ "format": "particle", "duration": -1, "maxParticles": 10, "life": 0.5 })");
        // Room for 8 by 4 pixels of four bytes each, 128 bytes in all. Width and height differ, so
        // the later check for a width of 8 would catch the two being swapped.
        std::vector<unsigned char> pixels(8 * 4 * 4, 255);
        engine::Image image;
        image.initWithRawData(pixels.data(), 8, 4);
        image.saveToFile(harness_.resourceDir() + "/particles/star.png");
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        // One frame gets the scene running before a test adds anything to it, so the frames
        // counted in the tests start from a running scene.
        harness_.step(1);
        engine::Log::clear();
    }

    // Adds the system to the scene and returns the frame (counted from 1) in which it finished, or -1.
    int framesToFinish(ParticleSystem *system, int limit) {
        // The check follows the step, so a result of 1 means the system finished during the first
        // frame. The limit turns a system that never ends into a -1 and a failed comparison
        // instead of a hang.
        for (int frame = 1; frame <= limit; ++frame) {
            harness_.step(1);
            if (system->isFinished()) return frame;
        }
        return -1;
    }


    engine::Harness harness_;
    // A plain pointer without a reference of its own; the director keeps the running scene alive.
    engine::Scene *scene_ = nullptr;
};

TEST_F(ParticleSystemTest, FileGivesDurationLifeCountAndTexture) {
    ParticleSystem *system = ParticleSystem::create("particles/star.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(system->getLife(), 0.8f);
    EXPECT_EQ(system->getTotalParticles(), 40);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isAutoRemoveOnFinish());

    engine::ParticleBatchNode *batch = engine::ParticleBatchNode::createWithTexture(system->getTexture());
    EXPECT_EQ(batch->getTexture(), system->getTexture());
    // No capacity was passed in, so 500 is the default.
    EXPECT_EQ(batch->getCapacity(), 500);
    batch->addChild(system);
    EXPECT_EQ(system->getParent(), batch);
    EXPECT_EQ(errorCount(), 0u);
}

TEST_F(ParticleSystemTest, EmissionEndsAfterDurationAndTheSystemAfterDurationPlusLife) {
    ParticleSystem *system = ParticleSystem::create("particles/star.plist");
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);
    // 89 frames are about 1.483 s, just short of the 1.5 s duration; the single step after the
    // check crosses it.
    harness_.step(89);
    EXPECT_TRUE(system->isActive());
    harness_.step(1);  // 1.5 s
    EXPECT_FALSE(system->isActive());
    // On finishing, the system removes itself from the scene, which gives up the scene's
    // reference. Without this one the calls that follow could touch a destroyed object.
    system->retain();
    // Emission for 1.5 s plus a life of 0.8 s makes 2.3 s or 138 frames, of which 90 have already
    // run, leaving 48.
    EXPECT_EQ(framesToFinish(system, 100), 48);  // 2.3 s = 138 frames
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    system->release();
}

TEST_F(ParticleSystemTest, EndlessEmissionRunsUntilStoppedThenEndsItsLifeLater) {
    ParticleSystem *system = ParticleSystem::create("particles/bubbles.plist");
    scene_->addChild(system);
    // Ten seconds, many times the 0.5 s life, pass without an end because the duration of -1 means
    // endless emission.
    harness_.step(600);
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isFinished());
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // After the stop just the life of the last particles remains: 0.5 s is 30 frames, however long
    // the emission lasted.
    EXPECT_EQ(framesToFinish(system, 100), 30);
    // Without auto-remove it stays where it is, and a reset starts it over.
    EXPECT_EQ(system->getParent(), scene_);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isFinished());
    EXPECT_FLOAT_EQ(system->getElapsed(), 0.0f);
    harness_.step(10);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, TimeStandsStillWhilePausedOrOffStage) {
    ParticleSystem *system = ParticleSystem::create("particles/star.plist");
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);
    harness_.step(60);
    system->pause();
    harness_.step(200);
    EXPECT_TRUE(system->isActive());
    system->resume();
    system->retain();
    // 60 frames ran before the pause and 78 follow it, again 138 in total, so the 200 paused
    // frames counted for nothing.
    EXPECT_EQ(framesToFinish(system, 200), 78);
    // Off the stage nothing advances.
    system->resetSystem();
    // Finishing took the system out of the scene, and the reset does not put it back. These 300
    // frames are 5 s, well beyond its 2.3 s on stage.
    harness_.step(300);
    EXPECT_TRUE(system->isActive());
    system->release();
}

TEST_F(ParticleSystemTest, DamagedFilesAreRefusedWithOneErrorNamingTheFile) {
    struct Case {
        const char *what;
        const char *text;  // null leaves the file out
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"truncated", R"({ "format": "particle", "duration": 1.5, )"},
        {"another format", R"({ "format": "spritesheet", "duration": 1 })"},
        {"not an object", R"("particle")"},
        {"duration as text", R"({ "format": "particle", "duration": "1.5" })"},
        {"negative duration other than -1", R"({ "format": "particle", "duration": -2 })"},
        {"negative life", R"({ "format": "particle", "life": -0.5 })"},
        {"fractional count", R"({ "format": "particle", "maxParticles": 2.5 })"},
        {"texture not a name", R"({ "format": "particle", "texture": 7 })"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a file name of its own, so the "missing" case really has no file and no
        // case can see the text of another.
        std::string file = "particles/broken" + std::to_string(n++) + ".plist";
        if (c.text) harness_.writeResource(file, c.text);
        engine::Log::clear();
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
        // A fatal check, because the next line reads the last log entry and would be undefined on
        // an empty log.
        ASSERT_EQ(errorCount(), 1u);
        EXPECT_NE(engine::Log::entries().back().text.find(file), std::string::npos);
    }
}

TEST_F(ParticleSystemTest, MissingImageLeavesAWorkingSystemWithoutTexture) {
    harness_.writeResource("particles/dim.plist",
                           R"({ "format": "particle", "duration": 0.5, "texture": "none.png" })");
    ParticleSystem *system = ParticleSystem::create("particles/dim.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
    // The missing image is reported once, yet creation succeeds; a broken particle file, in
    // contrast, yields null.
    EXPECT_EQ(errorCount(), 1u);
    scene_->addChild(system);
    system->retain();
    // The file gives no life, and the end comes right with the 0.5 s duration at frame 30, so a
    // life left out counts as zero.
    EXPECT_EQ(framesToFinish(system, 60), 30);
    system->release();
}

}  // namespace
}  // namespace particle_test
