#pragma once

#include "engine/Behaviour.hpp"

namespace glimmerix {

// A locked level's button answers a tap: its face shakes and a lock sounds,
// so a player sees the level is there but not open yet. Its collider lies
// just behind the button's own, which only a locked level switches off.
class LockedTap : public eng::Behaviour {
public:
    static constexpr const char* SHAKE_CLIP = "LockedShake";

    void OnPointerDown() override;
    void OnPointerUp() override;
};

} // namespace glimmerix
