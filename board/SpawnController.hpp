#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Routine.hpp"

namespace glimmerix {

// The drop-and-refill driver. It is switched off until a destruction arms it;
// every destroyed jewel pushes its countdown back, so one cycle follows a
// whole burst of destructions.
class SpawnController : public eng::Behaviour {
public:
    // New jewels of a column start stacked from this height, one unit apart.
    static constexpr int SPAWN_HEIGHT = 10;
    // A new jewel in map mode carries the time power above this draw.
    static constexpr float TIME_JEWEL_DRAW = 0.99f;
    static constexpr double NO_MOVE_CHECK_DELAY = 0.5;
    static constexpr double RESHUFFLE_NOTICE_TIME = 0.7;

    // Seconds left before the next drop-and-refill cycle.
    float DELAY = 0;

    // The countdown; runs only while the driver is switched on.
    void Update() override;

    eng::Routine DropAndSpawn();
    // Every jewel that can fall picks its target and falls, bottom row first.
    void Drop();
    // New jewels for the free cells above each column's highest lock.
    void Spawn();
    eng::Routine checkNomoremove();
    eng::Routine ReSpawnGrib();
    void BonusPower();
    // Places the star once the last layered cell is cleared.
    void ShowStar();
};

} // namespace glimmerix
