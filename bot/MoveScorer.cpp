#include "bot/MoveScorer.hpp"

#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/Jewel.hpp"
#include "board/JewelObj.hpp"
#include "bot/PlayState.hpp"
#include "bot/SwapLister.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "play/PlayRules.hpp"
#include "play/PowerKinds.hpp"

#include <algorithm>
#include <array>

namespace glimmerix {

namespace {

constexpr std::array<BoardSpot, 4> NEIGHBOURS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

bool IsKind(const JewelObj* jewel, int32_t kind)
{
    return jewel && jewel->jewel.JewelType == kind;
}

const CellObj* CellAt(BoardSpot at)
{
    return GribManager::cell ? GribManager::cell->CellAt(at.x, at.y) : nullptr;
}

// A missing cell reads as 0, just like a cell without an effect, so callers can test for an effect
// without checking for holes first.
int EffectAt(BoardSpot at)
{
    const CellObj* cell = CellAt(at);
    return cell ? cell->cell.CellEffect : 0;
}

// No swap: a booster spent where the jewels stand.
const SwapCandidate NO_SWAP{{-1, -1}, {-1, -1}, {}, {}};

// Follows one swap, or one booster, through the match resolution and the
// powers it sets off.
class Predictor {
public:
    explicit Predictor(const SwapCandidate& chosen = NO_SWAP)
        : swap(chosen), mover(PlayState::JewelAt(chosen.from)), partner(PlayState::JewelAt(chosen.to))
    {
    }

    MoveOutcome Run()
    {
        // A swap needs a jewel at both ends; otherwise the outcome stays as it was created, with
        // no powers fired and no star followed.
        if (!mover || !partner) {
            return outcome;
        }
        Resolve(swap.moverGroup, *mover, *partner, swap.to);
        Resolve(swap.partnerGroup, *partner, *mover, swap.from);
        return Finish();
    }

    // The row is cleared, then the touched jewel goes with its power.
    MoveOutcome RowBooster(BoardSpot at)
    {
        Fire(PowerReach::Row, at);
        Destroy(at);
        return Finish();
    }

    // The touched jewel is drawn into a multicolor jewel, which then clears
    // the colour of the neighbour it is swapped with.
    MoveOutcome MulticolorBooster(BoardSpot at, BoardSpot neighbour)
    {
        const JewelObj* other = After(neighbour);
        if (!After(at) || !other) {
            return outcome;
        }
        // Destroy only notes the spot, so the neighbour's type can still be read for ClearKind.
        // ClearKind meets the neighbour again, and the repeat is ignored.
        Destroy(at);
        ++outcome.multicolors;
        Destroy(neighbour);
        ClearKind(other->jewel.JewelType);
        return Finish();
    }

private:
    // The order matters: FirePowers completes the destroyed set, CountCells adds the cells freed
    // beside it, and FollowStar needs both to know what has left the star's way.
    MoveOutcome Finish()
    {
        FirePowers();
        CountCells();
        FollowStar();
        return outcome;
    }

    // The jewel on a position once the two have changed places.
    JewelObj* After(BoardSpot at) const
    {
        // For a booster both ends of NO_SWAP are (-1, -1), so a spot on the board matches neither
        // and gives the jewel that really stands there.
        if (at == swap.from) {
            return partner;
        }
        if (at == swap.to) {
            return mover;
        }
        return PlayState::JewelAt(at);
    }

    BoardSpot PositionAfter(const JewelObj& jewel) const
    {
        if (&jewel == mover) {
            return swap.to;
        }
        if (&jewel == partner) {
            return swap.from;
        }
        return SpotOf(jewel.jewel.JewelPosition);
    }

    void Resolve(const JewelList& group, const JewelObj& own, const JewelObj& other, BoardSpot ownAt)
    {
        const SwapSide side = PlayRules::Resolves(own, group);
        if (side == SwapSide::Group) {
            for (const JewelObj* member : group) {
                Destroy(PositionAfter(*member));
            }
            if (group.Count() == GameController::BLAST_GROUP) {
                ++outcome.blasts;
                ++outcome.helps;
            } else if (group.Count() >= GameController::MULTICOLOR_GROUP) {
                ++outcome.multicolors;
                outcome.helps += 2;
            }
        } else if (side == SwapSide::ColourClear) {
            Destroy(ownAt);
            Destroy(PositionAfter(other));
            ClearKind(other.jewel.JewelType);
        }
    }

    void ClearKind(int32_t kind)
    {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS; ++y) {
                if (IsKind(After({x, y}), kind)) {
                    Destroy({x, y});
                }
            }
        }
    }

    void Destroy(BoardSpot at)
    {
        // Each spot is accepted once, which keeps pending within its one entry per board position
        // and lets a chain of powers come to an end.
        if (!InsideBoard(at.x, at.y) || outcome.destroyed.Has(at)) {
            return;
        }
        outcome.destroyed.Add(at);
        pending[static_cast<size_t>(pendingCount++)] = at;
    }

    // What the power of `reach` going off at `at` does, by the game's own rule.
    void Fire(PowerReach reach, BoardSpot at)
    {
        PowerKinds::ForEachReached(reach, at, [this, reach](BoardSpot there) {
            switch (PowerKinds::HitOn(reach, CellAt(there) != nullptr, EffectAt(there), After(there))) {
            case PowerHit::FreesEffect: outcome.freed.Add(there); break;
            case PowerHit::DestroysJewel: Destroy(there); break;
            case PowerHit::Nothing: break;
            }
        });
    }

