/*
 * Paces the opening screen by frames rather than by loading work: Start launches FillBar, which
 * steps the bar and then loads the home screen.
 */
#include "shell/LoadWaiting.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/TallScreen.hpp"

#include <cstdio>

namespace glimmerix {

void LoadWaiting::Awake()
{
    eng::Camera* camera = eng::Camera::Main();
    if (camera) {
        char aspect[32];
        std::snprintf(aspect, sizeof aspect, "%g", static_cast<double>(camera->Aspect()));
        eng::Log::Write(std::string("aspect ration before ") + aspect);
    }
    TallScreen::Apply(camera);
}

void LoadWaiting::Start()
{
    StartRoutine(FillBar());
}

eng::Routine LoadWaiting::FillBar()
{
    // 120 steps of 0.008333334 add up to about 1, a full bar if it began empty; without a bar the
    // wait lasts just as many frames.
    for (int frame = 0; frame < FILL_FRAMES; ++frame) {
        if (loadbar) {
            loadbar->SetFillAmount(loadbar->fillAmount + FILL_STEP);
        }
        co_await eng::EndOfFrame{};
    }
    eng::Engine::Current().Screens().Load(ButtonActionController::HOME_SCENE);
}

} // namespace glimmerix
