#include "board/JewelObj.hpp"
#include "bot/PlayState.hpp"
#include "bot/SwapLister.hpp"
#include "engine/Collider2D.hpp"
#include "engine/SceneObject.hpp"
#include "support/Required.hpp"
#include "BotBoards.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace glimmerix;

namespace {

using botboards::Code;
using botboards::Diagram;
using Pair = std::pair<std::pair<int, int>, std::pair<int, int>>;

// The board with one line move, (2, 1) down onto (2, 0) beside the two 1s of
// row 0, and a multicolor jewel in the top right corner with the star beside it.
Diagram Board()
{
    return Diagram().Set(0, 0, '1').Set(2, 1, '1').Set(6, 8, 'M').Set(5, 8, 'S');
}

std::vector<Pair> Listed(SwapLister& lister)
{
    std::vector<Pair> out;
    for (int i = 0; i < lister.List(); ++i) {
        out.push_back({{lister[i].from.x, lister[i].from.y}, {lister[i].to.x, lister[i].to.y}});
    }
    return out;
}

TEST(SwapLister, ListsTheSwapsTheGameAcceptsByItsOwnLineScans)
{
    struct Case {
        const char* what;
        std::vector<Code> codes;
        std::vector<Pair> expected;
    };
    const Case cases[] = {
        // The star may not meet the multicolor jewel; its other neighbour may.
        {"plain cells", {}, {{{2, 0}, {2, 1}}, {{6, 7}, {6, 8}}}},
        // An iced jewel cuts the row: the two 1s are one and the move is gone.
        {"ice under the left 1", {{0, 0, 15}}, {{{6, 7}, {6, 8}}}},
        // A locked jewel may be moved like any other; its line is unchanged.
        {"lock under the mover", {{2, 1, 14}}, {{{2, 0}, {2, 1}}, {{6, 7}, {6, 8}}}},
    };
    for (const Case& c : cases) {
        PlayFixture play(botboards::Level(c.codes));
        play.OpenAndSettle();
        play.LayJewels(Board().Text());
        SwapLister lister;
        EXPECT_EQ(Listed(lister), c.expected) << c.what;
    }
}

TEST(SwapLister, GivesTheGroupsTheSwapResolves)
{
    PlayFixture play(botboards::Level());
    play.OpenAndSettle();
    play.LayJewels(Board().Text());
    SwapLister lister;
    ASSERT_GE(lister.List(), 1);
    const SwapCandidate& line = lister[0];
    // The jewel of (2, 0) makes nothing where (2, 1) was; the 1 coming down lines up.
    EXPECT_EQ(line.moverGroup.Count(), 1);
    ASSERT_EQ(line.partnerGroup.Count(), 3);
    for (const JewelObj* member : line.partnerGroup) {
        EXPECT_EQ(member->jewel.JewelType, 1);
    }
}

TEST(SwapLister, LeavesOutJewelsThatCannotBeTouched)
{
    PlayFixture play(botboards::Level());
    play.OpenAndSettle();
    play.LayJewels(Board().Text());
    // A jewel still falling or new from a power jewel has its collider off.
    Required(Required(PlayState::JewelAt({2, 1})).Object().GetComponent<eng::Collider2D>()).enabled = false;
    SwapLister lister;
    const std::vector<Pair> listed = Listed(lister);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), Pair{{2, 0}, {2, 1}}), 0);
}

} // namespace
