#include "shell/TallScreen.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "play/PLayerInfo.hpp"

bool TallScreen::Applies()
{
    const eng::Engine& engine = eng::Engine::Current();
    // The play screen applies the same rule; one ratio and one threshold serve both.
    return PLayerInfo::RoundedScreenRatio(engine.ScreenWidth(), engine.ScreenHeight()) >= PLayerInfo::TALL_SCREEN_RATIO;
}

bool TallScreen::Apply(eng::Camera* camera)
{
    if (!camera || !Applies()) {
        return false;
    }
    camera->SetAspect(PLayerInfo::TALL_SCREEN_ASPECT);
    return true;
}
