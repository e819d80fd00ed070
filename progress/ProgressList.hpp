#pragma once

#include "progress/Player.hpp"
#include "progress/StoredKeys.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerix {

// The program-wide progress list that the map, the play screen and the win
// screen share, and the first-use progress it starts from. It lives below the
// screens so the win screen can write it without knowing the map, whose
// loader (DataLoader) publishes it under its own name.
class ProgressList {
public:
    static constexpr std::string_view KEY_FRISTTIME = StoredKeys::FIRST_TIME;

    // Element i is level i + 1; empty until the map or a win has loaded it.
    static inline std::vector<std::shared_ptr<Player>> MyData;

    // The stored form of the first-use progress of all 720 levels.
    static std::string DefaultProgress();
    // Stores the first-use progress unless it is already there.
    static void SeedFirstUse();
};

} // namespace glimmerix
