/*
 * Wraps a game in a session that judges the frame just played, then lets the monkey prepare the
 * next. The constructor sets up global state and opens a screen; BeforeFrame then runs until it
 * returns false, and Finish completes the result.
 */
#include "bot/MonkeySession.hpp"

#include "bot/PlayState.hpp"
#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/SettingsStore.hpp"
#include "layouts/Screens.hpp"

#include <algorithm>

namespace glimmerix {

MonkeySession::MonkeySession(eng::Engine& played, eng::Hand& hand, const MonkeyOptions& chosen)
    : options(chosen), engine(played), start(std::chrono::steady_clock::now()), monkey(hand, chosen.seed),
      state(PlayState::NO_GAME)
{
    result.seed = options.seed;
    // Settings, random seed and link opener are in place before Open, so the first screen loads
    // with them.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    eng::Random::Seed(options.seed);
    eng::Application::SetLinkOpener([this](std::string_view) {
        ++result.links;
        return true;
    });
    Open();
}

MonkeySession::~MonkeySession()
{
    // The opener captured this session, so it must not outlive it.
    eng::Application::SetLinkOpener(nullptr);
}

void MonkeySession::Open()
{
    eng::ScreenManager& screens = engine.Screens();
    // A chosen level wins over the classic option.
    if (options.level) {
        screens.Load(ChooseMapLevel(*options.level));
    } else {
        screens.Load(options.classic ? ChooseClassic() : FirstScreen());
    }
}

void MonkeySession::CountState()
{
    const int32_t now = PlayState::GameState();
    // Counts changes, not frames: PLAYING, PLAYING, PAUSE, PLAYING adds two to PLAYING and one to
    // PAUSE.
    if (now != state && now >= 0 && now < static_cast<int32_t>(result.states.size())) {
        ++result.states[static_cast<size_t>(now)];
    }
    state = now;
}

bool MonkeySession::FrameKept()
{
    ++result.frames;
    CountState();
    const std::string& screen = engine.Screens().CurrentName();
    if (std::find(result.screens.begin(), result.screens.end(), screen) == result.screens.end()) {
        result.screens.push_back(screen);
    }
    // The invariants come first, so a frame that also stalls is reported as a violation alone.
    if (options.checkInvariants && !checker.Check()) {
        result.violation = checker.FirstViolation();
        return false;
    }
    if (!stalls.Check()) {
        result.stall = stalls.Finding();
        return false;
    }
    if (eng::Application::QuitRequested()) {
        // Cleared before reopening, or the same request would count as another relaunch on the
        // next frame.
        eng::Application::ResetQuit();
        ++result.relaunches;
        Open();
    }
    return true;
}

bool MonkeySession::BeforeFrame()
{
    // The first call has no frame to judge. The last frame is judged by the call that then ends
    // the session.
    if (framePlayed && !FrameKept()) {
        return false;
    }
    // Without the clamp a negative frame count would turn into a huge unsigned limit.
    if (result.frames >= static_cast<uint64_t>(std::max(options.frames, 0))) {
        return false;
    }
    monkey.Think();
    framePlayed = true;
    return true;
}

MonkeyResult MonkeySession::Finish()
{
    result.actions = monkey.Done();
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    result.wallMs = wall.count();
    return result;
}

} // namespace glimmerix
