// The play frame on the shipped data set: the room with the pet, its monsters, the care tools and the
// goods, (a) idle, (b) with the comb dragged round the pet's middle, where it finds nothing to do, and
// (c) with the comb dragged round the fur knots on the pet's head, hitting them (sounds, animations
// and state switches come with the hits). Besides the mean, each reports its busiest frame and the
// heap allocations per frame; the drags also report the first touch-down of the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Implementary/GameObject/Prop/GameLivelyProp.h"
#include "support/AllocationCounter.h"
#include "support/SamplePlayStage.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSettlingFrames = 60;

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Runs `frame` once per iteration, timing each; the counters carry the busiest and the allocations.
template <typename Frame>
void MeasureFrames(benchmark::State &state, Frame frame) {
    double busiest = 0.0;
    unsigned long long allocations = 0;
    for (auto _ : state) {
        const unsigned long long before = allocation_counter::Count();
        const Clock::time_point start = Clock::now();
        frame();
        busiest = std::max(busiest, Microseconds(Clock::now() - start));
        allocations += allocation_counter::Count() - before;
    }
    state.counters["busiest_us"] = busiest;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / state.iterations();
}

void BM_PlayFrameIdle(benchmark::State &state) {
    SamplePlayStage stage;
    if (!stage.Build()) {
        state.SkipWithError(stage.failure().c_str());
        return;
    }
    stage.harness().step(kSettlingFrames);
    MeasureFrames(state, [&stage] { stage.harness().step(); });
}

// The comb picked up, then dragged round a point given by `middle`.
template <typename Middle>
void DragComb(benchmark::State &state, Middle middle) {
    SamplePlayStage stage;
    if (!stage.Build()) {
        state.SkipWithError(stage.failure().c_str());
        return;
    }
    // The first touch-down of the run, on its own.
    GameLivelyProp *comb = stage.tool(kPropComb);
    const engine::Vec2 grip = SamplePlayStage::Grip(comb);
    const Clock::time_point start = Clock::now();
    stage.harness().touchDown(grip, 1);
    const double first_touch_down = Microseconds(Clock::now() - start);
    stage.harness().touchCancel(grip, 1);
    stage.harness().step();

    stage.PickUp(comb);
    int frame = 0;
    for (; frame < kSettlingFrames; ++frame) stage.MoveRound(middle(stage), frame);
    MeasureFrames(state, [&stage, &frame, &middle] { stage.MoveRound(middle(stage), frame++); });
    state.counters["first_touch_down_us"] = first_touch_down;
    stage.PutDown();
}

void BM_PlayFrameToolRoundThePet(benchmark::State &state) {
    DragComb(state, [](const SamplePlayStage &stage) { return stage.PetMiddle(); });
}

void BM_PlayFrameToolHittingKnots(benchmark::State &state) {
    DragComb(state, [](const SamplePlayStage &stage) { return stage.KnotsMiddle(); });
}

}  // namespace

BENCHMARK(BM_PlayFrameIdle)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayFrameToolRoundThePet)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayFrameToolHittingKnots)->Unit(benchmark::kMicrosecond)->Iterations(600);

BENCHMARK_MAIN();
