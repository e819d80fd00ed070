#pragma once

#include "board/JewelList.hpp"
#include "engine/Math.hpp"
#include "play/GameController.hpp"

#include <cstdint>

namespace glimmerix {

class JewelObj;

// A swap attempt's verdict: whether the game takes it, and the two groups it
// then hands to match resolution.
struct SwapVerdict {
    bool accepted = false;
    // The mover's group standing where the partner was, and the partner's
    // standing where the mover was.
    JewelList moverGroup;
    JewelList partnerGroup;
};

// What one side of a taken swap resolves.
enum class SwapSide {
    Nothing,
    // Its group of three or more.
    Group,
    // A multicolor jewel without a line clears the other jewel's colour.
    ColourClear,
};

// What an armed booster does with the jewel it is touched on.
enum class BoosterVerdict {
    // Spent on the jewel.
    Takes,
    // The touch is refused; the booster stays armed.
    Refuses,
    // The touch is passed by, as if it missed the board; the booster stays armed.
    PassesBy,
};

// The rules of a move: the play controller plays by them and the bot plans by
// them, so a change here changes both and the bot never plays another game.
class PlayRules {
public:
    // The group a jewel would make standing on `there`: its column from the
    // bottom up, the jewel, its row from left to right.
    static JewelList GroupAt(JewelObj& jewel, eng::Vec2 there);
    // Whether jewels of these kinds may be swapped at all: the star never
    // meets a multicolor jewel.
    static bool KindsMayMeet(int32_t kind, int32_t otherKind);
    // `mover` onto `partner`'s cell and `partner` onto `mover`'s: taken for a
    // line of three on either side or a multicolor jewel in the swap, unless
    // the kinds may not meet.
    static SwapVerdict JudgeSwap(JewelObj& mover, JewelObj& partner);
    // What the side of `jewel`, with the group it makes where it lands,
    // resolves once the swap is taken.
    static SwapSide Resolves(const JewelObj& jewel, const JewelList& group);
    // The star is passed by; a multicolor jewel refuses both boosters, and a
    // jewel that already clears its row refuses the row booster.
    static BoosterVerdict JudgeBooster(GameController::BoosterType booster, const JewelObj& target);
};

} // namespace glimmerix
