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
    if (healthSlider) {
        healthSlider->SetValue(healthSlider->Value() + static_cast<float>(health));
    }
    healthOnText = std::max(0, healthOnText - health);
    if (healthBarText) {
        healthBarText->text = std::to_string(healthOnText);
    }
    const bool full = healthSlider ? healthSlider->Value() == static_cast<float>(bossHealth) : healthOnText == 0;
    if (full && !isWin && Timer::timer) {
        Timer::timer->Win();
    }
}

} // namespace glimmerix
