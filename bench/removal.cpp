// Removal and scheduling at N = 1,000, 10,000 and 100,000: nodes running actions, nodes with
// per-frame updates, and keyed timers on one node. Each should grow linearly (or n log n) with N.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace {

// One frame at 60 frames a second; FreshScene passes it to the main loop.
constexpr float kFrame = 1.0f / 60.0f;

// Callers run this with timing paused. The reset comes first so that an iteration does not build
// on the engine state of the one before, and one main loop pass follows runWithScene so that the
// first frame's work is over before anything is measured.
engine::Scene *FreshScene() {
    engine::resetAll();
    engine::Scene *scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->mainLoop(kFrame);
    return scene;
}

// N children of a layer, each made ready by `prepare`; the parent holds them.
template <typename Prepare>
engine::Node *Populate(engine::Scene *scene, int64_t count, Prepare prepare) {
    // The layer joins the scene before it is filled, so each child is attached under the scene by
    // the time `prepare` sees it.
    engine::Node *layer = engine::Node::create();
    scene->addChild(layer);
    for (int64_t i = 0; i < count; ++i) {
        engine::Node *node = engine::Node::create();
        layer->addChild(node);
        prepare(node);
    }
    return layer;
}

// The move lasts 100 seconds and no frame is run after Populate, so every action is still
// unfinished when its node is removed.
void RunAction(engine::Node *node) {
    node->runAction(engine::MoveBy::create(100.0f, engine::Vec2(10, 0)));
}

void ScheduleUpdate(engine::Node *node) {
    node->scheduleUpdate();
}

// Each node taken off its parent in the order it came, as a room's pieces go one by one.
template <typename Prepare>
void RemoveOneByOne(benchmark::State &state, Prepare prepare) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene *scene = FreshScene();
        engine::Node *layer = Populate(scene, state.range(0), prepare);
        // A copy of the child list, because each removeFromParent changes the layer's own list and
        // would upset a loop over it. The copy holds plain pointers; each node is visited once,
        // before its own removal.
        const std::vector<engine::Node *> nodes = layer->getChildren();
        state.ResumeTiming();
        for (engine::Node *node : nodes) node->removeFromParent();
        state.PauseTiming();
        engine::resetAll();
        // Timing must be running again when the body ends, since the next pass starts by pausing
        // it.
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// The whole layer cleared at once, as a scene change clears a room.
template <typename Prepare>
void RemoveAll(benchmark::State &state, Prepare prepare) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene *scene = FreshScene();
        engine::Node *layer = Populate(scene, state.range(0), prepare);
        state.ResumeTiming();
        // The timed span is this single call, against N calls in RemoveOneByOne.
        layer->removeAllChildren();
        state.PauseTiming();
        engine::resetAll();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_RemoveNodesWithActions(benchmark::State &state) {
    RemoveOneByOne(state, RunAction);
}
void BM_RemoveAllNodesWithActions(benchmark::State &state) {
    RemoveAll(state, RunAction);
}
void BM_RemoveNodesWithUpdates(benchmark::State &state) {
    RemoveOneByOne(state, ScheduleUpdate);
}
void BM_RemoveAllNodesWithUpdates(benchmark::State &state) {
    RemoveAll(state, ScheduleUpdate);
}

// A count of 3 gives timer0, timer1 and timer2. The keys are all different, so no schedule call
// meets a key already in use, and they are built before the timed loops.
std::vector<std::string> Keys(int64_t count) {
    std::vector<std::string> keys;
    for (int64_t i = 0; i < count; ++i) keys.push_back("timer" + std::to_string(i));
    return keys;
}

void BM_ScheduleKeyedTimers(benchmark::State &state) {
    const std::vector<std::string> keys = Keys(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene *scene = FreshScene();
        engine::Node *node = engine::Node::create();
        scene->addChild(node);
        state.ResumeTiming();
        // The callback is empty and no frame follows, so the span measures scheduling and not the
        // firing of timers.
        for (const std::string &key : keys) node->schedule([](float) {}, 1.0f, key);
        state.PauseTiming();
        engine::resetAll();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_UnscheduleKeyedTimers(benchmark::State &state) {
    const std::vector<std::string> keys = Keys(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene *scene = FreshScene();
        engine::Node *node = engine::Node::create();
        scene->addChild(node);
        // Filling the node is set-up here, so it stays in the paused span; the keys are then
        // removed in the order they were added.
        for (const std::string &key : keys) node->schedule([](float) {}, 1.0f, key);
        state.ResumeTiming();
        for (const std::string &key : keys) node->unschedule(key);
        state.PauseTiming();
        engine::resetAll();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// A fixed single iteration stops the library from searching for a count of its own, which would
// repeat the costly untimed set-up of up to 100,000 nodes.
void Sizes(benchmark::internal::Benchmark *bench) {
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

BENCHMARK(BM_RemoveNodesWithActions)->Apply(Sizes);
BENCHMARK(BM_RemoveAllNodesWithActions)->Apply(Sizes);
BENCHMARK(BM_RemoveNodesWithUpdates)->Apply(Sizes);
BENCHMARK(BM_RemoveAllNodesWithUpdates)->Apply(Sizes);
BENCHMARK(BM_ScheduleKeyedTimers)->Apply(Sizes);
BENCHMARK(BM_UnscheduleKeyedTimers)->Apply(Sizes);

BENCHMARK_MAIN();
