#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class Collider2D;
}

namespace glimmerix {

// World colliders take presses whatever interface lies over them. An
// interface layer that must stop them too (the map's dimming layer) carries
// this: while the layer is shown, a collider in front of the world is on and
// takes the presses instead.
class TouchShield : public eng::Behaviour {
public:
    eng::Collider2D* shield = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace glimmerix
