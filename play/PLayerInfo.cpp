#include "play/PLayerInfo.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Text.hpp"
#include "rules/EffectSpawner.hpp"

#include <cfenv>
#include <cmath>
#include <string>

namespace {

constexpr float HUNDREDTHS = 100.0f;

} // namespace

float PLayerInfo::RoundedScreenRatio(int width, int height)
{
    const float ratio = static_cast<float>(height) / static_cast<float>(width > 0 ? width : 1);
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(ratio * HUNDREDTHS) / HUNDREDTHS;
    std::fesetround(previous);
    return rounded;
}

void PLayerInfo::Awake()
{
    Info = this;
    BACKGROUND = MapPlayer ? MapPlayer->Background : 0;
    const eng::Engine& engine = eng::Engine::Current();
    eng::Camera* camera = eng::Camera::Main();
    if (camera && RoundedScreenRatio(engine.ScreenWidth(), engine.ScreenHeight()) >= TALL_SCREEN_RATIO) {
        camera->SetAspect(TALL_SCREEN_ASPECT);
    }
}

void PLayerInfo::Start()
{
    Score = 0;
    const int32_t level = MapPlayer ? MapPlayer->Level : 0;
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
    if (Info == this) {
        Info = nullptr;
    }
}