    // Each destroyed power jewel fires in turn; what it hits may fire too.
    void FirePowers()
    {
        for (int i = 0; i < pendingCount; ++i) {
            const BoardSpot at = pending[static_cast<size_t>(i)];
            const JewelObj* jewel = After(at);
            if (const PowerKind* kind = jewel ? PowerKinds::Of(jewel->jewel.JewelPower) : nullptr) {
                Fire(kind->reach, at);
            }
        }
    }

    static bool HasCellBelow(BoardSpot at)
    {
        for (int y = at.y - 1; y >= 0; --y) {
            if (CellAt({at.x, y})) {
                return true;
            }
        }
        return false;
    }

    void CountCells()
    {
        outcome.destroyed.ForEach([this](BoardSpot at) {
            const CellObj* cell = CellAt(at);
            if (cell && cell->cell.CellType > Cell::PLAIN) {
                ++outcome.layers;
            }
            // Row 0 is the bottom, so the smallest y is the lowest row touched, which Score
            // rewards.
            outcome.lowestRow = std::min(outcome.lowestRow, at.y);
            for (const BoardSpot step : NEIGHBOURS) {
                const BoardSpot next{at.x + step.x, at.y + step.y};
                if (EffectAt(next) > 0) {
                    outcome.freed.Add(next);
                }
            }
        });
        // Runs as a second pass because the first one is still adding freed cells. A lock with no
        // cell anywhere below it in its column does not count.
        outcome.freed.ForEach([this](BoardSpot at) {
            if (EffectAt(at) == Cell::LOCK && HasCellBelow(at)) {
                ++outcome.locksHoldingUp;
            }
        });
    }

    // Cells the star still has to pass on its way down: the jewels left above
    // the first lock that stays, and everything from that lock down.
    int StarDistance(BoardSpot star, bool afterSwap) const
    {
        // Example after a swap: the star is in row 5, row 4 is destroyed and a lock stays in row
        // 2. Row 4 costs nothing, row 3 counts, and rows 2, 1 and 0 count from the lock down,
        // giving 4. Before the swap the same column gave 5.
        int distance = 0;
        bool blocked = false;
        for (int y = star.y - 1; y >= 0; --y) {
            const BoardSpot at{star.x, y};
            if (!CellAt(at)) {
                continue;
            }
            const bool lockStays = EffectAt(at) == Cell::LOCK && !(afterSwap && outcome.freed.Has(at));
            blocked = blocked || lockStays;
            if (blocked || !(afterSwap && outcome.destroyed.Has(at))) {
                ++distance;
            }
        }
        return distance;
    }

    void FollowStar()
    {
        const JewelObj* star = GameController::action ? GameController::action->JewelStar.Get() : nullptr;
        if (!star) {
            return;
        }
        const int before = StarDistance(SpotOf(star->jewel.JewelPosition), false);
        const int after = StarDistance(PositionAfter(*star), true);
        outcome.starRows = before - after;
        outcome.starHome = after == 0;
    }

    // Held by reference, so the candidate must outlive the predictor. NO_SWAP is a constant of the
    // file rather than a temporary for the same reason.
    const SwapCandidate& swap;
    JewelObj* mover;
    JewelObj* partner;
    MoveOutcome outcome;
    std::array<BoardSpot, BOARD_COLUMNS * BOARD_ROWS> pending{};
    int pendingCount = 0;
};

} // namespace

MoveOutcome MoveScorer::Predict(const SwapCandidate& swap)
{
    return Predictor(swap).Run();
}

int MoveScorer::Damage(const MoveOutcome& outcome)
{
    // Every jewel the move clears is a hit, and so is each jewel the help takes.
    return outcome.destroyed.Count() + outcome.helps;
}

MoveOutcome MoveScorer::PredictRowBooster(BoardSpot at)
{
    return Predictor().RowBooster(at);
}

MoveOutcome MoveScorer::PredictMulticolorBooster(BoardSpot at, BoardSpot partner)
{
    return Predictor().MulticolorBooster(at, partner);
}

int MoveScorer::Score(const MoveOutcome& outcome)
{
    if (PlayState::IsBossLevel()) {
        // Only the boss's health decides the level: damage now, power jewels
        // for damage later, freed cells for moves later.
        return BOSS_JEWEL * Damage(outcome) + BLAST * outcome.blasts + MULTICOLOR * outcome.multicolors
               + FREED_EFFECT * outcome.freed.Count() + LOW_MOVE * (BOARD_TOP_ROW - outcome.lowestRow);
    }
    const bool mapMode = MapMode();
    // Helps add to the score only in map mode. The last term favours low clears: one reaching row
    // 0 earns LOW_MOVE times BOARD_TOP_ROW, one in the top row earns nothing from it.
    return LAYER * outcome.layers + FREED_EFFECT * outcome.freed.Count() + LOCK_HOLDING_UP * outcome.locksHoldingUp
           + STAR_ROW * outcome.starRows + (outcome.starHome ? STAR_HOME : 0) + BLAST * outcome.blasts
           + MULTICOLOR * outcome.multicolors + (mapMode ? HELP * outcome.helps : 0)
           + JEWEL * outcome.destroyed.Count() + LOW_MOVE * (BOARD_TOP_ROW - outcome.lowestRow);
}

} // namespace glimmerix
