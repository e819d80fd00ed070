#pragma once

#include "engine/Behaviour.hpp"

#include <string>
#include <vector>

namespace glimmerix {

// The play screen's backdrop: the picture of the current level's background index.
class SetBackground : public eng::Behaviour {
public:
    std::vector<std::string> Background;

    void Start() override;
};

} // namespace glimmerix
