/*
 * Checks how a board is filled and how single cells are replaced, mostly by opening a level
 * through PlayFixture and reading the jewels back with JewelAt. Cells are (x, y) on seven columns
 * and nine rows, with y counted up from the bottom, so the first line of a laid diagram is row 8.
 * The board tests call OpenAndSettle first and then look at the shared spawner, Supporter and
 * GameController objects. The colour picking test needs no board, since it passes in its own
 * callbacks.
 */
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Supporter.hpp"
#include "engine/Collider2D.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "play/GameController.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace glimmerix;

namespace {

// The cell must hold a jewel, because the result of JewelAt is dereferenced without a null check.
int Kind(const PlayFixture& play, int x, int y)
{
    return play.JewelAt(x, y)->jewel.JewelType;
}

// Looking two cells left and two cells down is enough, since the scan meets a line at its right or
// upper end: a row line on x = 2, 3, 4 is found at x = 4. It needs a full board because of Kind.
bool HasReadyLine(const PlayFixture& play)
{
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int k = Kind(play, x, y);
            // The bounds come first in each half, so x - 2 and y - 2 are never read below 0.
            if ((x >= 2 && Kind(play, x - 1, y) == k && Kind(play, x - 2, y) == k) ||
                (y >= 2 && Kind(play, x, y - 1) == k && Kind(play, x, y - 2) == k)) {
                return true;
            }
        }
    }
    return false;
}

