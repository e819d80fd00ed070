#include "layouts/ScoreBreakdown.hpp"

#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"

#include <cstdlib>

std::string ScoreBreakdown::Words(int32_t points, int32_t secondsLeft)
{
    return std::to_string(points) + " points + " + std::to_string(std::abs(secondsLeft)) + " s \u00d7 " +
           std::to_string(WinUI::POINTS_PER_SECOND);
}

void ScoreBreakdown::OnEnable()
{
    if (shown || !line) {
        return;
    }
    shown = true;
    line->text = Words(PLayerInfo::Info ? PLayerInfo::Info->Score : 0, Timer::timer ? Timer::timer->GameTime : 0);
}
