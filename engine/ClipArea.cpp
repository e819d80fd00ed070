/*
 * Turns a clip rectangle from the object's own space into a whole-pixel screen box by sending two
 * opposite corners through the camera and the stretch.
 */
#include "engine/ClipArea.hpp"

#include "engine/Camera.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

ClipArea::ScreenBox ClipArea::OnScreen(const Box& box, const Camera& camera, int screenHeight,
                                       const ScreenStretch& stretch) const
{
    const Vec3 origin = Object().WorldPosition();
    const Vec3 scale = Object().WorldScale();
    // Whole pixels, so neighbouring boxes share their edge exactly.
    const auto corner = [&](Vec2 local) {
        const Vec2 p = camera.WorldToScreenPoint({origin.x + local.x * scale.x, origin.y + local.y * scale.y, 0});
        // Rows count from the top, so y is flipped before the stretch: 700 on an 800-pixel screen
        // becomes row 100.
        const Vec2 shown = stretch.Apply({p.x, static_cast<float>(screenHeight) - p.y});
        return Vec2{std::round(shown.x), std::round(shown.y)};
    };
    const Vec2 a = corner(box.min);
    const Vec2 b = corner(box.max);
    // The flip or a negative scale can swap the corners, so they are sorted: rows 300 and 100 give
    // top 100 and height 200.
    return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
            static_cast<int>(std::fabs(b.x - a.x)), static_cast<int>(std::fabs(b.y - a.y))};
}

} // namespace eng
