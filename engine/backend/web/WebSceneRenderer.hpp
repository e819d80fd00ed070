#pragma once

#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/PictureSource.hpp"
#include "engine/SceneWalk.hpp"
#include "engine/Text.hpp"
#include "engine/render/ScreenLayout.hpp"

#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Camera;
class SceneObject;
class World;

// Draws the engine's picture components on the page's 2D canvas, in the scene
// walk's order, as the window build does. The pictures were drawn natively
// at build time, one file per catalogue entry, and loaded by the page; the
// page's painter does the pixel work.
class WebSceneRenderer {
public:
    // `pictures` outlives the renderer.
    explicit WebSceneRenderer(const PictureCatalog& pictures);

    void Draw(const World& world);
    int DrawnLastFrame() const { return drawn; }

private:
    using Placement = ScreenLayout::Placement;
    using Fill = ScreenLayout::Fill;

    void DrawWorldItem(const SceneWalk::WorldItem& item, const Camera& camera);
    void DrawUiObject(const SceneObject& object);
    void DrawPicture(const std::string& sprite, const Placement& at, Color color, Fill fill);
    void DrawClipped(const std::string& sprite, const Placement& at, Color color, const SceneObject& clipOwner,
                     const Camera& camera, const ScreenStretch& stretch);
    void DrawString(const ScreenLayout::String& text);
    const PictureCatalog& pictures;
    SceneWalk walk;
    ScreenLayout layout;
    std::unordered_set<std::string> reported;
    int screenWidth = 0;
    int screenHeight = 0;
    int drawn = 0;
};

} // namespace eng
