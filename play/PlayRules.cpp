/*
 * Judges moves and leaves carrying them out to the caller. JudgeSwap builds the group each jewel
 * would make in the other's cell and decides whether the swap stands; Resolves then says what each
 * side does with its group.
 */
#include "play/PlayRules.hpp"

#include "board/Jewel.hpp"
#include "board/JewelObj.hpp"
#include "board/Ulti.hpp"
#include "play/PowerKinds.hpp"

namespace glimmerix {

namespace {

bool EitherIs(int32_t kind, int32_t otherKind, int32_t wanted)
{
    return kind == wanted || otherKind == wanted;
}

} // namespace

// The jewel may still stand elsewhere, so the search starts from `there` and the jewel itself is
// added to what is found.
JewelList PlayRules::GroupAt(JewelObj& jewel, eng::Vec2 there)
{
    const int32_t kind = jewel.jewel.JewelType;
    return Ulti::ListPlus(jewel.GetCollumn(there, kind, nullptr), jewel.GetRow(there, kind, nullptr), &jewel);
}

bool PlayRules::KindsMayMeet(int32_t kind, int32_t otherKind)
{
    return !(EitherIs(kind, otherKind, Jewel::STAR) && EitherIs(kind, otherKind, Jewel::MULTICOLOR));
}

SwapVerdict PlayRules::JudgeSwap(JewelObj& mover, JewelObj& partner)
{
    SwapVerdict verdict;
    verdict.moverGroup = GroupAt(mover, partner.jewel.JewelPosition);
    verdict.partnerGroup = GroupAt(partner, mover.jewel.JewelPosition);
    const int32_t kind = mover.jewel.JewelType;
    const int32_t otherKind = partner.jewel.JewelType;
    const bool line =
        verdict.moverGroup.Count() >= JewelObj::MATCH_SIZE || verdict.partnerGroup.Count() >= JewelObj::MATCH_SIZE;
    // A multicolor jewel needs no line, but the ban on meeting the star outweighs even a full
    // line.
    verdict.accepted = KindsMayMeet(kind, otherKind) && (line || EitherIs(kind, otherKind, Jewel::MULTICOLOR));
    return verdict;
}

SwapSide PlayRules::Resolves(const JewelObj& jewel, const JewelList& group)
{
    // The group is tested first, so a multicolor jewel in a line of its own kind resolves as a
    // group and clears no colour.
    if (group.Count() >= JewelObj::MATCH_SIZE) {
        return SwapSide::Group;
    }
    return jewel.jewel.JewelType == Jewel::MULTICOLOR ? SwapSide::ColourClear : SwapSide::Nothing;
}

BoosterVerdict PlayRules::JudgeBooster(GameController::BoosterType booster, const JewelObj& target)
{
    const int32_t kind = target.jewel.JewelType;
    if (kind == Jewel::STAR) {
        return BoosterVerdict::PassesBy;
    }
    if (kind == Jewel::MULTICOLOR) {
        return BoosterVerdict::Refuses;
    }
    // Null for a jewel without a power, which therefore takes either booster. A row-clearing jewel
    // refuses the row booster but still takes MultiColor.
    const PowerKind* power = PowerKinds::Of(target.jewel.JewelPower);
    const bool clearsItsRow = power && power->reach == PowerReach::Row;
    const bool rowBooster = booster != GameController::BoosterType::MultiColor;
    return rowBooster && clearsItsRow ? BoosterVerdict::Refuses : BoosterVerdict::Takes;
}

} // namespace glimmerix
