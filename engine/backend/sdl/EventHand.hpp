#pragma once

#include "engine/Hand.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/backend/sdl/WindowGeometry.hpp"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// Plays gestures the way the system delivers them: SDL's own mouse, finger
// and key events pushed into SDL's event queue, in window coordinates,
// timed by the wall clock with a person's timing and a seeded jitter — a
// press, six to eight motion steps about 20 ms apart and a release; a tap
// held 60 to 150 ms. The runner pushes the events that are due just before
// it polls each frame, so a slow frame takes in several of them at once, as
// on a loaded machine.
class EventHand : public Hand {
public:
    struct Style {
        // Gestures made with a finger rather than the mouse, in percent.
        int touchShare = 0;
        // Now and then a release outside the window and a second press (a
        // second finger, the mouse while a finger is down) before the release.
        bool awkward = false;
    };

    static constexpr double STEP_SECONDS = 0.020;
    static constexpr double STEP_JITTER_SECONDS = 0.005;
    static constexpr int MIN_DRAG_STEPS = 6;
    static constexpr int MAX_DRAG_STEPS = 8;
    static constexpr double MIN_HOLD_SECONDS = 0.060;
    static constexpr double MAX_HOLD_SECONDS = 0.150;
    // A press lands within this many points of where it was aimed.
    static constexpr float AIM_POINTS = 3;
    // One gesture in this many is awkward, in an awkward style.
    static constexpr int AWKWARD_ODDS = 6;
    static constexpr SDL_TouchID TOUCH_DEVICE = 1;
    static constexpr SDL_FingerID FIRST_FINGER = 1;
    static constexpr SDL_FingerID SECOND_FINGER = 2;

    explicit EventHand(uint64_t seed);

    void SetStyle(Style chosen) { style = chosen; }
    // The window the events are for, its size in points, its drawable size
    // in pixels and the game's viewport inside the drawable.
    void SetWindow(uint32_t windowId);
    void SetGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, SDL_Rect viewport);

    // Pushes every event that is due into SDL's queue.
    void PushDue();
    // The frame just played took `seconds` of the game's frame time.
    void FramePlayed(float seconds);

    void Tap(Vec2 screenPoint, int holdFrames = 1) override;
    void Drag(Vec2 from, Vec2 to, int moveFrames) override;
    void PressBack() override;
    void Rest(int frames) override;
    bool Busy() const override;
    float FrameTime() const override { return NOMINAL_FRAME_TIME; }

    // Events pushed so far, and the awkward gestures among the gestures.
    int64_t Pushed() const { return pushed; }
    int64_t Awkward() const { return awkwardGestures; }

private:
    static constexpr float NOMINAL_FRAME_TIME = 1.0f / 60.0f;

    enum class Pointer : uint8_t { Mouse, FirstFinger, SecondFinger };
    enum class Phase : uint8_t { Down, Motion, Up };
    struct Timed {
        double at;
        SDL_Event event;
    };

    double Now() const;
    // When the next gesture may begin: now, or after the one still queued.
    double NextStart() const;
    double Jittered(double seconds);
    double Between(double lo, double hi);
    SDL_FPoint Aim(Vec2 screenPoint);
    Pointer ChoosePointer();
    // The awkward cases, drawn for one gesture.
    bool DrawAwkward();
    SDL_FPoint OutsideBeyond(SDL_FPoint from);
    void Add(double at, const SDL_Event& event);
    void AddPointer(double at, Pointer pointer, Phase phase, SDL_FPoint point, SDL_FPoint from);
    SDL_Event PointerEvent(Pointer pointer, uint32_t type, SDL_FPoint point, SDL_FPoint from) const;
    // A press at `from`, `steps` motion steps to `to` (none: held `hold`
    // seconds), a release there; an awkward one slips out of the window or
    // has a second press.
    void Stroke(SDL_FPoint from, SDL_FPoint to, int steps, double hold);
    // Another pointer goes down, and up again, between `start` and `end`.
    void SecondPress(Pointer main, double start, double end);

    SeededRandom random;
    Style style;
    uint32_t window = 0;
    WindowGeometry geometry;
    // Sorted by time; `next` is the first not pushed yet.
    std::vector<Timed> timeline;
    size_t next = 0;
    // Frames the input mapping may still take to deliver what was pushed.
    int owedFrames = 0;
    double restLeft = 0;
    int64_t pushed = 0;
    int64_t awkwardGestures = 0;
};

} // namespace eng
