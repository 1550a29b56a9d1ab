// The frame loop and the scene stack: frame order, stopped animation, replace (plain and with a
// fade), push and pop, and the teardown of the whole engine.
#include "CoreTestSupport.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/TransitionFade.h"

using namespace engine;
using coretest::delayThenCall;
using coretest::LoggingScene;
using coretest::Probe;
using coretest::TickAction;

namespace {

using Events = std::vector<std::string>;

// Writes draws into the same event list that the logging scenes, the updating node and the
// callbacks use, so one comparison shows the order of a whole frame. The tests queue a scene
// change through the director, step frames at 1/60 s and check which scene runs, what was logged
// and what was released. A queued change takes effect only inside a later part of the loop, after
// actions and timers, so most checks come after a step(). Scenes belong to the pool and the
// director, and a test retains one that it reads after it has left.
class RecordingRenderer : public Renderer {
public:
    explicit RecordingRenderer(Events *events) : events_(events) {}
    void drawScene(Node *scene) override { events_->push_back("draw " + scene->getName()); }

private:
    Events *events_;
};

class NodeWithUpdate : public Node {
public:
    static NodeWithUpdate *create(Events *events) {
        auto *node = new NodeWithUpdate();
        node->events_ = events;
        node->autorelease();
        return node;
    }
    void update(float) override { events_->push_back("update"); }

private:
    Events *events_ = nullptr;
};

class DirectorTest : public coretest::EngineTest {
protected:
    // The name is used twice: as the prefix of the lifecycle events and as the node name that the
    // renderer logs, which gives "A.exit" and "draw A".
    LoggingScene *makeScene(const std::string &name) {
        LoggingScene *scene = LoggingScene::create(name, &events_);
        scene->setName(name);
        return scene;
    }
    // Frames until `done` holds (at most `limit`); returns how many ran.
    int stepUntil(const std::function<bool()> &done, int limit) {
        // The condition is tested after a frame, never before the first, so the smallest result is
        // 1. -1 means the limit ran out.
        for (int i = 1; i <= limit; ++i) {
            step();
            if (done()) return i;
        }
        return -1;
    }
};

TEST_F(DirectorTest, FrameRunsActionsUpdatesTimersThenSceneChangeThenDrawThenDrain) {
    LoggingScene *first = makeScene("A");
    director()->runWithScene(first);
    step();
    RecordingRenderer renderer(&events_);
    director()->setRenderer(&renderer);
    NodeWithUpdate *node = NodeWithUpdate::create(&events_);
    first->addChild(node);
    node->scheduleUpdate();
    // An interval of 0 makes the timer fire in every frame.
    node->schedule([this](float) { events_.push_back("timer"); }, 0.0f, "timer");
    bool drained = false;
    node->runAction(CallFunc::create([&] {
        events_.push_back("action");
        (new Probe(&drained))->autorelease();
        director()->replaceScene(makeScene("B"));
        // The change waits for step 2 of this frame.
        EXPECT_EQ(director()->getRunningScene(), first);
    }));
    // Drops what was logged while A entered, so the list holds a single frame.
    events_.clear();
    step();
    EXPECT_TRUE(drained);
    EXPECT_EQ(events_, (Events{"action", "update", "timer", "A.exit", "B.enter", "B.finish", "draw B"}));
    // The renderer is a local and is gone before the fixture's destructor resets the engine, so
    // the director has to let go of it here.
    director()->setRenderer(nullptr);
}

TEST_F(DirectorTest, StoppedAnimationRunsNothing) {
    Scene *scene = runScene();
    int steps = 0;
    int timer_runs = 0;
    scene->runAction(TickAction::create([&] { ++steps; }));
    scene->schedule([&](float) { ++timer_runs; }, 0.0f, "t");
    // Queued before the stop, to show that a pending scene change stands still as well.
    director()->replaceScene(makeScene("next"));
    bool drained = false;
    (new Probe(&drained))->autorelease();
    const unsigned int frames = director()->getTotalFrames();

    director()->stopAnimation();
    step(10);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(timer_runs, 0);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_FALSE(drained);
    EXPECT_EQ(director()->getTotalFrames(), frames);

    director()->startAnimation();
    step();
    // The ten stopped frames are not made up. The old scene's action and timer run once more,
    // because they come before the scene change in the same frame.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(timer_runs, 1);
    EXPECT_TRUE(drained);
    EXPECT_EQ(director()->getTotalFrames(), frames + 1);
}

TEST_F(DirectorTest, FirstSceneEntersAtTheFirstFrame) {
    LoggingScene *scene = makeScene("A");
    director()->runWithScene(scene);
    // runWithScene only queues the scene; the frame below makes it the running one.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    step();
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(events_, (Events{"A.enter", "A.finish"}));
}

TEST_F(DirectorTest, ReplacedSceneLeavesCleanedUpAndIsReleased) {
    LoggingScene *old_scene = makeScene("A");
    director()->runWithScene(old_scene);
    step();
    bool destroyed = false;
    Probe *probe = new Probe(&destroyed);
    old_scene->setUserObject(probe);
    // Leaves the probe to the scene, so destroyed tells that the scene itself was destroyed and
    // not merely taken off the stage.
    probe->release();
    TickAction *action = TickAction::create(nullptr);
    action->retain();
    old_scene->runAction(action);
    director()->replaceScene(makeScene("B"));
    step();
    EXPECT_EQ(events_, (Events{"A.enter", "A.finish", "A.exit", "B.enter", "B.finish"}));
    EXPECT_TRUE(destroyed);
    // Only the test's reference is left: the cleanup made the action manager give up its own.
    EXPECT_EQ(action->getReferenceCount(), 1u);
    action->release();
}

TEST_F(DirectorTest, FadeEntersTheNewSceneAtOnceAndLeavesTheOldOneAfterItsOwnReleaseFires) {
    LoggingScene *old_scene = makeScene("A");
    director()->runWithScene(old_scene);
    step();
    events_.clear();
    old_scene->retain();  // to look at it after the fade
    LoggingScene *new_scene = makeScene("B");
    old_scene->addChild(Node::create());
    int request_frame = 0;
    old_scene->runAction(CallFunc::create([&] {
        request_frame = frame();
        director()->replaceScene(TransitionFade::create(1.4f, new_scene));
        // The screen's own release: after the fade's length, its children go.
        old_scene->runAction(delayThenCall(1.4f, [&] {
            old_scene->removeAllChildrenWithCleanup(true);
            events_.push_back("A.release");
        }));
    }));
    step();
    // The delays below count from the frame of the request, so the test stops here if the callback
    // did not run in this one.
    ASSERT_EQ(request_frame, frame());
    EXPECT_EQ(events_, Events{"B.enter"});
    EXPECT_TRUE(director()->isInTransition());
    // During the fade the new scene already counts as the running one, while the old one goes on
    // running its actions, which its own release depends on.
    EXPECT_EQ(director()->getRunningScene(), new_scene);
    EXPECT_TRUE(old_scene->isRunning());

    // 83 frames are about 1.383 s, one frame short of 1.4 s. The 84th ends both the delay and the
    // fade.
    step(83);
    EXPECT_EQ(events_, Events{"B.enter"});
    EXPECT_TRUE(director()->isInTransition());
    step();
    // 84 frames = 1.4 s: the old scene's own release steps first, the fade ends after.
    EXPECT_EQ(events_, (Events{"B.enter", "A.release", "A.exit", "B.finish"}));
    EXPECT_EQ(old_scene->getChildrenCount(), 0u);
    // The reference left is the one taken at the start, so neither the director nor the fade still
    // holds the scene.
    EXPECT_EQ(old_scene->getReferenceCount(), 1u);
    old_scene->release();
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), new_scene);
    EXPECT_EQ(director()->getDrawnScene(), new_scene);
}

