#pragma once

#include <cstdint>

namespace eng {

// Frame time as the game sees it. Game time is real time times the time
// scale, so a scale of 0 freezes timed waits, delayed calls and animations.
class Time {
public:
    static double Now();
    static float DeltaTime();
    static float SmoothDeltaTime();
    static float UnscaledDeltaTime();
    static double UnscaledNow();
    static uint64_t FrameCount();
    static float Scale();
    static void SetScale(float scale);
};

struct TimeState {
    double now = 0;
    double unscaledNow = 0;
    float deltaTime = 0;
    float smoothDeltaTime = 0;
    float unscaledDeltaTime = 0;
    float scale = 1;
    // Game time stands still whatever the scale (the game is covered).
    bool held = false;
    uint64_t frameCount = 0;

    void Advance(float realFrameTime);
};

} // namespace eng
