#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Shrinks its object evenly on a screen narrower than its reference size;
// a wider screen leaves it as it is.
class Resolution : public eng::Behaviour {
public:
    float BASE_WIDTH = 480.0f;
    float BASE_HEIGHT = 800.0f;

    eng::SceneObject* m_tranform = nullptr;
    float baseRatio = 0;
    float percentScale = 1;

    void Start() override;
    void setScale();
};

} // namespace glimmerix
