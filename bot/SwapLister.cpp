/*
 * Lists the swaps open to a player by trying neighbouring pairs without moving a jewel. List walks
 * the board, Consider drops pairs that cannot be touched, and Accepts judges the rest from the
 * groups GroupAt finds. Those groups are stored with the swap, so later users need not scan again.
 */
#include "bot/SwapLister.hpp"

#include "board/Jewel.hpp"
#include "board/JewelObj.hpp"
#include "board/Ulti.hpp"
#include "bot/PlayState.hpp"

namespace glimmerix {

namespace {

bool IsKind(const JewelObj& jewel, int32_t kind)
{
    return jewel.jewel.JewelType == kind;
}

} // namespace

JewelList SwapLister::GroupAt(JewelObj& jewel, BoardSpot there)
{
    const eng::Vec2 at{static_cast<float>(there.x), static_cast<float>(there.y)};
    const int32_t kind = jewel.jewel.JewelType;
    // The scans are given the position and kind to assume, so the jewel itself stays where it is.
    return Ulti::ListPlus(jewel.GetCollumn(at, kind, nullptr), jewel.GetRow(at, kind, nullptr), &jewel);
}

bool SwapLister::Accepts(JewelObj& mover, JewelObj& partner, JewelList& moverGroup, JewelList& partnerGroup)
{
    const eng::Vec2 moverAt = mover.jewel.JewelPosition;
    const eng::Vec2 partnerAt = partner.jewel.JewelPosition;
    // Each jewel is tried on the other's position. Both groups are filled in even when the swap is
    // then refused.
    moverGroup = GroupAt(mover, {static_cast<int>(partnerAt.x), static_cast<int>(partnerAt.y)});
    partnerGroup = GroupAt(partner, {static_cast<int>(moverAt.x), static_cast<int>(moverAt.y)});
    const bool multicolor = IsKind(mover, Jewel::MULTICOLOR) || IsKind(partner, Jewel::MULTICOLOR);
    const bool star = IsKind(mover, Jewel::STAR) || IsKind(partner, Jewel::STAR);
    // Comes before the match test, so a star paired with a multicolor jewel is refused whatever
    // the groups hold.
    if (star && multicolor) {
        return false;
    }
    return multicolor || moverGroup.Count() >= JewelObj::MATCH_SIZE || partnerGroup.Count() >= JewelObj::MATCH_SIZE;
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
            // Looking just up and right meets each pair once: (2,3) with (2,4) is found from (2,3)
            // and not again from (2,4).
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
