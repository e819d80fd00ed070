#include "bench/AllocationCounter.hpp"
#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/Screens.hpp"
#include "map/DataLoader.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace glimmerix;

namespace {

constexpr int MAP_FRAMES_LIMIT = 600;
constexpr float DRAG_X = 240;
constexpr float DRAG_Y = 400;
constexpr float DRAG_STEP = 6;
constexpr uint64_t DRAG_TURN = 120;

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

// A frame of the map while the player drags it: the camera, the marker's bob
// and the 720 buttons' behaviours, with the popup closed.
void BM_MapDragFrame(benchmark::State& state)
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    // Level 1 won already, so no popup opens by itself.
    eng::SettingsStore::Current().SetInt(StoredKeys::LEVEL_COMPLETE, 1);
    eng::HeadlessRunner runner;
    RegisterScreens(runner.GetEngine().Screens());
    runner.GetEngine().Screens().Load(ButtonActionController::MAP_SCENE);
    runner.StepUntil([] { return DataLoader::Data && !IsShown(DataLoader::Data->LoadingParent); }, MAP_FRAMES_LIMIT);
    eng::InputFrame held;
    held.pointerHeld = true;
    held.pointerPosition = {DRAG_X, DRAG_Y};
    eng::InputFrame press = held;
    press.pointerDown = true;
    // Input goes straight to the engine: the runner's script queue allocates as it grows.
    eng::Engine& engine = runner.GetEngine();
    engine.RunFrame(runner.FrameTime(), press);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // Down the map and back up, a few units a frame.
        held.pointerPosition.y += engine.Clock().frameCount % DRAG_TURN < DRAG_TURN / 2 ? DRAG_STEP : -DRAG_STEP;
        engine.RunFrame(runner.FrameTime(), held);
    }
    bench::ReportAllocationsPerIteration(state, before);
    eng::SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_MapDragFrame)->Unit(benchmark::kMicrosecond);

} // namespace
