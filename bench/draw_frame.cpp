// One full picture of the busiest scene drawn by the software rasterizer at a phone-like 640 x 1136, as
// the window shows every frame: the room on the shipped data with the pet, its monsters, the care tools
// and the goods. The window must fit this well inside a frame on one core (the target is 8 ms).
#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "support/SamplePlayStage.h"

namespace {

void BM_DrawFullFrame(benchmark::State &state) {
    SamplePlayStage stage;
    if (!stage.Build()) {
        state.SkipWithError(stage.failure().c_str());
        return;
    }
    stage.harness().step(60);
    engine::SoftwareRenderer renderer(640, 1136);
    engine::Scene *scene = engine::Director::getInstance()->getDrawnScene();
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.getPixels());
    }
    state.counters["pixels"] = 640.0 * 1136.0;
}

}  // namespace

BENCHMARK(BM_DrawFullFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
