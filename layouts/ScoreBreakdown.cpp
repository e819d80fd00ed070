/*
 * Writes an end panel's score line at its first switch-on, picking the wording from win, the mode
 * and the player record.
 */
#include "layouts/ScoreBreakdown.hpp"

#include "engine/Messages.hpp"
#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"

#include <cstdlib>

namespace glimmerix {

std::string ScoreBreakdown::WinWords(int32_t points, int32_t secondsLeft)
{
    return eng::TrFormat(
        "{0} points + {1} s \u00d7 {2}",
        {std::to_string(points), std::to_string(std::abs(secondsLeft)), std::to_string(WinUI::POINTS_PER_SECOND)});
}

std::string ScoreBreakdown::ClassicWords(int32_t points, int32_t levelsPassed)
{
    return eng::TrFormat(
        levelsPassed == 1 ? eng::Marked("{0} level \u00d7 {1} + {2} points")
                          : eng::Marked("{0} levels \u00d7 {1} + {2} points"),
        {std::to_string(levelsPassed), std::to_string(Timer::ClassicBaseScore), std::to_string(points)});
}

std::string ScoreBreakdown::LossWords(int32_t points)
{
    return eng::TrFormat("{0} points, no time bonus", {std::to_string(points)});
}

void ScoreBreakdown::OnEnable()
{
    // shown is set only when a line exists, so switching on before the wiring leaves the one write
    // for later.
    if (shown || !line) {
        return;
    }
    shown = true;
    const int32_t points = CurrentScore();
    const Player* record = PLayerInfo::MapPlayer.get();
    if (win) {
        line->text = WinWords(points, Timer::timer ? Timer::timer->GameTime : 0);
    } else if (ClassicMode() && record) {
        // The current level is not passed yet: at Level 4 the line counts 3 levels.
        line->text = ClassicWords(points, record->Level - 1);
    } else {
        // A classic game without a player record also ends up here.
        line->text = LossWords(points);
    }
}

} // namespace glimmerix
