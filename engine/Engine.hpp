#pragma once

#include "engine/FocusNavigator.hpp"
#include "engine/Input.hpp"
#include "engine/Ref.hpp"
#include "engine/RoutineScheduler.hpp"
#include "engine/ScreenManager.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"

#include <vector>

namespace eng {

class AudioDevice;
class Button;
class Canvas;
class ScrollView;
class Slider;

// The running game: world, clock, input, routines and screens, and the order
// in which a frame visits them. One engine is current at a time; the static
// facades (Time, Input, Screen…) read it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame. `render` is the backend's drawing, called between the
    // animations and the end-of-frame routines.
    void RunFrame(float realFrameTime, const InputFrame& input, const std::function<void()>& render = {});

    // The application went to the background or came back.
    void ReportApplicationPause(bool paused);

    // A platform view (a full-window advertisement) covers the game, as
    // another activity covers an app on a phone: game time stands still and
    // the game reads no pointer, back key or collider touch. Interface buttons
    // still take clicks, so the covering view (on the topmost canvas) can be
    // closed.
    void SetCovered(bool covered);
    bool Covered() const { return covered; }

    World& GetWorld() { return world; }
    RoutineScheduler& Scheduler() { return scheduler; }
    ScreenManager& Screens() { return screens; }
    Tweens& GetTweens() { return tweens; }
    TimeState& Clock() { return time; }
    // What the game reads: nothing while it is covered.
    const InputFrame& CurrentInput() const { return covered ? NO_INPUT : input; }
    // This frame's input, covered or not: for the covering view itself.
    const InputFrame& RawInput() const { return input; }
    FocusNavigator& Focus() { return focus; }
    const FocusNavigator& Focus() const { return focus; }
    // The button a click at a screen point would press, if any.
    Button* ButtonAt(Vec2 screenPoint);
    // This frame's press goes to the button now under its point: for a screen
    // whose buttons moved under a finger that was already on its way (a menu
    // that slides in and is put in place by the press).
    void RepickPress();

    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    void SetAudioDevice(AudioDevice* device) { audio = device; }
    AudioDevice* Audio() const { return audio; }

private:
    void DeliverPointerEvents();
    void AdvanceAnimations();

    World world;
    RoutineScheduler scheduler;
    ScreenManager screens;
    Tweens tweens;
    TimeState time;
    InputFrame input;
    FocusNavigator focus;
    AudioDevice* audio = nullptr;
    Ref<SceneObject> pressedObject;
    Ref<Button> pressedButton;
    Ref<ScrollView> draggedView;
    Ref<Slider> draggedSlider;
    // Kept between hit tests, so a press allocates nothing.
    std::vector<Canvas*> hitCanvases;
    Vec2 pressStart;
    Vec2 lastPointer;
    bool pressMovedFar = false;
    bool covered = false;
    static constexpr InputFrame NO_INPUT{};
    int screenWidth = 480;
    int screenHeight = 800;
};

} // namespace eng
