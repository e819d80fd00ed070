/*
 * These tests lay out a board, describe one swap and compare the predicted outcome with cells and
 * counts worked out by hand. The swap must first go through the lister's acceptance check, which
 * is handed the groups of both jewels that the prediction then works from. The last test scores
 * two invented outcomes on a normal and on a boss level, where the preference between them turns
 * round.
 */
#include "board/JewelObj.hpp"
#include "bot/MoveScorer.hpp"
#include "bot/PlayState.hpp"
#include "bot/SwapLister.hpp"
#include "play/GameController.hpp"
#include "BotBoards.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace glimmerix;

namespace {

using botboards::Code;
using botboards::Diagram;
using Spots = std::vector<std::pair<int, int>>;

// The diagram holds only kinds, so a power is put on the jewel at this cell after the board has
// been laid.
struct Power {
    int x;
    int y;
    int power;
};

// One swap with its board and expected result. The lists of destroyed and freed cells are compared
// in order, and more may be null when there is nothing else to check.
struct Case {
    const char* what;
    std::vector<Code> codes;
    std::function<void(Diagram&)> lay;
    std::vector<Power> powers;
    BoardSpot from;
    BoardSpot to;
    Spots destroyed;
    Spots freed;
    std::function<void(const MoveOutcome&)> more;
};

// Keeps the order in which the mask is walked, so expected lists must be written column by column,
// each from the bottom up.
Spots SpotsOf(const BoardMask& mask)
{
    Spots out;
    mask.ForEach([&](BoardSpot at) { out.push_back({at.x, at.y}); });
    return out;
}

// Row 0 holds 1, 1 at columns 0 and 1; the 1 at (2, 1) comes down onto (2, 0).
void RowOfOnes(Diagram& board)
{
    board.Set(0, 0, '1').Set(2, 1, '1');
}

MoveOutcome PredictCase(const Case& c)
{
    PlayFixture play(botboards::Level(c.codes));
    play.OpenAndSettle();
    Diagram board;
    c.lay(board);
    play.LayJewels(board.Text());
    for (const Power& p : c.powers) {
        // Powers go on after LayJewels, since they are set on the jewels it has placed.
        PlayState::JewelAt({p.x, p.y})->jewel.JewelPower = p.power;
    }
    SwapCandidate swap{c.from, c.to, {}, {}};
    // This call does more than check: the groups passed to it start out empty and are part of the
    // swap given to Predict, so it has to run first.
    EXPECT_TRUE(SwapLister::Accepts(*PlayState::JewelAt(c.from), *PlayState::JewelAt(c.to), swap.moverGroup,
        swap.partnerGroup)) << c.what;
    return MoveScorer::Predict(swap);
}

TEST(MoveScorer, PredictsWhatASwapDestroysFreesAndClears)
{
    // In the first case two of the three cells are layered and lose one layer each, hence 2. The
    // blast at (1, 0) reaches columns 0 to 2 and rows 0 and 1, six cells, as the board ends below
    // it. The lightning takes row 0 except (5, 0), where the iced jewel is freed and therefore
    // appears in the other list.
    const Case cases[] = {
        {"a line of three on layered cells", {{0, 0, 3}, {1, 0, 2}}, RowOfOnes, {}, {2, 1}, {2, 0},
            {{0, 0}, {1, 0}, {2, 0}}, {},
            [](const MoveOutcome& o) { EXPECT_EQ(o.layers, 2); }},
        {"a blast jewel in the line fires around itself", {}, RowOfOnes, {{1, 0, GameController::BOOM}}, {2, 1},
            {2, 0}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}, {}, nullptr},
        {"row lightning frees the iced jewel instead of destroying it", {{5, 0, 15}}, RowOfOnes,
            {{1, 0, GameController::ROW_LIGHTING}}, {2, 1}, {2, 0},
            {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}}, {{5, 0}}, nullptr},
        {"a freed lock that holds up its column", {{0, 1, 14}}, RowOfOnes, {}, {2, 1}, {2, 0},
            {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}},
            [](const MoveOutcome& o) { EXPECT_EQ(o.locksHoldingUp, 1); }},
        {"a line of four leaves a blast jewel", {},
            [](Diagram& d) { RowOfOnes(d); d.Set(3, 0, '1'); }, {}, {2, 1}, {2, 0},
            {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {},
            [](const MoveOutcome& o) {
                EXPECT_EQ(o.blasts, 1);
                EXPECT_EQ(o.helps, 1);
            }},
        {"the star falls one cell for the jewel going under it", {},
            [](Diagram& d) { RowOfOnes(d); d.Set(2, 2, 'S'); }, {}, {2, 1}, {2, 0},
            {{0, 0}, {1, 0}, {2, 0}}, {},
            [](const MoveOutcome& o) {
                // The cleared cell (2, 0) lies below the star, which drops from row 2 to row 1.
                // That is one row gained, but not yet the bottom.
                EXPECT_EQ(o.starRows, 1);
                EXPECT_FALSE(o.starHome);
            }},
        {"the star swapped down onto the bottom cell", {},
            [](Diagram& d) { d.Set(3, 1, 'S').Set(4, 1, '3').Set(5, 1, '3'); }, {}, {3, 1}, {3, 0},
            {{3, 1}, {4, 1}, {5, 1}}, {},
            [](const MoveOutcome& o) {
                // The 3 from (3, 0) goes up and joins the 3s at (4, 1) and (5, 1), which makes the
                // swap valid, while the star lands on row 0.
                EXPECT_EQ(o.starRows, 1);
                EXPECT_TRUE(o.starHome);
            }},
    };
    for (const Case& c : cases) {
        const MoveOutcome outcome = PredictCase(c);
        EXPECT_EQ(SpotsOf(outcome.destroyed), c.destroyed) << c.what;
        EXPECT_EQ(SpotsOf(outcome.freed), c.freed) << c.what;
        if (c.more) {
            c.more(outcome);
        }
    }
}

