#pragma once

#include <string>

namespace glimmerix {

// The pages the home screen's link buttons open, as the build names them. A
// link the build leaves empty has no page to open: its button is hidden and,
// for the rate link, the game never asks to be rated.
struct GameLinks {
    std::string moreGames;
    std::string privacy;
    std::string rate;

    // Starts as the build's settings; tests name their own.
    static GameLinks& Current();
};

} // namespace glimmerix
