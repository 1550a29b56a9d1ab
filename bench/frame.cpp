// One busy frame: 1,000 nodes each running a sequence of interval actions, plus 100 timers.
// The game's per-frame budget must stay far below 1 ms here.
#include <benchmark/benchmark.h>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace {

// Times whole director frames on a scene loaded with repeating actions and timers. Setup runs
// outside the measured loop, and the engine is reset before and after so that runs do not share
// state.
void BM_BusyFrame(benchmark::State &state) {
    engine::resetAll();
    engine::Director *director = engine::Director::getInstance();
    engine::Scene *scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60.0f);
    for (int i = 0; i < 1000; ++i) {
        engine::Node *node = engine::Node::create();
        scene->addChild(node);
        // One cycle lasts 0.5 + 0.3 + 0.2 + 0.5 = 1.5 seconds, or about 90 frames. The two moves
        // cancel out, so nodes do not drift however long it runs.
        auto *cycle = engine::Sequence::create({engine::MoveBy::create(0.5f, engine::Vec2(10, 0)),
                                                engine::ScaleTo::create(0.3f, 1.2f),
                                                engine::FadeTo::create(0.2f, 128),
                                                engine::MoveBy::create(0.5f, engine::Vec2(-10, 0))});
        node->runAction(engine::RepeatForever::create(cycle));
    }
    long ticks = 0;
    for (int i = 0; i < 100; ++i) {
        scene->schedule([&ticks](float) { ++ticks; }, 0.0f, "timer" + std::to_string(i));
    }
    // An unmeasured frame takes the first step of the new actions and timers.
    director->mainLoop(1.0f / 60.0f);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(ticks);
    state.SetLabel("time per frame");
    engine::resetAll();
}

}  // namespace

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
