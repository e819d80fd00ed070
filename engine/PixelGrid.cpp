/*
 * Scales a pixel grid's subtree slightly about its centre so that one of its units covers a whole
 * number of pixels.
 */
#include "engine/PixelGrid.hpp"

#include "engine/Camera.hpp"
#include "engine/SceneObject.hpp"

#include <cmath>

namespace eng {

ScreenStretch ScreenStretch::Of(const SceneObject* grid, const Camera& camera, int screenWidth, int screenHeight)
{
    const PixelGrid* asked = grid ? grid->GetComponent<PixelGrid>() : nullptr;
    if (!asked) {
        return {};
    }
    const float unitX = static_cast<float>(screenWidth) / (2 * camera.orthographicSize * camera.Aspect());
    const float pitch = std::fabs(grid->WorldScale().x) * unitX;
    if (pitch < 1) {
        return {};
    }
    const Vec2 origin = camera.WorldToScreenPoint(grid->TransformPoint({asked->centre.x, asked->centre.y, 0}));
    // A pitch of 40.4 pixels gives 40 / 40.4, about 0.99; y is flipped because the result counts
    // rows down.
    return {{origin.x, static_cast<float>(screenHeight) - origin.y}, std::round(pitch) / pitch};
}

} // namespace eng