TEST(JewelSpawnerTest, TheFirstFillingHasNoLineAndAMoveAndItsColoursFollowTheMode)
{
    for (const uint8_t mode : {uint8_t{1}, uint8_t{0}}) {
        std::set<int> colours;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            PlayFixture play({.level = "4", .levelText = PlayFixture::FullBoard(), .mode = mode, .seed = seed});
            play.OpenAndSettle();
            EXPECT_FALSE(HasReadyLine(play)) << "seed " << seed << "\n" << play.Diagram();
            EXPECT_FALSE(Supporter::sp->isNomove);
            for (int x = 0; x < 7; ++x) {
                for (int y = 0; y < 9; ++y) {
                    colours.insert(Kind(play, x, y));
                }
            }
        }
        // Eight seeds of 63 cells give 504 samples per mode, enough for every colour to turn up.
        // Mode 1 draws from six colours and mode 0 adds colour 6.
        EXPECT_EQ(colours, (mode == 1 ? std::set<int>{0, 1, 2, 3, 4, 5} : std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    }
}

TEST(JewelSpawnerTest, AColourIsDrawnAtMostOneHundredAndOneTimesThenZeroIsTaken)
{
    int draws = 0;
    // The first callback rejects a colour, the second draws one. Draw 101 yields 101 % 6 = 5, so
    // the 0 that comes back is the fallback and not the last colour drawn.
    const int colour = JewelSpawner::PickColour([](int) { return true; }, [&] { return ++draws % 6; });
    EXPECT_EQ(colour, 0);
    EXPECT_EQ(draws, 101);

    draws = 0;
    // The first draw gives 2 and is rejected; the second gives 4 and ends the search.
    EXPECT_EQ(JewelSpawner::PickColour([](int c) { return c == 2; }, [&] { return draws++ == 0 ? 2 : 4; }), 4);
}

TEST(JewelSpawnerTest, OnlyTheLeftAndLowerPairsRejectAColour)
{
    PlayFixture play({.level = "4", .levelText = PlayFixture::FullBoard()});
    play.OpenAndSettle();
    // The bottom line is row 0. A pair of 2s stands left of (2, 0), and a pair of 3s stands below
    // (0, 3). Cell (1, 1) has two 4s to its right and two 1s above, but only one neighbour to the
    // left and one below.
    play.LayJewels("0 1 2 3 4 5 0\n"
                   "1 2 3 4 5 0 1\n"
                   "0 1 2 3 4 5 0\n"
                   "1 2 3 4 5 0 1\n"
                   "0 1 2 3 4 5 0\n"
                   "1 1 3 4 5 0 1\n"
                   "3 1 2 3 4 5 0\n"
                   "3 2 4 4 5 0 1\n"
                   "2 2 5 5 4 5 0");
    std::set<int> atTwoZero;
    std::set<int> atZeroThree;
    std::set<int> atOneOne;
    for (int i = 0; i < 300; ++i) {
        atTwoZero.insert(JewelSpawner::spawn->randomjewel(2, 0));
        atZeroThree.insert(JewelSpawner::spawn->randomjewel(0, 3));
        // Equal pairs to the right and above are never looked at.
        atOneOne.insert(JewelSpawner::spawn->randomjewel(1, 1));
    }
    EXPECT_EQ(atTwoZero, (std::set<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(atZeroThree, (std::set<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(atOneOne.size(), 6u);
}

TEST(JewelSpawnerTest, ALockedColumnStartsEmptyBelowItsHighestLock)
{
    // Code 14 is the lock, standing in column 0 at rows 6 and 3. The higher one decides: rows 0 to
    // 5 start empty, while the lock's own cell at row 6 is filled like those above it. Column 1
    // has no lock and is full.
    PlayFixture play({.level = "4",
        .levelText = PlayFixture::LevelText("1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n14 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "1 1 1 1 1 1 1\n14 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "1 1 1 1 1 1 1")});
    play.OpenAndSettle();
    for (int y = 0; y < 9; ++y) {
        EXPECT_EQ(play.JewelAt(0, y) != nullptr, y >= 6) << y;
        EXPECT_NE(play.JewelAt(1, y), nullptr) << y;
    }
}

TEST(JewelSpawnerTest, ALayoutWithoutAnyMoveStopsAfterItsFillingsAndThePlayGoesOn)
{
    // No cell has an orthogonal neighbour, so no swap is possible at all.
    PlayFixture play({.level = "4",
        .levelText = PlayFixture::LevelText("1 0 1 0 1 0 1\n0 1 0 1 0 1 0\n1 0 1 0 1 0 1\n0 1 0 1 0 1 0\n"
                                            "1 0 1 0 1 0 1\n0 1 0 1 0 1 0\n1 0 1 0 1 0 1\n0 1 0 1 0 1 0\n"
                                            "1 0 1 0 1 0 1")});
    play.OpenAndSettle();
    // The message has to come once for the whole search, not once per filling. A filling is still
    // left on the board, and GameState stays 0.
    EXPECT_EQ(play.Log().Count("no move after 100 fillings of the board"), 1);
    EXPECT_TRUE(Supporter::sp->isNomove);
    EXPECT_NE(play.JewelAt(0, 0), nullptr);
    EXPECT_EQ(GameController::action->GameState, 0);
}

// The play member is built before the constructor body runs, so each test using this fixture
// starts on an opened and settled board.
struct SpawnerOnBoard : ::testing::Test {
    PlayFixture play{{.level = "4", .levelText = PlayFixture::FullBoard()}};
    SpawnerOnBoard() { play.OpenAndSettle(); }
};

TEST_F(SpawnerOnBoard, ClearingTheBoardKeepsTheStarWhereItIs)
{
    play.LayJewels("0 1 2 S 4 5 0\n1 2 3 4 5 0 1\n0 1 2 3 4 5 0\n1 2 3 4 5 0 1\n0 1 2 3 4 5 0\n"
                   "1 2 3 4 5 0 1\n0 1 2 3 4 5 0\n1 2 3 4 5 0 1\n0 1 2 3 4 5 0");
    JewelObj* star = play.JewelAt(3, 8);
    // Laying an S also registers that jewel as the current star, which the clearing below depends
    // on.
    ASSERT_EQ(GameController::action->JewelStar.Get(), star);
    EXPECT_EQ(star->Object().Name(), "JewelStar");
    EXPECT_EQ(star->jewel.JewelType, Jewel::STAR);
    JewelSpawner::spawn->RemakeGrib();
    EXPECT_EQ(play.Diagram(), "...S...\n.......\n.......\n.......\n.......\n.......\n.......\n.......\n.......\n");
    EXPECT_EQ(play.JewelAt(3, 8), star);
}

TEST_F(SpawnerOnBoard, APowerJewelReplacesTheJewelThereUntouchableUntilItsCallerFreesIt)
{
    // The grid is indexed column first, so this is the jewel JewelAt(2, 3) returns. It is held
    // here because the spawn puts another jewel in that cell.
    eng::SceneObject* old = JewelSpawner::spawn->JewelGrib[2][3];
    eng::SceneObject* bomb = JewelSpawner::spawn->SpawnJewelPower(Jewel::MULTICOLOR, GameController::MAGIC, {2, 3, 0});
    EXPECT_TRUE(old->Destroyed());
    const JewelObj* made = play.JewelAt(2, 3);
    EXPECT_EQ(&made->Object(), bomb);
    EXPECT_EQ(bomb->Name(), "JewelColor");
    EXPECT_EQ(made->render->sprite, "jewel_multicolor");
    EXPECT_EQ(made->jewel.JewelPower, GameController::MAGIC);

    eng::SceneObject* blast = JewelSpawner::spawn->SpawnJewelPower(4, GameController::BOOM, {5, 1, 0});
    const JewelObj* blastJewel = play.JewelAt(5, 1);
    EXPECT_EQ(blastJewel->render->sprite, "jewel_4");
    EXPECT_EQ(blastJewel->jewel.JewelPosition, (eng::Vec2{5, 1}));
    // The collider is still off after the call; switching it on is left to the caller.
    EXPECT_FALSE(Required(blast->GetComponent<eng::Collider2D>()).enabled);
    // The blast look sits on the jewel's picture.
    EXPECT_EQ(blast->Child(0)->ChildCount(), 1);
}

TEST(JewelSpawnerBossTest, NoStarOnABossLevel)
{
    // Level 3 is divisible by three, so the values added after the grid are read as boss data.
    PlayFixture play({.level = "3", .levelText = PlayFixture::WithBoss(PlayFixture::FullBoard(), 60, 270, 1)});
    play.OpenAndSettle();
    JewelObj* before = play.JewelAt(3, 8);
    // The request ends in a log line: the cell keeps its jewel and JewelStar stays empty.
    JewelSpawner::spawn->SpawnStar({3, 8});
    EXPECT_EQ(play.Log().Count("Boss level no need to show star"), 1);
    EXPECT_EQ(play.JewelAt(3, 8), before);
    EXPECT_FALSE(GameController::action->JewelStar);
}

} // namespace
