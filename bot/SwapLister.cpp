/*
 * Builds the list of acceptable swaps by offering neighbouring pairs to the game's own swap rule.
 * List clears the old result first, so references into it do not outlast the next call.
 */
#include "bot/SwapLister.hpp"

#include "bot/PlayState.hpp"
#include "play/PlayRules.hpp"

namespace glimmerix {

bool SwapLister::Accepts(JewelObj& mover, JewelObj& partner, JewelList& moverGroup, JewelList& partnerGroup)
{
    const SwapVerdict verdict = PlayRules::JudgeSwap(mover, partner);
    // The groups are copied out even when the swap is refused, so callers must go by the returned
    // verdict.
    moverGroup = verdict.moverGroup;
    partnerGroup = verdict.partnerGroup;
    return verdict.accepted;
}

void SwapLister::Consider(BoardSpot from, BoardSpot to)
{
    JewelObj* mover = PlayState::JewelAt(from);
    JewelObj* partner = PlayState::JewelAt(to);
    if (!mover || !partner || !PlayState::Touchable(*mover) || !PlayState::Touchable(*partner)) {
        return;
    }
    SwapCandidate candidate{from, to, {}, {}};
    if (Accepts(*mover, *partner, candidate.moverGroup, candidate.partnerGroup)) {
        swaps.Add(candidate);
    }
}

int SwapLister::List()
{
    swaps.Clear();
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            // Looking only up and right meets each pair once: (2,3) with (2,4) is tried from (2,3)
            // alone.
            if (y < BOARD_TOP_ROW) {
                Consider({x, y}, {x, y + 1});
            }
            if (x < BOARD_RIGHT_COLUMN) {
                Consider({x, y}, {x + 1, y});
            }
        }
    }
    return swaps.Count();
}

} // namespace glimmerix
