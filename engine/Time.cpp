/*
 * Keeps the game and real clocks: Advance moves a TimeState on by one frame, and the static Time
 * calls read the one held by the current engine. A scale set during a frame first counts at the
 * next Advance.
 */
#include "engine/Time.hpp"

#include "engine/Engine.hpp"

namespace eng {

namespace {

// Weight of the newest frame in the smoothed frame time.
constexpr float SMOOTHING = 0.2f;

const TimeState& Clock()
{
    return Engine::Current().Clock();
}

} // namespace

void TimeState::Advance(float realFrameTime)
{
    unscaledDeltaTime = realFrameTime;
    deltaTime = held ? 0 : realFrameTime * scale;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.010 followed
    // by a 0.020 frame gives 0.012.
    smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * SMOOTHING;
    now += deltaTime;
    unscaledNow += realFrameTime;
    ++frameCount;
}

double Time::Now() { return Clock().now; }
float Time::DeltaTime() { return Clock().deltaTime; }
float Time::SmoothDeltaTime() { return Clock().smoothDeltaTime; }
float Time::UnscaledDeltaTime() { return Clock().unscaledDeltaTime; }
double Time::UnscaledNow() { return Clock().unscaledNow; }
uint64_t Time::FrameCount() { return Clock().frameCount; }
float Time::Scale() { return Clock().scale; }

void Time::SetScale(float scale)
{
    // Negative scales become 0, so this call cannot make game time run backwards.
    Engine::Current().Clock().scale = scale < 0 ? 0 : scale;
}

} // namespace eng
