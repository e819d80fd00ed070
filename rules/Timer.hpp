#pragma once

#include "engine/Behaviour.hpp"

#include <cstdint>
#include <string>

namespace eng {
class Image;
class SceneObject;
class Text;
}

// The level's course on the play screen: the clock, the play state and the
// touch blocker over the board.
class Timer : public eng::Behaviour {
public:
    enum GameState : int32_t {
        PLAYING = 0,
        PAUSE = 1,
        WIN = 2,
        LOST = 3,
    };

    static constexpr int32_t DEFAULT_TIME = 270;
    static constexpr double TICK_SECONDS = 1.0;
    static constexpr int SECONDS_PER_MINUTE = 60;
    // Drawn above the first-level popup while it shows, else in their place.
    static constexpr int RAISED_CANVAS_ORDER = 5;
    static constexpr int CANVAS_ORDER = 1;
    static constexpr const char* CLOCK_PREFIX = "Time : ";

    static inline Timer* timer = nullptr;

    int32_t GameTime = DEFAULT_TIME;
    eng::Text* timerText = nullptr;
    eng::Image* Timebar = nullptr;
    eng::SceneObject* NoSelect = nullptr;
    eng::SceneObject* PauseUI = nullptr;
    eng::SceneObject* Nomove = nullptr;
    // Full scale of the time bar: the clock when the screen starts.
    float _time = DEFAULT_TIME;
    eng::RoutineHandle TimerRoutine;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TimeTick(bool b);
    void timebarprocess(float time);
    void Pause();
    void Resume();
    void CanvasUp();
    void ResetCanvas();

    // "4:29", "0:05", "10:05".
    static std::string ClockText(int32_t seconds);

private:
    eng::Routine Countdown();
    void SetCanvasOrders(int order);
};
