#include "play/GameController.hpp"

#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"

#include <algorithm>
#include <string>

namespace glimmerix {

void GameController::SetLevelParams(int bNumber, int bossPower, int timer)
{
    if (EffectSpawner::effect) {
        EffectSpawner::effect->bossNumber = bNumber;
    }
    bossHealth = bossPower;
    if (healthSlider) {
        healthSlider->maxValue = static_cast<float>(bossPower);
    }
    healthOnText = bossPower;
    if (healthBarText) {
        healthBarText->text = std::to_string(bossPower);
    }
    if (Timer::timer) {
        Timer::timer->GameTime = timer;
    }
}

void GameController::ReduceHealth(int health)
{
    // The health left is the one count the win is decided by; the bar shows
    // the damage dealt from it, so the two can never disagree.
    healthOnText = std::max(0, healthOnText - health);
    if (healthSlider) {
        healthSlider->SetValue(static_cast<float>(bossHealth - healthOnText));
    }
    if (healthBarText) {
        healthBarText->text = std::to_string(healthOnText);
    }
    if (healthOnText == 0 && !isWin && Timer::timer) {
        Timer::timer->Win();
    }
}

} // namespace glimmerix
