#include "app/Product.hpp"
#include "art/ArtPictures.hpp"
#include "engine/Engine.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/sdl/SdlRunner.hpp"
#include "layouts/Screens.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/LoadWaiting.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <unistd.h>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

using namespace glimmerix;

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// In a real window (run under a display, e.g. xvfb-run): from making the
// window to the first frame on screen, plus the frame that opens the home
// screen; the loading screen's frames between them are not counted.
void BM_StartToHomeInWindow(benchmark::State& state)
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    Product::Install();
    const art::ArtPictures pictures;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        eng::WindowOptions options;
        options.frames = 1;
        eng::SdlRunner runner(options, pictures);
        if (!runner.Open()) {
            state.SkipWithError("no window could be opened");
            break;
        }
        const Clock::time_point opened = Clock::now();
        RegisterScreens(runner.GetEngine().Screens());
        runner.GetEngine().Screens().Load(FirstScreen());
        runner.Run();
        const Clock::duration firstFrame = Clock::now() - start;
        for (int frame = 1; frame < LoadWaiting::FILL_FRAMES; ++frame) {
            runner.Run();
        }
        const Clock::time_point homeStart = Clock::now();
        runner.Run();
        const Clock::duration homeFrame = Clock::now() - homeStart;
        if (runner.GetEngine().Screens().CurrentName() != ButtonActionController::HOME_SCENE) {
            state.SkipWithError("the home screen did not open after the loading frames");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(firstFrame + homeFrame).count());
        // Opening covers SDL, the window and renderer, every picture and the sound device.
        state.counters["window_open_ms"] = Milliseconds(opened - start);
        state.counters["first_frame_ms"] = Milliseconds(firstFrame);
        state.counters["home_frame_ms"] = Milliseconds(homeFrame);
    }
    eng::SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_StartToHomeInWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The executable itself, from exec to its first frame drawn and back out.
void BM_ProcessToFirstFrame(benchmark::State& state)
{
    const std::string dataDir = "--data-dir=/tmp/glimmerix-bench-" + std::to_string(::getpid());
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(GLIMMERIX_EXE), const_cast<char*>("--frames=1"),
            const_cast<char*>(dataDir.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, GLIMMERIX_EXE, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not draw its first frame");
            break;
        }
    }
}
BENCHMARK(BM_ProcessToFirstFrame)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
