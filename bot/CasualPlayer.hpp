#pragma once

#include "bot/SwapLister.hpp"
#include "engine/SeededRandom.hpp"

#include <cstdint>

namespace glimmerix {

// The numbers of the human-like player (where they come from: README, "The
// players").
struct CasualParams {
    // Seconds of game time to see a move on a plain board: log-normal with this
    // median and this spread of the logarithm (one player's looks; the spread
    // across players is CasualPopulation's).
    double medianThinkSeconds = 3.5;
    double thinkSpread = 0.5;
    // A board whose every cell carries a layer, a lock or ice takes this much
    // longer, in proportion.
    double busyThinkShare = 0.7;
    double minThinkSeconds = 0.8;
    double maxThinkSeconds = 12;
    // Softmax temperature over the scorer's values: at this difference the
    // better swap is e (2.7) times as likely.
    double temperature = 100;
    // A swap that moves a power jewel (blast, lightning, time, colour bomb) is
    // seen in this share of the looks.
    double powerNoticeChance = 0.5;
};

// The decisions of a casual player: how long a look at the board takes and
// which of the swaps it finds it makes. Its own seeded generator, so a run
// replays from its seed and the game's random numbers are left alone.
class CasualPlayer {
public:
    // The most swaps one look weighs.
    static constexpr int MAX_SWAPS = SwapLister::CAPACITY;

    explicit CasualPlayer(uint64_t seed, const CasualParams& params = {});

    const CasualParams& Params() const { return params; }

    // `busy` is the share of the board's cells that carry a layer or an effect.
    double ThinkSeconds(double busy);

    // Picks one of `count` swaps from the scorer's values; a swap whose
    // `power` flag is set is overlooked now and then. Returns -1 for none.
    int Choose(const int* scores, const bool* power, int count);

private:
    CasualParams params;
    eng::SeededRandom random;
};

} // namespace glimmerix
