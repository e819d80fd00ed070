// Builds the loading screen the game opens on: the navigation object and advertising controller, camera,
// backdrop and title, and the LoadWaiting bar with the AudioPreloader that synthesises the sounds while it
// fills. Registered by Screens.cpp as the first screen.

#include "layouts/LoadingLayout.hpp"

#include "engine/Engine.hpp"
#include "engine/Messages.hpp"
#include "layouts/AudioPreloader.hpp"
#include "layouts/ScreenParts.hpp"
#include "layouts/SharedObjects.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "shell/LoadWaiting.hpp"

namespace glimmerix {

namespace {

constexpr float TITLE_Y = 90;
constexpr float BAR_Y = -262;

} // namespace

void BuildLoadingScreen()
{
    BuildNavigation();
    BuildAdController();
    screen::Camera();
    screen::Backdrop(sprites::BACKGROUNDS[0]);
    eng::SceneObject& canvas = ui::CanvasRoot("LoadingCanvas", 0);
    screen::Title(canvas, TITLE_Y);
    eng::SceneObject& loader = eng::Engine::Current().GetWorld().Create("LoadWaiting");
    loader.AddComponent<LoadWaiting>().loadbar = &screen::LoadingBar(canvas, BAR_Y, eng::Marked("Loading..."));
    loader.AddComponent<AudioPreloader>();
}

} // namespace glimmerix
