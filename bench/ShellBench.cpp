#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/Screens.hpp"
#include "progress/DataLoader.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The frame in which the map builds its 720 level buttons (and hides its
// loading overlay), after the progress has been read.
void BM_MapButtonFrame(benchmark::State& state)
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    eng::HeadlessRunner runner;
    RegisterScreens(runner.GetEngine().Screens());
    const int waitFrames = static_cast<int>(std::ceil(DataLoader::LOADING_PAUSE / runner.FrameTime()));
    for (auto _ : state) {
        state.PauseTiming();
        runner.GetEngine().Screens().Load(ButtonActionController::MAP_SCENE);
        runner.Step();
        // The progress is read one pause in; the buttons come one pause later.
        runner.Step(2 * waitFrames - 1);
        const bool waiting = IsShown(DataLoader::Data->LoadingParent);
        state.ResumeTiming();
        runner.Step();
        state.PauseTiming();
        if (!waiting || IsShown(DataLoader::Data->LoadingParent)) {
            state.SkipWithError("the buttons were not built in the measured frame");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["buttons"] = static_cast<double>(DataLoader::LEVEL_COUNT);
    eng::SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_MapButtonFrame)->Unit(benchmark::kMillisecond);

} // namespace
