// The play frame on the shipped data set: the room with the pet, its monsters, the care tools and the
// goods, (a) idle and (b) with the comb dragged round the pet hitting its fur knots. Besides the mean,
// each reports its busiest frame, the heap allocations per frame, and (b) the first touch-down of a run.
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

void BM_PlayFrameDraggedTool(benchmark::State &state) {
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
    for (; frame < kSettlingFrames; ++frame) stage.MoveOverPet(frame);
    MeasureFrames(state, [&stage, &frame] { stage.MoveOverPet(frame++); });
    state.counters["first_touch_down_us"] = first_touch_down;
    stage.PutDown();
}

}  // namespace

BENCHMARK(BM_PlayFrameIdle)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_PlayFrameDraggedTool)->Unit(benchmark::kMicrosecond)->Iterations(600);

BENCHMARK_MAIN();
