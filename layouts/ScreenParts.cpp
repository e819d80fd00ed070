// Builds the pieces the loading, home and map screens share: the camera, the backdrop, the game's title
// over a row of jewels and a loading bar. Called by those screens' layouts; the house ad card takes the
// title too.

#include "layouts/ScreenParts.hpp"

#include "engine/Application.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "shell/AutoStretchSprite.hpp"

#include <string>

namespace glimmerix::screen {

namespace {

constexpr int BACKDROP_ORDER = -10;
constexpr eng::Vec2 VIEW_SIZE{6, 10};
constexpr float TITLE_FONT = 64;
constexpr float TITLE_TO_JEWELS = 86;
constexpr float JEWEL_SIZE = 52;
constexpr float JEWEL_STEP = 62;
// Also the bound for indexing sprites::JEWELS in Title, so it must not exceed the number of
// sprites there.
constexpr int TITLE_JEWELS = 5;
constexpr eng::Vec2 BAR_SIZE{360, 28};
constexpr float CAPTION_RISE = 36;
constexpr float CAPTION_FONT = 22;

} // namespace

// Each call creates another camera, with no check for an existing one, so a layout should call it
// once per screen.
eng::SceneObject& Camera()
{
    eng::SceneObject& camera = eng::Engine::Current().GetWorld().Create("Main Camera");
    camera.SetLocalPosition({0, 0, CAMERA_DEPTH});
    camera.AddComponent<eng::Camera>().background = NIGHT;
    return camera;
}

eng::SceneObject& Backdrop(const char* sprite, eng::SceneObject* parent)
{
    eng::SceneObject& backdrop = eng::Engine::Current().GetWorld().Create("Background", parent);
    // The renderer is added and sized first, so it is already on the object when AutoStretchSprite
    // joins it.
    backdrop.AddComponent<eng::SpriteRenderer>(sprite, BACKDROP_ORDER).size = VIEW_SIZE;
    backdrop.AddComponent<AutoStretchSprite>();
    return backdrop;
}

void Title(eng::SceneObject& parent, float y)
{
    // Centres the row on x = 0: five jewels 62 apart start at -62 * 4 / 2 = -124 and end at 124.
    // The sum is done in floats, so an even count would centre too.
    const float first = -JEWEL_STEP * (TITLE_JEWELS - 1) / 2;
    for (int i = 0; i < TITLE_JEWELS; ++i) {
        ui::Picture(parent, "TitleJewel", {first + JEWEL_STEP * static_cast<float>(i), y + TITLE_TO_JEWELS},
            {JEWEL_SIZE, JEWEL_SIZE}, sprites::JEWELS[static_cast<size_t>(i)]);
    }
    ui::Label(parent, "Title", {0, y}, {440, 80}, std::string(eng::Application::ProductName()), TITLE_FONT, ui::GOLD);
}

eng::Image& LoadingBar(eng::SceneObject& parent, float y, const char* caption)
{
    ui::Label(parent, "Caption", {0, y + CAPTION_RISE}, {360, 32}, caption, CAPTION_FONT);
    ui::Picture(parent, "LoadingTrack", {0, y}, BAR_SIZE, sprites::LOADING_BAR);
    // The fill has the track's place and size and is made after it. The caller shows progress by
    // raising fillAmount on the returned image, so the reference is good only while that object
    // lives.
    eng::Image& fill = ui::Picture(parent, "LoadingFill", {0, y}, BAR_SIZE, sprites::LOADING_BAR_FILL);
    fill.fillAmount = 0;
    return fill;
}

} // namespace glimmerix::screen
