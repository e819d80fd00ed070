#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Holds an interface object against the top or bottom edge of what the
// screen shows, or in its middle, wherever the screen's shape puts them: a
// screen taller than the portrait layout moves an edge's objects out to it.
// Clear of the banner at that edge, unless the layout already keeps the
// banner's band free. A world object that must follow it (a collider
// shielding the world behind it) moves by the same distance in world units.
class ScreenEdge : public eng::Behaviour {
public:
    enum class Edge { Top, Bottom, Middle };

    Edge edge = Edge::Top;
    // The layout leaves the banner's band free already (or this is the banner).
    bool bandKept = false;
    eng::SceneObject* worldTwin = nullptr;

    void OnEnable() override;
    void Update() override;

    // How far an object held there moves from its place in the portrait
    // layout, in canvas units (up is positive).
    static float Shift(Edge edge, bool bandKept);

private:
    void Place();

    // Where the layout put the objects, taken at the first placement.
    eng::Vec3 rest;
    eng::Vec3 twinRest;
    float placedShift = 0;
    bool placed = false;
};

} // namespace glimmerix
