#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class SceneObject;
}

namespace glimmerix {

// Tells the player, once a run, that nothing they earn will be kept: the
// settings file could not be opened for writing. Shown on the first home
// screen of the run and there until the player leaves it; the log says why.
class StoreNotice : public eng::Behaviour {
public:
    static constexpr const char* TEXT = "Progress cannot be saved (see glimmerix.log)";

    eng::SceneObject* Notice = nullptr;

    void Start() override;

    // Starts the count of the run again (tests play several runs).
    static void Reset() { told = false; }

private:
    static inline bool told = false;
};

} // namespace glimmerix
