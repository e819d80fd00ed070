#pragma once

#include "bot/CasualPlayer.hpp"
#include "bot/InvariantChecker.hpp"
#include "bot/PlayerKind.hpp"

#include <cstdint>

namespace glimmerix {

// What one run plays.
struct RunOptions {
    // A level of the map, unless `classic` is set.
    int level = 1;
    bool classic = false;
    uint64_t seed = 1;
    PlayerKind player = PlayerKind::Expert;
    // Who the casual player is.
    CasualParams casual;
    bool checkInvariants = InvariantChecker::ON_BY_DEFAULT;
    // A run still going after this much game time has hung; 0 takes the
    // mode's own limit.
    double maxGameSeconds = 0;
    // A classic run stops after passing this many classic levels; 0 plays
    // on until the run is lost.
    int classicLevels = 0;
    // The bot spends the boosters it has when they help; off, runs stay
    // comparable with the figures taken before boosters existed.
    bool useBoosters = false;
    // Play on the current settings store, saving wins into it, instead of a
    // fresh in-memory one.
    bool useCurrentStore = false;
};

} // namespace glimmerix
