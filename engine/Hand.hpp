#pragma once

#include "engine/Math.hpp"

namespace eng {

// What a program that plays the game touches it with: gestures in the
// engine's screen space (pixels, origin at the bottom left), played out over
// the coming frames the way the backend behind it delivers input. Frame
// counts are frames of FrameTime(); a hand that plays in real time may take
// its own, human, timing for a gesture, and only its shape is the caller's.
class Hand {
public:
    virtual ~Hand() = default;

    // Press, hold about `holdFrames` frames, release, at one point.
    virtual void Tap(Vec2 screenPoint, int holdFrames = 1) = 0;
    // Press at `from`, move to `to` in about `moveFrames` steps, release there.
    virtual void Drag(Vec2 from, Vec2 to, int moveFrames) = 0;
    virtual void PressBack() = 0;
    // No input for `frames` frames' worth of time.
    virtual void Rest(int frames) = 0;
    // A gesture or a rest is still being played out.
    virtual bool Busy() const = 0;
    // The time one frame of the counts above stands for, in seconds.
    virtual float FrameTime() const = 0;

    // Screen point of a world point through the main camera.
    static Vec2 WorldToScreen(Vec3 worldPoint);
};

} // namespace eng
