/*
 * A one-time flag swallows the first enable of an object made active; later enables switch the
 * animation on and play the clip.
 */
#include "layouts/PlayOnEnable.hpp"

#include "engine/Animation.hpp"
#include "engine/SceneObject.hpp"

namespace glimmerix {

void PlayOnEnable::OnEnable()
{
    if (madeAtRest) {
        madeAtRest = false;
        return;
    }
    if (auto* animation = Object().GetComponent<eng::Animation>()) {
        animation->enabled = true;
        animation->Play(clip);
    }
}

} // namespace glimmerix
