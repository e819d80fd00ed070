/*
 * Compares the screen's width with the reference shape and applies the result to the object's x
 * scale; Resolution shares the two static helpers.
 */
#include "shell/MultiResolution.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

namespace glimmerix {

float MultiResolution::BaseRatio(float baseWidth, float baseHeight)
{
    // Multiplied first, so the reference screen itself comes out exact.
    return baseWidth * static_cast<float>(eng::Engine::Current().ScreenHeight()) / baseHeight;
}

// On a 1080 x 1920 screen BaseRatio(480, 800) gives 1152, and this then gives 0.9375.
float MultiResolution::PercentScale(float ratio)
{
    return static_cast<float>(eng::Engine::Current().ScreenWidth()) / ratio;
}

void MultiResolution::Start()
{
    if (!m_tranform) {
        m_tranform = &Object();
    }
    setScale();
}

void MultiResolution::setScale()
{
    baseRatio = BaseRatio(BASE_WIDTH, BASE_HEIGHT);
    percentScale = PercentScale(baseRatio);
    // The factor multiplies the current scale, so a second call would apply it twice.
    const eng::Vec3 scale = m_tranform->LocalScale();
    m_tranform->SetLocalScale({scale.x * percentScale, scale.y, 1});
}

} // namespace glimmerix
