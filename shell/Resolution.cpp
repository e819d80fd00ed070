/*
 * Shrinks its object on both axes when the screen is narrower than the reference shape, using
 * MultiResolution's calculation.
 */
#include "shell/Resolution.hpp"

#include "engine/SceneObject.hpp"
#include "shell/MultiResolution.hpp"

namespace glimmerix {

void Resolution::Start()
{
    if (!m_tranform) {
        m_tranform = &Object();
    }
    setScale();
}

void Resolution::setScale()
{
    baseRatio = MultiResolution::BaseRatio(BASE_WIDTH, BASE_HEIGHT);
    percentScale = MultiResolution::PercentScale(baseRatio);
    // A factor of 1.25 changes nothing, while 0.75 turns an x and y scale of 2 into 1.5.
    if (percentScale < 1) {
        const eng::Vec3 scale = m_tranform->LocalScale();
        m_tranform->SetLocalScale({scale.x * percentScale, scale.y * percentScale, 1});
    }
}

} // namespace glimmerix
