#pragma once

#include "bot/PlayerKind.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerix {

// What a new player's session plays.
struct SessionOptions {
    double minutes = 60;
    uint64_t seed = 1;
    PlayerKind player = PlayerKind::Expert;
};

struct SessionResult {
    double minutes = 0;
    int levelsPlayed = 0;
    int levelsWon = 0;
    // The highest level the session started.
    int highestLevel = 0;
    // The seconds of the session at which each full-window card came up.
    std::vector<double> cardsAt;
};

// A new player's first session on the house network with its pacing, played
// the way a person goes through the screens: from the loading screen to the
// home screen's Play, the map's popup, the level, and its end panel (Next
// after a win, Restart after a loss), each card closed once it can be. It
// counts the full-window cards, to hold the pacing against its goal.
class SessionRunner {
public:
    // A player reads an end panel or a popup this long before pressing on.
    static constexpr double READ_SECONDS = 1.5;

    static SessionResult Run(const SessionOptions& options);
    // One line: the cards, the levels, cards per hour and levels per card.
    static std::string Line(const SessionResult& result);
};

} // namespace glimmerix
