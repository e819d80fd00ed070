/*
 * Each enable restarts the count, and each frame shows an eased share of the screen's score,
 * rewriting the label only when the rounded number changes.
 */
#include "layouts/ScoreCountUp.hpp"

#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "rules/WinUI.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace glimmerix {

void ScoreCountUp::OnEnable()
{
    elapsed = 0;
    lastShown = -1;
}

void ScoreCountUp::Update()
{
    if (!screen || !shown || elapsed > COUNT_SECONDS) {
        return;
    }
    elapsed += eng::Time::DeltaTime();
    const float t = std::min(elapsed / COUNT_SECONDS, 1.0f);
    // Fast at first, settling on the score.
    const float eased = 1 - (1 - t) * (1 - t);
    // At 0.6 s, half the time, eased is 0.75, so a score of 1000 shows 750.
    const auto value = static_cast<int32_t>(std::lround(static_cast<float>(screen->playerScore) * eased));
    if (value != lastShown) {
        lastShown = value;
        shown->text = std::to_string(value);
    }
}

} // namespace glimmerix