TEST_F(DirectorTest, FadeCoverRisesToOpaqueAtHalfTimeAndClearsAtTheEnd) {
    runScene();
    TransitionFade *fade = TransitionFade::create(1.0f, Scene::create(), Color3B(255, 255, 255));
    // The cover is read after the fade has ended, when the director no longer keeps it alive.
    fade->retain();
    director()->replaceScene(fade);
    // The frame that starts the fade adds no time to it, so the cover is still clear.
    step();
    EXPECT_EQ(fade->getCoverOpacity(), 0);
    EXPECT_EQ(fade->getFadeColor(), Color3B(255, 255, 255));
    step(15);
    // 15 frames are 0.25 s, half of the rise that takes 0.5 s: 255 * 0.5 = 127.5, rounded up to
    // 128.
    EXPECT_EQ(fade->getCoverOpacity(), 128);
    step(15);
    EXPECT_EQ(fade->getCoverOpacity(), 255);
    step(30);
    EXPECT_EQ(fade->getCoverOpacity(), 0);
    EXPECT_FALSE(director()->isInTransition());
    fade->release();
}

TEST_F(DirectorTest, SceneChangeRequestedDuringAFadeWaitsForItsEnd) {
    runScene();
    director()->replaceScene(TransitionFade::create(0.5f, makeScene("B")));
    step();
    director()->replaceScene(makeScene("C"));
    // 0.5 s is 30 frames, not counting the one that started the fade. The same frame that ends it
    // also brings in C, as the events show.
    EXPECT_EQ(stepUntil([&] { return !director()->isInTransition(); }, 100), 30);
    EXPECT_EQ(events_, (Events{"B.enter", "B.finish", "B.exit", "C.enter", "C.finish"}));
}

