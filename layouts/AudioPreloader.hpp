#pragma once

#include "engine/Behaviour.hpp"

namespace glimmerix {

// Synthesises the game's sounds while the loading bar fills, one clip a
// frame, so no later screen waits for them.
class AudioPreloader : public eng::Behaviour {
public:
    void Update() override;
};

} // namespace glimmerix
