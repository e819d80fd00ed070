/*
 * Scales the sprite from its own size and the main camera's view, and remembers the view it
 * fitted. Awake and Start fit it unconditionally; Update compares the remembered view with the
 * present one and fits again only on a difference, or each frame when ExecuteOnUpdate is set.
 */
#include "shell/AutoStretchSprite.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerix {

void AutoStretchSprite::Awake()
{
    Resize(KeepAspectRatio);
}

// Again once the screen is built: its camera may have been fitted to the screen since.
void AutoStretchSprite::Start()
{
    Resize(KeepAspectRatio);
}

void AutoStretchSprite::Update()
{
    const eng::Engine& engine = eng::Engine::Current();
    const eng::Camera* camera = eng::Camera::Main();
    // Halving the stored height gives back the exact camera size, since doubling a float loses
    // nothing, so an unchanged view never counts as changed.
    const bool viewChanged = engine.ScreenWidth() != screenWidth || engine.ScreenHeight() != screenHeight
                             || (camera && camera->orthographicSize != viewHeight / 2);
    if (ExecuteOnUpdate || viewChanged) {
        Resize(KeepAspectRatio);
    }
}

void AutoStretchSprite::Resize(bool keepAspect)
{
    const auto* sprite = Object().GetComponent<eng::SpriteRenderer>();
    const eng::Camera* camera = eng::Camera::Main();
    if (!sprite || !camera) {
        return;
    }
    // Back to scale 1 first, so that the world scale read next holds only what the parents add.
    // Otherwise the previous fit would be measured as part of the sprite.
    Object().SetLocalScale({1, 1, 1});
    const eng::Vec3 unit = Object().WorldScale();
    const float w = sprite->size.x * std::fabs(unit.x);
    const float h = sprite->size.y * std::fabs(unit.y);
    // A sprite without an area would divide by zero below.
    if (w <= 0 || h <= 0) {
        return;
    }
    const eng::Engine& engine = eng::Engine::Current();
    screenWidth = engine.ScreenWidth();
    screenHeight = engine.ScreenHeight();
    viewHeight = 2 * camera->orthographicSize;
    const float viewWidth = viewHeight / static_cast<float>(screenHeight) * static_cast<float>(screenWidth);
    const float fx = viewWidth / w;
    const float fy = viewHeight / h;
    if (keepAspect) {
        // In a view of 4.8 x 8, a 4 x 10 sprite gets factors 1.2 and 0.8; taking 1.2 makes it 4.8
        // x 12.
        const float cover = std::max(fx, fy);
        Object().SetLocalScale({cover, cover, 1});
    } else {
        Object().SetLocalScale({fx, fy, 1});
    }
}

} // namespace glimmerix
