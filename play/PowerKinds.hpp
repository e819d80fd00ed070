#pragma once

#include "board/BoardGrid.hpp"
#include "board/Jewel.hpp"
#include "board/JewelObj.hpp"
#include "play/GameController.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace glimmerix {

// What a power clears when its jewel goes, around the jewel's cell (the cell
// itself left out). The play controller clears it and the bot predicts it
// from this one entry.
enum class PowerReach {
    Nothing,
    // The eight cells around.
    Around,
    Row,
    Column,
};

// What a power going off does to one spot it reaches.
enum class PowerHit {
    Nothing,
    // The cell's lock or ice breaks; its jewel stays.
    FreesEffect,
    DestroysJewel,
};

// The picture the win finale bursts over a jewel that still holds a power.
enum class PowerBurst {
    None,
    Blast,
    Lightning,
    Clock,
};

struct PowerKind {
    // The code a jewel's JewelPower holds.
    int32_t power;
    PowerReach reach;
    // Going, it adds seconds to the clock.
    bool addsTime;
    // The energy bar gives it to a random plain jewel.
    bool energyGift;
    // How its mark on the board and its finale burst are turned, in degrees.
    float turn;
    PowerBurst burst;
};

// Every power, once: the one place a new power goes. How it is made stays
// where it is made (a group, the refill, the energy bar).
class PowerKinds {
public:
    static constexpr float QUARTER_TURN = 90;

    static constexpr std::array<PowerKind, 5> ALL = {{
        {GameController::BOOM, PowerReach::Around, false, false, 0, PowerBurst::Blast},
        {GameController::ROW_LIGHTING, PowerReach::Row, false, true, 0, PowerBurst::Lightning},
        {GameController::COLLUMN_LIGHTING, PowerReach::Column, false, true, QUARTER_TURN, PowerBurst::Lightning},
        {GameController::TIME, PowerReach::Nothing, true, false, 0, PowerBurst::Clock},
        // The multicolor jewel's power works through its swap, not when it goes.
        {GameController::MAGIC, PowerReach::Nothing, false, false, 0, PowerBurst::None},
    }};

    // The entry of a power code; null for 0 and unknown codes.
    static constexpr const PowerKind* Of(int32_t power)
    {
        for (const PowerKind& kind : ALL) {
            if (kind.power == power) {
                return &kind;
            }
        }
        return nullptr;
    }

    static constexpr bool Has(int32_t power)
    {
        for (const PowerKind& kind : ALL) {
            if (kind.power == power) {
                return true;
            }
        }
        return false;
    }

    // Each spot `reach` covers from `at`, `at` itself left out, in the order
    // the game clears them.
    template <class Visit>
    static void ForEachReached(PowerReach reach, BoardSpot at, Visit visit)
    {
        switch (reach) {
        case PowerReach::Around:
            for (int x = at.x - 1; x <= at.x + 1; ++x) {
                for (int y = at.y - 1; y <= at.y + 1; ++y) {
                    if (BoardSpot{x, y} != at) {
                        visit(BoardSpot{x, y});
                    }
                }
            }
            break;
        case PowerReach::Row:
            for (int x = 0; x < BOARD_COLUMNS; ++x) {
                if (x != at.x) {
                    visit(BoardSpot{x, at.y});
                }
            }
            break;
        case PowerReach::Column:
            for (int y = 0; y < BOARD_ROWS; ++y) {
                if (y != at.y) {
                    visit(BoardSpot{at.x, y});
                }
            }
            break;
        case PowerReach::Nothing: break;
        }
    }

    // The star is never hit. A blast destroys every other jewel it reaches,
    // whatever its cell holds; a line, on the cells it crosses, breaks a
    // lock or ice (the jewel under it stays) and destroys the other jewels.
    static PowerHit HitOn(PowerReach reach, bool isCell, int cellEffect, const JewelObj* jewel)
    {
        const bool hittable = jewel && jewel->jewel.JewelType != Jewel::STAR;
        if (reach == PowerReach::Around) {
            return hittable ? PowerHit::DestroysJewel : PowerHit::Nothing;
        }
        if (!isCell) {
            return PowerHit::Nothing;
        }
        if (cellEffect > 0) {
            return PowerHit::FreesEffect;
        }
        return hittable ? PowerHit::DestroysJewel : PowerHit::Nothing;
    }

    // The powers the energy bar gives, in table order.
    static constexpr int GiftCount()
    {
        int count = 0;
        for (const PowerKind& kind : ALL) {
            count += kind.energyGift ? 1 : 0;
        }
        return count;
    }
    static constexpr int32_t Gift(int index)
    {
        for (const PowerKind& kind : ALL) {
            if (kind.energyGift && index-- == 0) {
                return kind.power;
            }
        }
        return 0;
    }

    static constexpr bool CodesDistinct()
    {
        for (std::size_t i = 0; i < ALL.size(); ++i) {
            for (std::size_t j = i + 1; j < ALL.size(); ++j) {
                if (ALL[i].power == ALL[j].power) {
                    return false;
                }
            }
        }
        return !Has(0);
    }
};

static_assert(PowerKinds::CodesDistinct(), "each power code is listed once, and 0 means none");
// Every code of GameController::Power has its entry.
static_assert(PowerKinds::Has(GameController::BOOM) && PowerKinds::Has(GameController::ROW_LIGHTING)
              && PowerKinds::Has(GameController::COLLUMN_LIGHTING) && PowerKinds::Has(GameController::TIME)
              && PowerKinds::Has(GameController::MAGIC));

} // namespace glimmerix
