#pragma once

#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/SceneWalk.hpp"
#include "engine/Text.hpp"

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
    // Centre and size in screen pixels (y down), turned clockwise by `angle` degrees.
    struct Placement {
        float cx;
        float cy;
        float width;
        float height;
        float angle = 0;
        bool flipX = false;
        bool flipY = false;
    };
    struct Fill {
        FillMethod method = FillMethod::Horizontal;
        float amount = 1;
    };

    void DrawWorldItem(const SceneWalk::WorldItem& item, const Camera& camera);
    void DrawUiObject(const SceneObject& object);
    void DrawPicture(const std::string& sprite, const Placement& at, Color color, Fill fill);
    void DrawClipped(const std::string& sprite, const Placement& at, Color color, const SceneObject& clipOwner,
                     const Camera& camera);
    // `fitWidth` above 0: the page draws the text smaller where it is wider.
    void DrawString(const std::string& text, float pixelSize, float x, float cy, TextAlign align, Color color,
                    float fitWidth = 0);
    const std::string& FillSpriteOf(const std::string& track);
    // The picture's place in the art catalogue (its file on the page), -1 when unknown.
    int IndexOf(const std::string& sprite);

    inline static const std::string EMPTY;

    SceneWalk walk;
    std::unordered_map<std::string, int> indices;
    std::unordered_set<std::string> reported;
    std::unordered_map<std::string, std::string> fillSprites;
    int screenWidth = 0;
    int screenHeight = 0;
    int drawn = 0;
};

} // namespace eng
