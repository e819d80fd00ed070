/*
 * Enlarges an orthographic camera's view in proportion to the canvas's extra height, and leaves
 * the camera untouched when there is none.
 */
#include "shell/TallScreen.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/SceneObject.hpp"

namespace glimmerix {

bool TallScreen::Applies()
{
    return eng::Canvas::ExtraHeight() > 0;
}

bool TallScreen::Apply(eng::Camera* camera)
{
    if (!camera || !Applies()) {
        return false;
    }
    const float shown = eng::Canvas::REFERENCE_HEIGHT + eng::Canvas::ExtraHeight();
    camera->ResetAspect();
    camera->orthographicSize = LAYOUT_HALF_HEIGHT * shown / eng::Canvas::REFERENCE_HEIGHT;
    if (eng::Canvas::CurrentAnchor() == eng::Canvas::Anchor::Top) {
        eng::SceneObject& eye = camera->Object();
        const eng::Vec3 at = eye.LocalPosition();
        // Lowers the camera by the growth in half height, so the top edge stays put: a half height
        // of 6.25 puts the centre at 5 - 6.25 = -1.25, and the top at -1.25 + 6.25 = 5.
        eye.SetLocalPosition({at.x, LAYOUT_HALF_HEIGHT - camera->orthographicSize, at.z});
    }
    return true;
}

} // namespace glimmerix
