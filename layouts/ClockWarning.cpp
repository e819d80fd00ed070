/*
 * Watches the shared Timer every frame and acts when the warning starts or stops. Begin keeps the
 * clock's own colour for End to put back, and End also runs when play stops early. In between,
 * each new second clicks and the text beats.
 */
#include "layouts/ClockWarning.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "rules/Timer.hpp"
#include "shell/SoundController.hpp"

#include <cmath>

namespace glimmerix {

namespace {

constexpr float PI = 3.14159265f;

} // namespace

void ClockWarning::Update()
{
    const Timer* timer = Timer::timer;
    if (!clock || !timer) {
        return;
    }
    const int32_t seconds = timer->GameTime;
    const bool warns = Warns(seconds) && Playing();
    if (warns != warning) {
        warns ? Begin() : End();
    }
    if (!warning) {
        return;
    }
    if (seconds != lastSecond) {
        lastSecond = seconds;
        if (SoundController::Sound) {
            SoundController::Sound->Click();
        }
    }
    // Game time, so the beat holds still under the pause like the clock.
    const double phase = std::fmod(eng::Time::Now(), static_cast<double>(BEAT_SECONDS)) / BEAT_SECONDS;
    // Half a sine wave: scale 1 at the start, 1.18 in the middle of the beat and 1 again at its
    // end, so beats join smoothly.
    const float swell = 1 + BEAT_SWELL * std::sin(static_cast<float>(phase) * PI);
    clock->Object().SetLocalScale({swell, swell, 1});
}

void ClockWarning::Begin()
{
    warning = true;
    calmColour = clock->color;
    clock->color = WARNING_COLOUR;
    // No warning second is -1, so the first one clicks at once.
    lastSecond = -1;
}

void ClockWarning::End()
{
    warning = false;
    clock->color = calmColour;
    clock->Object().SetLocalScale({1, 1, 1});
}

} // namespace glimmerix
