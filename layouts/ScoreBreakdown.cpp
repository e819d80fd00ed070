/*
 * Writes one line of text when first enabled, choosing the wording by the win flag first and the
 * play mode second. The wording functions work from their arguments and the scoring constants
 * alone, so they can be called without a panel.
 */
#include "layouts/ScoreBreakdown.hpp"

#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"

#include <cstdlib>

namespace glimmerix {

namespace {

constexpr const char* TIMES = " \u00d7 ";

} // namespace

std::string ScoreBreakdown::WinWords(int32_t points, int32_t secondsLeft)
{
    // The sign is dropped, so -12 seconds reads as 12 s.
    return std::to_string(points) + " points + " + std::to_string(std::abs(secondsLeft)) + " s" + TIMES +
           std::to_string(WinUI::POINTS_PER_SECOND);
}

std::string ScoreBreakdown::ClassicWords(int32_t points, int32_t levelsPassed)
{
    const std::string levels = levelsPassed == 1 ? " level" : " levels";
    return std::to_string(levelsPassed) + levels + TIMES + std::to_string(Timer::ClassicBaseScore) + " + " +
           std::to_string(points) + " points";
}

std::string ScoreBreakdown::LossWords(int32_t points)
{
    return std::to_string(points) + " points, no time bonus";
}

void ScoreBreakdown::OnEnable()
{
    if (shown || !line) {
        return;
    }
    // Switching the panel off and on again keeps the numbers of its first showing.
    shown = true;
    const int32_t points = CurrentScore();
    const Player* record = PLayerInfo::MapPlayer.get();
    if (win) {
        // With no timer the line counts zero seconds left.
        line->text = WinWords(points, Timer::timer ? Timer::timer->GameTime : 0);
    } else if (ClassicMode() && record) {
        // The level reached is not itself passed: a record at level 4 gives 3 levels.
        line->text = ClassicWords(points, record->Level - 1);
    } else {
        line->text = LossWords(points);
    }
}

} // namespace glimmerix
