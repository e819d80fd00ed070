#pragma once

#include "engine/Input.hpp"
#include "engine/InputQueue.hpp"
#include "engine/Math.hpp"

#include <cstdint>

namespace eng {

// The keys the game answers, whatever names a backend's system gives them.
enum class Key : uint8_t { Other, Escape, Back, Enter, Space, Tab, Up, Down, Left, Right, F11 };

// The one mapping from a player's devices to the engine's input frames, shared
// by the window and the page so that both play alike. The left mouse button or
// the first finger is the pointer (other fingers are ignored until it lifts);
// Escape and a phone's back key are the back key; the arrows and Tab (Shift+Tab
// back) navigate; Enter and Space confirm; F11 or Alt+Enter asks for full
// screen. Positions are in the engine's screen space; the frames follow the
// rules of InputQueue.
class DeviceInput {
public:
    void MousePress(Vec2 at) { frames.Press(at); }
    void MouseRelease(Vec2 at) { frames.Release(at); }
    void MouseMove(Vec2 at) { frames.Move(at); }
    void FingerDown(int64_t finger, Vec2 at);
    void FingerMove(int64_t finger, Vec2 at);
    void FingerUp(int64_t finger, Vec2 at);
    // `repeat`: the system's auto-repeat of a key held down, which steps on
    // but presses nothing twice.
    void KeyDown(Key key, bool shift, bool alt, bool repeat);
    void Wheel(float notches) { frames.Building().scrollWheel += notches; }

    // For devices of a backend's own (a gamepad).
    InputQueue& Frames() { return frames; }
    InputFrame NextFrame() { return frames.Next(); }
    // F11 or Alt+Enter since the last call.
    bool TakeFullscreenToggle();

private:
    InputQueue frames;
    int64_t finger = 0;
    bool fingerDown = false;
    bool fullscreenToggle = false;
};

} // namespace eng
