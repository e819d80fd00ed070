/*
 * Runs one monkey session from start to finish and turns its result into a report line or JSON.
 * Run prepares the process-wide settings, random seed and link opener, then loops over frames: the
 * monkey queues input, the runner steps, and the new state is counted and checked. The loop ends
 * at the frame limit, the first broken invariant or the first stall. Both report forms are built
 * from the same list of fields, so they carry the same values.
 */
#include "bot/MonkeyRunner.hpp"

#include "bot/PlayState.hpp"
#include "bot/ReportLine.hpp"
#include "bot/StallDetector.hpp"
#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/Screens.hpp"
#include "rules/Timer.hpp"

#include <algorithm>
#include <chrono>

namespace glimmerix {

void MonkeyRunner::Open(eng::HeadlessRunner& runner, const MonkeyOptions& options)
{
    eng::ScreenManager& screens = runner.GetEngine().Screens();
    // A chosen level takes precedence over classic. The same choice is made again after each quit,
    // so a relaunch returns to the session's starting point.
    if (options.level) {
        screens.Load(ChooseMapLevel(*options.level));
    } else {
        screens.Load(options.classic ? ChooseClassic() : FirstScreen());
    }
}

// Counts changes into a state, not frames spent in it: coming from elsewhere, the sequence 1, 1,
// 3, 1 adds two to index 1 and one to index 3. A value outside the array is not counted but is
// still remembered, so returning from it counts as a new entry.
void MonkeyRunner::CountState(MonkeyResult& result, int32_t& last)
{
    const int32_t state = PlayState::GameState();
    if (state != last && state >= 0 && state < static_cast<int32_t>(result.states.size())) {
        ++result.states[static_cast<size_t>(state)];
    }
    last = state;
}

MonkeyResult MonkeyRunner::Run(const MonkeyOptions& options)
{
    MonkeyResult result;
    result.seed = options.seed;
    const auto start = std::chrono::steady_clock::now();
    // Settings, seed and link opener are in place before the runner is built and the first screen
    // loads, so start-up already uses them.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    eng::Random::Seed(options.seed);
    // The opener holds a reference to the local result, so it has to be taken out again before Run
    // returns.
    eng::Application::SetLinkOpener([&result](std::string_view) {
        ++result.links;
        return true;
    });
    {
        eng::HeadlessRunner runner;
        RegisterScreens(runner.GetEngine().Screens());
        Open(runner, options);
        Monkey monkey(runner, options.seed);
        InvariantChecker checker;
        StallDetector stalls;
        int32_t state = PlayState::NO_GAME;
        for (int frame = 0; frame < options.frames; ++frame) {
            // Think comes before Step so that the input it queues is there for this very frame;
            // the counts and checks below see the state after it.
            monkey.Think();
            runner.Step();
            ++result.frames;
            CountState(result, state);
            const std::string& screen = runner.GetEngine().Screens().CurrentName();
            if (std::find(result.screens.begin(), result.screens.end(), screen) == result.screens.end()) {
                result.screens.push_back(screen);
            }
            // Invariants come first: when one breaks, the stall detector is not asked about that
            // frame, and the result names the violation alone.
            if (options.checkInvariants && !checker.Check()) {
                result.violation = checker.FirstViolation();
                break;
            }
            if (!stalls.Check()) {
                result.stall = stalls.Finding();
                break;
            }
            if (eng::Application::QuitRequested()) {
                // The request is cleared before the game opens again, so one quit leads to one
                // relaunch. The monkey, checker and stall detector live on, with their counts and
                // random state.
                eng::Application::ResetQuit();
                ++result.relaunches;
                Open(runner, options);
            }
        }
        // Copied inside the block because the monkey ends with it. The runner is destroyed there
        // too, so wallMs includes its shutdown.
        result.actions = monkey.Done();
    }
    eng::Application::SetLinkOpener(nullptr);
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    result.wallMs = wall.count();
    return result;
}

namespace {

const char* Outcome(const MonkeyResult& result)
{
    if (!result.violation.empty()) {
        return "violation";
    }
    return result.stall.empty() ? "ok" : "stall";
}

ReportLine MonkeyLine(const MonkeyResult& result)
{
    std::string screens;
    for (const std::string& name : result.screens) {
        screens += (screens.empty() ? "" : ",") + name;
    }
    ReportLine line;
    // CountState used the raw game state as the index, so the Timer constants read the same slots
    // here and must stay within the four entries of states.
    line.Add("frames", static_cast<int64_t>(result.frames))
        .Add("seed", static_cast<int64_t>(result.seed))
        .Add("taps", result.actions.taps)
        .Add("drags", result.actions.drags)
        .Add("swaps", result.actions.swaps)
        .Add("backs", result.actions.backs)
        .Add("presses", result.actions.presses)
        .Add("long_waits", result.actions.longWaits)
        .Add("ads_closed", result.actions.adsClosed)
        .Add("relaunches", result.relaunches)
        .Add("links", result.links)
        .Add("played", result.states[Timer::PLAYING])
        .Add("paused", result.states[Timer::PAUSE])
        .Add("won", result.states[Timer::WIN])
        .Add("lost", result.states[Timer::LOST])
        .AddText("screens", screens)
        .AddText("result", Outcome(result));
    if (!result.violation.empty()) {
        line.AddText("violation", result.violation);
    }
    if (!result.stall.empty()) {
        line.AddText("stall", result.stall);
    }
    line.Add("wall_ms", result.wallMs, 1);
    return line;
}

} // namespace

std::string MonkeyRunner::Line(const MonkeyResult& result)
{
    return MonkeyLine(result).Text("monkey");
}

std::string MonkeyRunner::Json(const MonkeyResult& result)
{
    return MonkeyLine(result).Json("monkey");
}

} // namespace glimmerix
