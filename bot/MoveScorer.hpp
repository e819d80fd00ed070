#pragma once

#include "bot/BoardMask.hpp"
#include "bot/SwapLister.hpp"

#include <limits>

namespace glimmerix {

class JewelObj;

// What a swap is expected to do to the board, before any cascade.
struct MoveOutcome {
    // Positions whose jewel is destroyed or drawn into a power jewel, powers
    // that fire in turn included.
    BoardMask destroyed;
    // Cells whose lock or ice breaks.
    BoardMask freed;
    // Freed locks that were holding up a column (cells below them wait for jewels).
    int locksHoldingUp = 0;
    int layers = 0;
    int blasts = 0;
    int multicolors = 0;
    // Random help the game gives big groups (a broken effect, a cleared layer,
    // a jewel under the star).
    int helps = 0;
    // Cells the star comes nearer the bottom of its column.
    int starRows = 0;
    bool starHome = false;
    // The lowest row touched; low moves stir up more cascades.
    int lowestRow = BOARD_TOP_ROW;
};

// The heuristic that chooses the bot's swap: it predicts each swap's outcome
// from the tables and weighs it by what the level asks for.
class MoveScorer {
public:
    static constexpr int LAYER = 100;
    static constexpr int FREED_EFFECT = 60;
    static constexpr int LOCK_HOLDING_UP = 60;
    static constexpr int STAR_ROW = 250;
    static constexpr int STAR_HOME = 10000;
    static constexpr int BLAST = 50;
    static constexpr int MULTICOLOR = 120;
    static constexpr int HELP = 40;
    static constexpr int JEWEL = 10;
    // Every scored jewel hits the boss.
    static constexpr int BOSS_JEWEL = 40;
    static constexpr int LOW_MOVE = 1;

    static MoveOutcome Predict(const SwapCandidate& swap);
    // Spending the row booster on the jewel at `at`.
    static MoveOutcome PredictRowBooster(BoardSpot at);
    // Spending the multicolor booster on the jewel at `at`, with the swap of
    // the new multicolor jewel onto the neighbour `partner` that follows.
    static MoveOutcome PredictMulticolorBooster(BoardSpot at, BoardSpot partner);
    static int Score(const MoveOutcome& outcome);
    // Hits on the boss the move deals before any cascade.
    static int Damage(const MoveOutcome& outcome);

    // The index of the best-scored listed swap that `usable` lets through, and
    // its score; -1 for none.
    template <class Usable>
    static int Best(const SwapLister& swaps, Usable usable, int& bestScore)
    {
        int best = -1;
        bestScore = std::numeric_limits<int>::min();
        for (int i = 0; i < swaps.Count(); ++i) {
            if (!usable(swaps[i])) {
                continue;
            }
            const int score = Score(Predict(swaps[i]));
            if (score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        return best;
    }
};

} // namespace glimmerix
