#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

class Camera;
class SceneObject;

// Asks the renderers to draw the object's world pictures, and those of its
// descendants, so that one unit of the object's own space spans a whole
// number of pixels on any screen: tiles laid one unit apart are then all the
// same size and blitted pixel for pixel. The picture of the subtree is
// scaled about `centre` by less than half a pixel per unit; the objects
// themselves (and what touches them) stay where they are, so pictures placed
// beside the subtree from its coordinates stay within a pixel or two of it.
class PixelGrid : public Component {
public:
    bool enabled = true;
    // The point of the object's own space that stays in place.
    Vec2 centre;
};

// A uniform scaling of screen points (pixels, rows down) about `origin`.
struct ScreenStretch {
    Vec2 origin{};
    float scale = 1;

    Vec2 Apply(Vec2 p) const { return {origin.x + (p.x - origin.x) * scale, origin.y + (p.y - origin.y) * scale}; }
    // What a pixel grid on `grid` asks for; none without a grid.
    static ScreenStretch Of(const SceneObject* grid, const Camera& camera, int screenWidth, int screenHeight);
};

} // namespace eng
