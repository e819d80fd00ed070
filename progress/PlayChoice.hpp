#pragma once

#include "progress/Player.hpp"

#include <cstdint>
#include <memory>

namespace glimmerix {

// The choice that the map and the home screen hand to the play screen: the
// chosen level's record, the mode and the background. It outlives screens,
// so the navigation object can set it before the play screen exists; the play
// context (PLayerInfo) reads it under its own name.
class PlayChoice {
public:
    static constexpr uint8_t CLASSIC_MODE = 0;
    static constexpr uint8_t MAP_MODE = 1;

    static inline std::shared_ptr<Player> MapPlayer = std::make_shared<Player>();
    static inline uint8_t MODE = MAP_MODE;
    static inline int32_t BACKGROUND = 0;
};

} // namespace glimmerix
