#include "layouts/LockedTap.hpp"

#include "engine/Animation.hpp"
#include "engine/SceneObject.hpp"
#include "map/CameraMovement.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/SoundController.hpp"

namespace glimmerix {

void LockedTap::OnPointerDown()
{
    // A press here may start a drag of the map, as on any button.
    CameraMovement::setstate = true;
    CameraMovement::movement = false;
}

void LockedTap::OnPointerUp()
{
    CameraMovement::setstate = false;
    const bool dragged = CameraMovement::movement;
    CameraMovement::movement = false;
    if (dragged) {
        return;
    }
    // With reduced motion the lock's sound alone answers.
    if (eng::SceneObject* button = PlayerSettings::ReducedMotion() ? nullptr : Object().Parent()) {
        if (auto* animation = button->GetComponent<eng::Animation>()) {
            animation->Play(SHAKE_CLIP);
        }
    }
    if (SoundController::Sound) {
        SoundController::Sound->LockCrash();
    }
}

} // namespace glimmerix
