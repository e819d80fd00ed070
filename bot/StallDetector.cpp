/*
 * Turns several signs of a stuck session into one finding. Check runs once per frame and tests for
 * a second outcome, stopped time, a missing end panel and refused input, in that order. The
 * finding text is itself the stopped flag: once Report fills it, later checks return false at once
 * and the first cause is kept.
 */
#include "bot/StallDetector.hpp"

#include "bot/PlayState.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

namespace {

bool Shown(const eng::SceneObject* object)
{
    return object && object->ActiveInHierarchy();
}

bool Decided(int32_t state)
{
    return state == Timer::WIN || state == Timer::LOST;
}

} // namespace

bool StallDetector::Watch::Hold(bool holds)
{
    if (!holds) {
        seconds = 0;
        return false;
    }
    // Zero seconds marks a condition that has just begun, so its first frame is saved here. A
    // single frame without the condition starts the ten seconds over.
    if (seconds == 0) {
        since = eng::Time::FrameCount();
    }
    seconds += eng::Time::UnscaledDeltaTime();
    return seconds >= STALL_SECONDS;
}

bool StallDetector::HasPressableButton(const eng::SceneObject* panel)
{
    // A hidden object ends the search of its whole branch, and a null panel counts as hidden.
    if (!Shown(panel)) {
        return false;
    }
    if (const eng::Button* button = panel->GetComponent<eng::Button>(); button && ScreenButtons::Pressable(*button)) {
        return true;
    }
    for (const eng::SceneObject* child : panel->Children()) {
        if (HasPressableButton(child)) {
            return true;
        }
    }
    return false;
}

// Resume and "Got it" bring the time back only from the paused state.
bool StallDetector::WayOutShown()
{
    // In any state but PAUSE the answer is false, even if one of these panels is showing.
    const Timer* timer = Timer::timer;
    return timer && PlayState::GameState() == Timer::PAUSE
           && (HasPressableButton(timer->PauseUI) || HasPressableButton(timer->StarInstruction));
}

bool StallDetector::EndPanelShown()
{
    const Timer* timer = Timer::timer;
    return timer && (Shown(timer->WinUI) || Shown(timer->LoseUI));
}

void StallDetector::Report(const char* what, uint64_t since)
{
    finding = std::string(what) + " from frame " + std::to_string(since) + " to frame "
              + std::to_string(eng::Time::FrameCount()) + " (state " + std::to_string(PlayState::GameState())
              + ", screen " + eng::Engine::Current().Screens().CurrentName() + ")";
    eng::Log::Warn(LOG_PREFIX + finding);
}

void StallDetector::CheckOutcome()
{
    GameController* screen = GameController::action;
    const int32_t state = PlayState::GameState();
    if (!screen || !Decided(state)) {
        return;
    }
    // The first outcome seen on a screen is remembered, even if the state later leaves it. A win
    // followed by a loss on the same screen is therefore reported, while a new screen starts a new
    // record.
    if (decidedScreen.Get() != screen) {
        decidedScreen = screen;
        decided = state;
    } else if (state != decided) {
        Report(TWO_OUTCOMES, eng::Time::FrameCount());
    }
}

bool StallDetector::Check()
{
    if (Stalled()) {
        return false;
    }
    CheckOutcome();
    if (!Stalled() && frozen.Hold(eng::Time::Scale() <= 0 && !WayOutShown())) {
        Report(FROZEN, frozen.since);
    }
    if (!Stalled() && endless.Hold(PlayState::ScreenUp() && Decided(PlayState::GameState()) && !EndPanelShown())) {
        Report(NO_END_PANEL, endless.since);
    }
    // The watch is called before the Stalled() test because it relies on seeing every frame.
    if (refused.Check() && !Stalled()) {
        Report(INPUT_REFUSED, refused.Since());
    }
    return !Stalled();
}

} // namespace glimmerix
