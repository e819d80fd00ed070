#pragma once

#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/SceneWalk.hpp"
#include "engine/Text.hpp"
#include "engine/render/ScreenLayout.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Camera;
class SceneObject;
class World;

// Draws the engine's picture components on the page's 2D canvas, in the scene
// walk's order, as the window build does. The pictures are the art
// module's own, drawn natively at build time and loaded by the page; the
// page's painter (glimmerix-painter.js) does the pixel work.
class WebSceneRenderer {
public:
    void Draw(const World& world);
    int DrawnLastFrame() const { return drawn; }

private:
    using Placement = ScreenLayout::Placement;
    using Fill = ScreenLayout::Fill;

    void DrawWorldItem(const SceneWalk::WorldItem& item, const Camera& camera);
    void DrawUiObject(const SceneObject& object);
    void DrawPicture(const std::string& sprite, const Placement& at, Color color, Fill fill);
    void DrawClipped(const std::string& sprite, const Placement& at, Color color, const SceneObject& clipOwner,
                     const Camera& camera);
    void DrawString(const ScreenLayout::String& text);
    // The picture's place in the art catalogue (its file on the page), -1 when unknown.
    int IndexOf(const std::string& sprite);

    SceneWalk walk;
    ScreenLayout layout;
    std::unordered_map<std::string, int> indices;
    std::unordered_set<std::string> reported;
    int screenWidth = 0;
    int screenHeight = 0;
    int drawn = 0;
};

} // namespace eng
