/*
 * Checks that SwapLister and the play controller agree on which swaps count as moves. For each of
 * three boards the test gathers the lister's swaps into an ordered set, then tries the
 * neighbouring pairs one by one on the controller, and compares the two sets in both directions. A
 * swap is a pair of spots and its direction matters, so both sides have to name the spot with the
 * smaller x or y first.
 */
#include "board/JewelObj.hpp"
#include "bot/PlayState.hpp"
#include "bot/SwapLister.hpp"
#include "engine/SceneObject.hpp"
#include "play/GameController.hpp"
#include "support/Required.hpp"
#include "BotBoards.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace glimmerix;

namespace {

using botboards::Diagram;
using Swap = std::pair<BoardSpot, BoardSpot>;

// Compares all four coordinates, so the set drops a swap as a duplicate only when both spots
// agree; (0, 0) onto (1, 0) and its reverse are two entries.
struct SwapOrder {
    bool operator()(const Swap& a, const Swap& b) const
    {
        const auto key = [](const Swap& s) { return std::make_tuple(s.first.x, s.first.y, s.second.x, s.second.y); };
        return key(a) < key(b);
    }
};
using SwapSet = std::set<Swap, SwapOrder>;

std::string Name(const Swap& s)
{
    return "(" + std::to_string(s.first.x) + ", " + std::to_string(s.first.y) + ") onto (" + std::to_string(s.second.x)
           + ", " + std::to_string(s.second.y) + ")";
}

SwapSet BotSwaps()
{
    SwapSet out;
    SwapLister lister;
    for (int i = 0; i < lister.List(); ++i) {
        out.insert({lister[i].from, lister[i].to});
    }
    return out;
}

// The play controller's own verdict: the swap attempt exchanges the two in
// the tables at once when it takes the swap, and only nudges them otherwise.
bool GameTakes(PlayFixture& play, const std::string& board, Swap swap)
{
    // An accepted swap leaves the tables changed, so the board is laid afresh before each attempt.
    play.LayJewels(board);
    JewelObj* mover = PlayState::JewelAt(swap.first);
    JewelObj* partner = PlayState::JewelAt(swap.second);
    // An empty cell or an untouchable jewel counts as a refusal, and the controller is not asked.
    if (!mover || !partner || !PlayState::Touchable(*mover) || !PlayState::Touchable(*partner)) {
        return false;
    }
    Required(GameController::action).RuleChecker(mover->Object(), partner->Object());
    const eng::Vec2 to{static_cast<float>(swap.second.x), static_cast<float>(swap.second.y)};
    return mover->jewel.JewelPosition == to;
}

TEST(SameRule, TheBotListsExactlyTheSwapsTheGameTakes)
{
    struct Case {
        const char* what;
        Diagram board;
    };
    const Case cases[] = {
        {"a line move, the star beside a multicolor",
         Diagram().Set(0, 0, '1').Set(2, 1, '1').Set(6, 8, 'M').Set(5, 8, 'S')},
        {"two multicolors side by side, a line of four",
         Diagram().Set(3, 4, 'M').Set(4, 4, 'M').Set(2, 3, '5').Set(0, 2, '5').Set(1, 2, '5').Set(3, 2, '5')},
        {"the star under a line of five",
         Diagram().Set(3, 0, 'S').Set(0, 1, '2').Set(1, 1, '2').Set(2, 2, '2').Set(3, 1, '2').Set(4, 1, '2')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture play(botboards::Level());
        play.OpenAndSettle();
        const std::string board = c.board.Text();
        play.LayJewels(board);
        const SwapSet bot = BotSwaps();
        // With both sets empty the two loops below would compare nothing and pass.
        ASSERT_FALSE(bot.empty());
        SwapSet game;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS; ++y) {
                // Trying only the neighbours at x + 1 and y + 1 visits each adjacent pair once;
                // InsideBoard drops those past the last column or row.
                for (const BoardSpot to : {BoardSpot{x + 1, y}, BoardSpot{x, y + 1}}) {
                    if (InsideBoard(to.x, to.y) && GameTakes(play, board, {{x, y}, to})) {
                        game.insert({{x, y}, to});
                    }
                }
            }
        }
        for (const Swap& s : game) {
            EXPECT_TRUE(bot.count(s)) << "the game takes " << Name(s) << ", the bot leaves it out";
        }
        for (const Swap& s : bot) {
            EXPECT_TRUE(game.count(s)) << "the bot lists " << Name(s) << ", the game refuses it";
        }
    }
}

} // namespace
