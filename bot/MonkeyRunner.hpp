#pragma once

#include "bot/InvariantChecker.hpp"
#include "bot/Monkey.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimmerix {

struct MonkeyOptions {
    int frames = 100000;
    uint64_t seed = 1;
    // Start on a level of the map or a classic game instead of the first screen.
    std::optional<int> level;
    bool classic = false;
    bool checkInvariants = InvariantChecker::ON_BY_DEFAULT;
};

struct MonkeyResult {
    uint64_t frames = 0;
    Monkey::Counts actions;
    // The game asked to quit; the monkey opened it again.
    int relaunches = 0;
    // Links the game asked the system to open (recorded, never opened).
    int links = 0;
    // How often the play state turned to each of PLAYING, PAUSE, WIN and
    // LOST: how far the session got into levels and their ends.
    std::array<int, 4> states{};
    // Every screen that was up, in the order first seen.
    std::vector<std::string> screens;
    uint64_t seed = 0;
    // The first broken invariant, when one broke; the session stops there.
    std::string violation;
    // What stalled and from which frame, when the game stalled; the session stops there.
    std::string stall;
    double wallMs = 0;
};

// A monkey session on the headless backend: the game from its first screen
// (or a chosen level) with random input for a number of frames, every frame
// checked for stalls and, when asked, invariants (see MonkeySession).
class MonkeyRunner {
public:
    static MonkeyResult Run(const MonkeyOptions& options);
    static std::string Line(const MonkeyResult& result);
    static std::string Json(const MonkeyResult& result);
};

} // namespace glimmerix
