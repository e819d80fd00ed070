#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "platform/AdProvider.hpp"

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Holds an interface object against the top or bottom edge of what the
// screen shows and clear of a banner's band there: a screen taller than the
// portrait layout moves it out to the edge, a banner at that edge moves it in
// by the band. A world object that must follow it (a collider shielding the
// world behind it) moves by the same distance in world units.
class ScreenEdge : public eng::Behaviour {
public:
    platform::AdPosition edge = platform::AdPosition::Top;
    eng::SceneObject* worldTwin = nullptr;

    void Update() override;

    // How far an object held against `edge` moves from its place in the
    // portrait layout, in canvas units (up is positive).
    static float Shift(platform::AdPosition edge);
    // Half the canvas units the screen shows beyond the layout's height.
    static float ExtraHalfHeight();

private:
    void Place();

    // Where the layout put the objects, taken at the first placement.
    eng::Vec3 rest;
    eng::Vec3 twinRest;
    float placedShift = 0;
    bool placed = false;
};

} // namespace glimmerix
