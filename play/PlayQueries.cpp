/*
 * Answers questions about the running game by reading published statics at each call, so nothing
 * here is cached. Answers that need an instance or a chosen record check the pointer first and
 * fall back to false, 0 or null. The mode checks read a static field and need no instance.
 */
#include "play/PlayQueries.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

bool Playing()
{
    return GameController::action && GameController::action->GameState == Timer::PLAYING;
}

bool BossLevel()
{
    return GameController::action && GameController::action->isBossLevel;
}

bool ClassicMode()
{
    return PLayerInfo::MODE == PLayerInfo::CLASSIC_MODE;
}

bool MapMode()
{
    return PLayerInfo::MODE == PLayerInfo::MAP_MODE;
}

int32_t PlayedLevel()
{
    return PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : 0;
}

int32_t CurrentScore()
{
    return PLayerInfo::Info ? PLayerInfo::Info->Score : 0;
}

// A score set while no play context is published is dropped.
void SetCurrentScore(int32_t score)
{
    if (PLayerInfo::Info) {
        PLayerInfo::Info->Score = score;
    }
}

eng::SceneObject* NoSelect()
{
    return Timer::timer ? Timer::timer->NoSelect : nullptr;
}

bool BlockerUp()
{
    const eng::SceneObject* blocker = NoSelect();
    return blocker && blocker->ActiveInHierarchy();
}

eng::World& TheWorld()
{
    return eng::Engine::Current().GetWorld();
}

} // namespace glimmerix
