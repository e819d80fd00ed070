#include "rules/Timer.hpp"

#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"

#include <cstdio>

namespace {

void SetShown(eng::SceneObject* object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

int32_t State()
{
    return GameController::action ? GameController::action->GameState : Timer::PLAYING;
}

void SetState(int32_t state)
{
    if (GameController::action) {
        GameController::action->GameState = state;
    }
}

bool ClockHeld()
{
    return State() != Timer::PLAYING || (EffectSpawner::effect && EffectSpawner::effect->isInfoShowing);
}

} // namespace

void Timer::Awake()
{
    timer = this;
}

void Timer::Start()
{
    _time = static_cast<float>(GameTime);
}

void Timer::OnDestroy()
{
    if (timer == this) {
        timer = nullptr;
    }
}

std::string Timer::ClockText(int32_t seconds)
{
    const int32_t minutes = seconds / SECONDS_PER_MINUTE;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds - SECONDS_PER_MINUTE * minutes);
    return text;
}

void Timer::TimeTick(bool /*b*/)
{
    // The flag switches the clock's per-frame companion, which has no work yet.
    TimerRoutine = StartRoutine(Countdown());
}

eng::Routine Timer::Countdown()
{
    for (;;) {
        if (!ClockHeld()) {
            --GameTime;
        }
        if (GameTime < 0) {
            // Time is up: the clock stops and hides.
            if (timerText) {
                timerText->enabled = false;
            }
            GameTime = 0;
            co_return;
        }
        timebarprocess(static_cast<float>(GameTime));
        if (timerText) {
            timerText->text = CLOCK_PREFIX + ClockText(GameTime);
            timerText->enabled = true;
        }
        co_await eng::WaitSeconds(TICK_SECONDS);
    }
}

void Timer::timebarprocess(float time)
{
    if (Timebar && _time > 0) {
        Timebar->SetFillAmount(time / _time);
    }
}

void Timer::Pause()
{
    if (State() != PLAYING) {
        return;
    }
    SetState(PAUSE);
    SetShown(NoSelect, true);
    SetShown(PauseUI, true);
    eng::Time::SetScale(0);
}

void Timer::Resume()
{
    if (State() != PAUSE) {
        return;
    }
    eng::Time::SetScale(1);
    SetShown(NoSelect, false);
    SetShown(PauseUI, false);
    SetState(PLAYING);
}

void Timer::SetCanvasOrders(int order)
{
    for (eng::Component* part : {static_cast<eng::Component*>(timerText), static_cast<eng::Component*>(Timebar)}) {
        if (eng::Canvas* canvas = part ? eng::Canvas::Of(part->Object()) : nullptr) {
            canvas->sortingOrder = order;
        }
    }
}

void Timer::CanvasUp()
{
    SetCanvasOrders(RAISED_CANVAS_ORDER);
}

void Timer::ResetCanvas()
{
    // The engine applies a new sorting order at once; no off-and-on needed.
    SetCanvasOrders(CANVAS_ORDER);
}
