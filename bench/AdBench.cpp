#include "bench/AllocationCounter.hpp"
#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/AdPreview.hpp"
#include "layouts/Screens.hpp"
#include "layouts/SharedObjects.hpp"

#include <benchmark/benchmark.h>

using namespace glimmerix;

namespace {

constexpr double OPEN_SECONDS = 3;
// Well inside the video's five seconds, so every measured frame counts down.
constexpr double INTO_VIDEO_SECONDS = 0.5;
constexpr int64_t VIDEO_FRAMES = 200;

// A quiet frame of the play screen on the house network, its banner up (and,
// with the argument 1, the rewarded video's card counting down over it):
// what the advertising adds to a frame, and whether it allocates.
void BM_PlayFrameOnTheHouseNetwork(benchmark::State& state)
{
    const bool video = state.range(0) == 1;
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    ChooseAds({HouseAds(), true});
    eng::HeadlessRunner runner;
    RegisterScreens(runner.GetEngine().Screens());
    runner.GetEngine().Screens().Load(ChooseMapLevel(4));
    runner.StepSeconds(OPEN_SECONDS);
    if (video) {
        AdPreview::Begin(AdPreview::Kind::Video);
        runner.Step();
        runner.Step(static_cast<int>(INTO_VIDEO_SECONDS / runner.FrameTime()));
    }
    eng::Engine& engine = runner.GetEngine();
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(runner.FrameTime(), {});
    }
    bench::ReportAllocationsPerIteration(state, before);
    eng::Resources::SetOverrideDir({});
    eng::SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_PlayFrameOnTheHouseNetwork)->Arg(0)->Arg(1)->Iterations(VIDEO_FRAMES)->Unit(benchmark::kMicrosecond);

} // namespace
