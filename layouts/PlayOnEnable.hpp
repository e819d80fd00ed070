#pragma once

#include "engine/Behaviour.hpp"

#include <string>
#include <utility>

namespace glimmerix {

// Plays a clip of its object's animation player whenever the object is
// switched on again, so switching an effect off and on restarts it. An object
// made active is at rest: its first switch-on plays nothing. One built hidden
// (a panel's piece shown later) plays from its first showing.
class PlayOnEnable : public eng::Behaviour {
public:
    enum class Made { Active, Hidden };

    explicit PlayOnEnable(std::string clipName, Made made = Made::Active)
        : clip(std::move(clipName)), madeAtRest(made == Made::Active)
    {
    }

    void OnEnable() override;

private:
    std::string clip;
    bool madeAtRest;
};

} // namespace glimmerix
