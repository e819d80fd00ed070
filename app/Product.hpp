#pragma once

#include "engine/Application.hpp"

#include <string_view>

namespace glimmerix {

// The game's own names and installed folders, from the build settings: the
// engine learns them from here before anything else runs.
class Product {
public:
    // The player's files live in a folder of this name under the data and state homes.
    static constexpr std::string_view DATA_FOLDER = "glimmerix";

    static eng::ProductInfo Info();
    // Hands Info() to the engine.
    static void Install();
};

} // namespace glimmerix
