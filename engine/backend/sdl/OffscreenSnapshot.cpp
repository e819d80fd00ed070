/*
 * Renders one still picture of a world in memory and saves it as a PNG, from a target of the
 * engine's screen size through the scene renderer to a read-back of the pixels.
 */
#include "engine/backend/sdl/OffscreenSnapshot.hpp"

#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/backend/sdl/OffscreenTarget.hpp"
#include "engine/backend/sdl/SceneRenderer.hpp"
#include "engine/backend/sdl/SdlSession.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"

namespace eng {

bool OffscreenSnapshot::Save(const World& world, const PictureSource& pictures, const std::filesystem::path& file)
{
    // Declared first so it is destroyed last, after the target, textures and texts that need SDL.
    const SdlSession session;
    const Engine& engine = Engine::Current();
    OffscreenTarget target(engine.ScreenWidth(), engine.ScreenHeight());
    if (!target.Ok()) {
        return false;
    }
    SpriteTextures sprites(target.Renderer(), pictures);
    sprites.Prepare(Canvas::ScaleFactor());
    TextCache texts(target.Renderer());
    SceneRenderer scene(target.Renderer(), sprites, texts);
    // Listed once first, so every picture is drawn at the size it is shown.
    sprites.SetSteadyFrames(1);
    scene.List(world);
    scene.Draw(world);
    return SaveScreenshot(target.Renderer(), file);
}

} // namespace eng
