#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Stretches or squeezes its object across by how much wider or narrower the
// screen is than 480 : 800; the height is left alone.
class MultiResolution : public eng::Behaviour {
public:
    static inline float BASE_WIDTH = 480.0f;
    static inline float BASE_HEIGHT = 800.0f;

    eng::SceneObject* m_tranform = nullptr;
    float baseRatio = 0;
    float percentScale = 1;

    void Start() override;
    void setScale();

    // The width the screen would have at baseWidth : baseHeight, and the real
    // width over it.
    static float BaseRatio(float baseWidth, float baseHeight);
    static float PercentScale(float baseRatio);
};

} // namespace glimmerix