TEST_F(DirectorTest, PushedUnderSceneStandsStillAndEntersAgainWhenPopped) {
    LoggingScene *base = makeScene("A");
    director()->runWithScene(base);
    step();
    int base_steps = 0;
    int base_timer_runs = 0;
    base->runAction(TickAction::create([&] { ++base_steps; }));
    base->schedule([&](float) { ++base_timer_runs; }, 0.0f, "t");
    step();
    director()->pushScene(makeScene("B"));
    step();
    EXPECT_FALSE(base->isRunning());
    // Read after the frame of the push, since the scene's action still steps in that frame before
    // B takes over.
    const int steps_when_covered = base_steps;
    const int runs_when_covered = base_timer_runs;
    // A 0 s call installed while covered waits for the scene to come back.
    int result_frame = 0;
    base->runAction(delayThenCall(0.0f, [&] { result_frame = frame(); }));
    step(10);
    EXPECT_EQ(base_steps, steps_when_covered);
    EXPECT_EQ(base_timer_runs, runs_when_covered);
    EXPECT_EQ(result_frame, 0);

    director()->popScene();
    const int pop_frame = step();
    EXPECT_EQ(director()->getRunningScene(), base);
    // Actions step before the scene change, so in the frame of the pop the scene was still covered
    // and its call could not run yet.
    EXPECT_EQ(result_frame, 0);
    step();
    EXPECT_EQ(result_frame, pop_frame + 1);
    EXPECT_EQ(base_steps, steps_when_covered + 1);
    EXPECT_EQ(events_, (Events{"A.enter", "A.finish", "A.exit", "B.enter", "B.finish", "B.exit", "A.enter",
                               "A.finish"}));
}

TEST_F(DirectorTest, PopRunsAfterTheCallbackThatAskedForIt) {
    LoggingScene *base = makeScene("A");
    director()->runWithScene(base);
    step();
    LoggingScene *game = makeScene("B");
    director()->pushScene(game);
    step();
    Scene *running_during_callback = nullptr;
    game->runAction(CallFunc::create([&] {
        // Only asks for the pop. The game scene stays the running one until the callback has
        // returned and the frame reaches its scene change.
        director()->popScene();
        running_during_callback = director()->getRunningScene();
    }));
    step();
    EXPECT_EQ(running_during_callback, game);
    EXPECT_EQ(director()->getRunningScene(), base);
}

TEST_F(DirectorTest, RootSceneIsNeverPoppedAndPopToRootUnwindsTheStack) {
    LoggingScene *root = makeScene("A");
    director()->runWithScene(root);
    step();
    // With one scene on the stack there is nothing to go back to, so the request is logged and
    // dropped.
    director()->popScene();
    step();
    EXPECT_EQ(director()->getRunningScene(), root);
    EXPECT_TRUE(Log::contains("popScene on the root scene ignored"));

    director()->pushScene(makeScene("B"));
    step();
    director()->pushScene(makeScene("C"));
    step();
    events_.clear();
    director()->popToRootScene();
    step();
    EXPECT_EQ(director()->getRunningScene(), root);
    // B is dropped without an event of its own: it had left the stage when C covered it, and it
    // does not enter again on the way down.
    EXPECT_EQ(events_, (Events{"C.exit", "A.enter", "A.finish"}));
}

TEST_F(DirectorTest, ResetAllTakesScenesOffTheStageAndNodesOutliveTheDirector) {
    LoggingScene *scene = makeScene("A");
    director()->runWithScene(scene);
    step();
    Node *kept = Node::create();
    kept->retain();
    scene->addChild(kept);
    // Gives the node a timer, so that its teardown has something registered with the engine.
    kept->schedule([](float) {}, 0.0f, "t");
    director()->setOpenGLView(GLView::create("pet"));

    engine::resetAll();
    EXPECT_EQ(Director::peekInstance(), nullptr);
    EXPECT_FALSE(kept->isRunning());
    EXPECT_TRUE(Log::entries().empty());
    kept->release();
    // The last node's teardown must not make a new director.
    EXPECT_EQ(Director::peekInstance(), nullptr);
    // getInstance makes a new director here, and it starts with no view and no scene.
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

}  // namespace

namespace {

// A scene whose exit asks for the director, as the game's views do while the engine goes down.
class DirectorAskingScene : public engine::Scene {
public:
    static DirectorAskingScene *create(std::vector<engine::Director *> *seen) {
        auto *scene = new DirectorAskingScene();
        scene->init();
        scene->seen_ = seen;
        scene->autorelease();
        return scene;
    }
    void onExit() override {
        engine::Scene::onExit();
        // Uses getInstance, which would make a new director if the old one were no longer
        // registered at this point; peekInstance would hide that.
        seen_->push_back(engine::Director::getInstance());
    }

private:
    std::vector<engine::Director *> *seen_ = nullptr;
};

TEST_F(DirectorTest, DestroyingTheDirectorShowsItToTheScenesItPurgesAndMakesNoNewOne) {
    std::vector<engine::Director *> seen;
    engine::Director *running = director();
    running->runWithScene(DirectorAskingScene::create(&seen));
    step();
    engine::Director::destroyInstance();
    // One entry, the director being destroyed, so its scene left while it was still registered.
    // running is compared as an address only, because the object is gone.
    EXPECT_EQ(seen, std::vector<engine::Director *>{running});
    EXPECT_EQ(engine::Director::peekInstance(), nullptr);
}

}  // namespace
