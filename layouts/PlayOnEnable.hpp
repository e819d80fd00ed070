#pragma once

#include "engine/Behaviour.hpp"

#include <string>
#include <utility>

// Plays a clip of its object's animation player whenever the object is
// switched on again, so switching an effect off and on restarts it. The
// object is made at rest: its first switch-on plays nothing.
class PlayOnEnable : public eng::Behaviour {
public:
    explicit PlayOnEnable(std::string clipName) : clip(std::move(clipName)) {}

    void OnEnable() override;

private:
    std::string clip;
    bool madeAtRest = true;
};
