#pragma once

#include "engine/Behaviour.hpp"

// The drop-and-refill driver. It is switched off until a destruction arms it;
// every destroyed jewel pushes its countdown back.
class SpawnController : public eng::Behaviour {
public:
    // Seconds left before the next drop-and-refill cycle.
    float DELAY = 0;
};
