/*
 * Shows a character facing the requested way by mirroring its horizontal scale, and can put it
 * back as recorded.
 */
#include "rules/NormalPlayerProperties.hpp"

#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"

namespace glimmerix {

void NormalPlayerProperties::Awake()
{
    originalPosition = Object().LocalPosition();
}

void NormalPlayerProperties::ShowPlayer(int32_t dir)
{
    const auto facing = static_cast<int32_t>(direction);
    if (direction == FaceDirection::Forward) {
        eng::Log::Write(FORWARD_LOG);
    } else if (dir == static_cast<int32_t>(FaceDirection::Right) && direction == FaceDirection::Left) {
        // The argument is a factor, not a direction: turning a left-facing picture right needs -1,
        // as passing 1 would leave it unturned.
        changeDirection(static_cast<int32_t>(FaceDirection::Left));
    } else if (dir != facing) {
        changeDirection(dir);
    }
    Object().SetActive(true);
}

// Multiplies the present scale, so two flips by -1 cancel out.
void NormalPlayerProperties::changeDirection(int32_t flip)
{
    // The depth scale stays as it is: a flat zero would leave the object's
    // transform without an inverse.
    const eng::Vec3 scale = Object().LocalScale();
    Object().SetLocalScale({scale.x * static_cast<float>(flip), scale.y, scale.z});
}

void NormalPlayerProperties::GetOriginalScale()
{
    originalScale = Object().LocalScale();
}

void NormalPlayerProperties::ResetPlayer()
{
    Object().SetLocalPosition(originalPosition);
    Object().SetLocalScale(originalScale);
    Object().SetActive(false);
}

} // namespace glimmerix
