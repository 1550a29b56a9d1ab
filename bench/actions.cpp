// One frame of N MoveBy actions on N nodes against a flat array of N tweens doing the same
// interpolation on the same nodes: the ratio is what the action machinery costs per item.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no action finishes while it is measured.
constexpr float kDuration = 1.0e6f;

engine::Scene *FreshScene() {
    engine::resetAll();
    engine::Scene *scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->mainLoop(kFrame);
    return scene;
}

void BM_MoveByActions(benchmark::State &state) {
    engine::Scene *scene = FreshScene();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Node *node = engine::Node::create();
        scene->addChild(node);
        node->runAction(engine::MoveBy::create(kDuration, engine::Vec2(100, 50)));
    }
    engine::ActionManager *actions = engine::Director::getInstance()->getActionManager();
    for (auto _ : state) actions->update(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::resetAll();
}

// The same sums MoveBy does, kept flat: a position that follows moves made from outside.
struct Tween {
    engine::Node *target;
    engine::Vec2 start;
    engine::Vec2 previous;
    engine::Vec2 delta;
    double elapsed;
    float duration;
};

void BM_FlatTweens(benchmark::State &state) {
    engine::Scene *scene = FreshScene();
    std::vector<Tween> tweens;
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Node *node = engine::Node::create();
        scene->addChild(node);
        tweens.push_back(
            {node, node->getPosition(), node->getPosition(), engine::Vec2(100, 50), 0.0, kDuration});
    }
    for (auto _ : state) {
        for (Tween &tween : tweens) {
            tween.elapsed += kFrame;
            const float t =
                tween.elapsed >= tween.duration ? 1.0f : static_cast<float>(tween.elapsed / tween.duration);
            const engine::Vec2 current = tween.target->getPosition();
            tween.start += current - tween.previous;
            const engine::Vec2 position = tween.start + tween.delta * t;
            tween.target->setPosition(position);
            tween.previous = position;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::resetAll();
}

}  // namespace

BENCHMARK(BM_MoveByActions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlatTweens)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
