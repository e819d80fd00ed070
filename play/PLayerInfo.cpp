/*
 * Publishes the play context while its object lives and starts each play from a clean score. Awake
 * takes the background from the chosen record, and Start hands level, best score and zero to the
 * effects, with 0 standing in for a missing record.
 */
#include "play/PLayerInfo.hpp"

#include "engine/Camera.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Text.hpp"
#include "play/PlayQueries.hpp"
#include "rules/EffectSpawner.hpp"
#include "shell/TallScreen.hpp"

#include <string>

namespace glimmerix {

void PLayerInfo::Awake()
{
    eng::Publish(Info, *this);
    BACKGROUND = MapPlayer ? MapPlayer->Background : 0;
    TallScreen::Apply(eng::Camera::Main());
}

void PLayerInfo::Start()
{
    Score = 0;
    const int32_t level = PlayedLevel();
    if (EffectSpawner* effects = EffectSpawner::effect) {
        effects->SetLevel(level);
        effects->SetBest(MapPlayer ? MapPlayer->HightScore : 0);
        effects->SetScore(0);
    }
    if (textlv) {
        textlv->text = std::to_string(level);
    }
}

void PLayerInfo::OnDestroy()
{
    eng::ForgetInstance(Info, *this);
}

} // namespace glimmerix