TEST(MoveScorer, AMulticolorSwapClearsEveryJewelOfTheOtherKind)
{
    PlayFixture play(botboards::Level());
    play.OpenAndSettle();
    play.LayJewels(Diagram().Set(3, 4, 'M').Text());
    // Counted on the laid board instead of being written down. The pattern holds twelve 4s and the
    // multicolor jewel replaced a 5, so 13 cells are expected, the multicolor jewel included.
    int fours = 0;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            fours += PlayState::JewelAt({x, y})->jewel.JewelType == 4 ? 1 : 0;
        }
    }
    // (3, 5) holds kind (3 + 10) mod 6 = 1; (4, 4) holds (4 + 8) mod 6 = 0; (2, 4) holds 4.
    SwapCandidate swap{{3, 4}, {2, 4}, {}, {}};
    ASSERT_TRUE(SwapLister::Accepts(*PlayState::JewelAt(swap.from), *PlayState::JewelAt(swap.to), swap.moverGroup,
        swap.partnerGroup));
    const MoveOutcome outcome = MoveScorer::Predict(swap);
    EXPECT_EQ(outcome.destroyed.Count(), fours + 1);
    EXPECT_TRUE(outcome.destroyed.Has({3, 4}));
}

} // namespace

namespace {

// The cells lie side by side on row 0 from column 0, so destroyed must not exceed the seven
// columns. Only the two values the scores are compared on are set.
MoveOutcome Outcome(int destroyed, int layers)
{
    MoveOutcome outcome;
    for (int x = 0; x < destroyed; ++x) {
        outcome.destroyed.Add({x, 0});
    }
    outcome.layers = layers;
    return outcome;
}

// On a boss level only the damage counts: a move that clears more jewels
// beats one that wears layers down, which a normal level prefers.
TEST(MoveScorer, OnABossLevelTheMoveThatDealsMoreDamageWins)
{
    const MoveOutcome layered = Outcome(3, 3);
    const MoveOutcome wide = Outcome(5, 0);
    EXPECT_EQ(MoveScorer::Damage(wide), 5);
    {
        // The inner scope closes the normal level before the boss level opens. Score takes no
        // level as an argument, so its answer depends on the screen that is open.
        PlayFixture play(botboards::Level());
        play.OpenAndSettle();
        EXPECT_GT(MoveScorer::Score(layered), MoveScorer::Score(wide));
    }
    PlayOptions boss = botboards::Level();
    boss.level = "6";
    boss.levelText = PlayFixture::WithBoss(boss.levelText, 100, 270, 1);
    PlayFixture play(boss);
    play.OpenAndSettle();
    // Without this check a level that failed to load its boss would show up only as a puzzling
    // score.
    ASSERT_TRUE(PlayState::IsBossLevel());
    EXPECT_GT(MoveScorer::Score(wide), MoveScorer::Score(layered));
}

} // namespace
