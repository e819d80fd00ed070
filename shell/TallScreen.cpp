/*
 * Decides from the rounded screen ratio whether a camera gets the narrow aspect.
 */
#include "shell/TallScreen.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"

#include <cfenv>
#include <cmath>

namespace glimmerix {

namespace {

constexpr float HUNDREDTHS = 100.0f;

} // namespace

float TallScreen::RoundedScreenRatio(int width, int height)
{
    // A width of zero or less is treated as 1, which avoids a division by zero.
    const float ratio = static_cast<float>(height) / static_cast<float>(width > 0 ? width : 1);
    // nearbyint obeys the thread's rounding mode, so nearest-even is set for this one call and the
    // caller's mode is put back after it.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // A 1080 x 2155 screen gives about 1.995, which rounds to 2.0 and so counts as tall.
    const float rounded = std::nearbyint(ratio * HUNDREDTHS) / HUNDREDTHS;
    std::fesetround(previous);
    return rounded;
}

bool TallScreen::Applies()
{
    const eng::Engine& engine = eng::Engine::Current();
    return RoundedScreenRatio(engine.ScreenWidth(), engine.ScreenHeight()) >= TALL_SCREEN_RATIO;
}

bool TallScreen::Apply(eng::Camera* camera)
{
    if (!camera || !Applies()) {
        return false;
    }
    camera->SetAspect(TALL_SCREEN_ASPECT);
    return true;
}

} // namespace glimmerix
