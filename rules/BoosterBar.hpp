#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Keeps the booster buttons telling the player what a press does: spend a
// booster they have (a count), nothing while it is armed (a ring), or watch a
// video for one (a play sign).
class BoosterBar : public eng::Behaviour {
public:
    // The marks on one booster button.
    struct Marks {
        eng::SceneObject* ready = nullptr;
        eng::SceneObject* video = nullptr;
        eng::SceneObject* armed = nullptr;
    };

    Marks multiColor;
    Marks raw;

    void Update() override;
};

} // namespace glimmerix
