/*
 * These tests lay a jewel diagram on an opened play screen and ask the move finder which swap it
 * sees, then step frames to time its hint. The board builder starts from a pattern without moves,
 * so the jewels a test adds are the reason for a swap found. The move tests share a fixture that
 * opens a level with one iced corner. The hint tests read the countdown on the finder's static
 * instance, which exists only once a screen is open. They go by frame count, so opening the screen
 * and stepping it must happen in the order shown.
 */
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Supporter.hpp"
#include "engine/Animation.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace glimmerix;

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Kind (x + 2y) mod 6 everywhere: not a single swap makes a line.
std::string NoMoveBoard(const Cells& sixes = {}, const Cells& empty = {})
{
    // Rows are written from y = 8 down to y = 0, so the first line of text is the top of the
    // board. In the base pattern a cell differs by 1 from its right neighbour and by 2 from the
    // one above: (0, 0) is 0, (1, 0) is 1, (0, 1) is 2. Kind 6 does not occur in the pattern, so a
    // line of sixes comes from the cells a test names.
    std::string rows;
    for (int y = 8; y >= 0; --y) {
        for (int x = 0; x < 7; ++x) {
            char c = static_cast<char>('0' + (x + 2 * y) % 6);
            for (auto [sx, sy] : sixes) {
                c = sx == x && sy == y ? '6' : c;
            }
            // The empty cells are applied after the sixes, so a cell named in both lists ends up
            // empty.
            for (auto [ex, ey] : empty) {
                c = ex == x && ey == y ? '.' : c;
            }
            rows += c;
        }
        rows += '\n';
    }
    return rows;
}

// The finder keeps its cells as float vectors; truncating to int gives pairs that compare exactly
// and print readably in a failure.
std::pair<int, int> At(eng::Vec2 p)
{
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// The level text lists the top row first, so the 15 that starts its last line belongs to cell (0,
// 0). Both the fixture and the pointer live for one test, so a board laid in one test does not
// reach the next.
struct MoveFinder : ::testing::Test {
    // An iced cell in the bottom-left corner.
    PlayFixture play{{.level = "4",
        .levelText = PlayFixture::LevelText("1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "15 1 1 1 1 1 1")}};
    // Not owned. It is read from the static only after OpenAndSettle has run, and it is valid only
    // while the screen in play is open.
    Supporter* finder = nullptr;
    MoveFinder()
    {
        play.OpenAndSettle();
        finder = Supporter::sp;
    }

    std::pair<std::pair<int, int>, std::pair<int, int>> Found()
    {
        return {At(finder->AvaiableMove[0]), At(finder->AvaiableMove[1])};
    }
};

TEST_F(MoveFinder, ABoardWithoutMovesIsReportedAndNamesNoJewels)
{
    play.LayJewels(NoMoveBoard());
    // The return value reads opposite to the name: false means that no move exists and true that
    // one was found. The isNomove flag carries the reverse, so the two must differ after a search.
    EXPECT_FALSE(finder->isNoMoreMove());
    EXPECT_TRUE(finder->isNomove);
    EXPECT_FALSE(finder->AvaiableObj[0]);
    EXPECT_FALSE(finder->AvaiableObj[1]);
}

TEST_F(MoveFinder, TheFirstMoveInColumnOrderThenCandidatesAboveBelowRightLeft)
{
    struct Case {
        const char* what;
        Cells sixes;
        std::pair<int, int> from;
        std::pair<int, int> to;
    };
    // Each board offers at least two moves, so the expected pair shows which one is reached first.
    // In the first case (2, 3) moving left fills column 1 at rows 2 to 4, and (5, 7) moving left
    // fills column 4 at rows 6 to 8; column 2 comes before column 5. In "above before right", (0,
    // 4) completes row 5 by going up or column 1 by going right. The jewel named first is the one
    // that lands in the line, not the one pushed aside.
    const Case cases[] = {
        {"lower column first", {{1, 2}, {1, 4}, {2, 3}, {4, 6}, {4, 8}, {5, 7}}, {2, 3}, {1, 3}},
        {"lower row first", {{2, 1}, {2, 3}, {3, 2}, {2, 5}, {2, 7}, {3, 6}}, {3, 2}, {2, 2}},
        {"above before right", {{0, 4}, {1, 5}, {2, 5}, {1, 6}}, {0, 4}, {0, 5}},
        {"above before below", {{0, 4}, {1, 5}, {2, 5}, {1, 3}, {2, 3}}, {0, 4}, {0, 5}},
        {"below before right", {{0, 4}, {1, 3}, {2, 3}, {1, 5}, {1, 6}}, {0, 4}, {0, 3}},
        {"right before left", {{1, 4}, {2, 5}, {2, 6}, {0, 3}, {0, 2}}, {1, 4}, {2, 4}},
    };
    for (const Case& c : cases) {
        play.LayJewels(NoMoveBoard(c.sixes));
        EXPECT_TRUE(finder->isNoMoreMove()) << c.what;
        EXPECT_FALSE(finder->isNomove) << c.what;
        EXPECT_EQ(Found(), std::make_pair(c.from, c.to)) << c.what;
        // The object handles must agree with the positions, since the hint animates the object
        // while the positions only name cells.
        EXPECT_EQ(finder->AvaiableObj[0].Get(), play.JewelAt(c.from.first, c.from.second)) << c.what;
        EXPECT_EQ(finder->AvaiableObj[1].Get(), play.JewelAt(c.to.first, c.to.second)) << c.what;
    }
}

TEST_F(MoveFinder, ANeighbourOfTheMulticolorJewelAlwaysHasAMoveEvenTheStar)
{
    std::string board = NoMoveBoard();
    // Rows of the diagram are eight characters with the line feed; this is (4, 2).
    board[6 * 8 + 4] = 'M';
    play.LayJewels(board);
    EXPECT_TRUE(finder->isNoMoreMove());
    // Column order decides here too: of the jewel's neighbours, the one at (3, 2) lies in the
    // lowest column and so is met first.
    EXPECT_EQ(Found(), std::make_pair(std::pair{3, 2}, std::pair{4, 2}));

    board = NoMoveBoard();
    // Text row 8 is y = 0, which puts the star at (2, 0) and the multicolor jewel beside it at (3,
    // 0).
    board[8 * 8 + 2] = 'S';
    board[8 * 8 + 3] = 'M';
    play.LayJewels(board);
    EXPECT_TRUE(finder->isNoMoreMove());
    EXPECT_EQ(Found(), std::make_pair(std::pair{2, 0}, std::pair{3, 0}));
    EXPECT_EQ(finder->AvaiableObj[0]->jewel.JewelType, Jewel::STAR);
}

TEST_F(MoveFinder, AnEmptyTargetThatWouldCompleteALineEndsThatJewelsTest)
{
    // (0, 4) would make a row at the empty (0, 5) and a column at (1, 4).
    play.LayJewels(NoMoveBoard({{0, 4}, {1, 5}, {2, 5}, {1, 6}}, {{0, 5}}));
    // Above is the first candidate tried. Finding it empty ends the test of this jewel, so the
    // valid move to the right is not reached and the answer is null.
    EXPECT_EQ(finder->MoveChecker(0, 4, play.JewelAt(0, 4)), nullptr);
    finder->isNoMoreMove();
    EXPECT_NE(Found().first, std::make_pair(0, 4));
}

TEST_F(MoveFinder, JewelsUnderAnEffectAreNeitherMovedNorTargets)
{
    // The iced (0, 0) would complete a row by moving up, or be swapped for (1, 0) moving left.
    play.LayJewels(NoMoveBoard({{0, 0}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(finder->isNoMoreMove());
    play.LayJewels(NoMoveBoard({{1, 0}, {0, 1}, {0, 2}}));
    EXPECT_FALSE(finder->isNoMoreMove());
    // On the board (1, 0) has three neighbours: (0, 0), (2, 0) and (1, 1). The iced one is left
    // out, which leaves two. The same holds for (0, 1), whose neighbours are (0, 0), (0, 2) and
    // (1, 1).
    EXPECT_EQ(finder->getListPos(1, 0).Count(), 2);
    EXPECT_EQ(finder->getListPos(0, 1).Count(), 2);
}

bool Hinting(const Supporter& hints)
{
    // The handle is empty when no move has been found, so it is tested before the renderer is
    // reached through it.
    const JewelObj* jewel = hints.AvaiableObj[0].Get();
    return jewel &&
           Required(jewel->render->Object().GetComponent<eng::Animation>()).IsPlaying(JewelObj::CLIP_SUGGESTION);
}

// The frames in which the hint countdown ran out and started a search.
std::vector<uint64_t> HintFrames(PlayFixture& play, int frames)
{
    std::vector<uint64_t> found;
    // A search shows itself as a rise in the countdown, which otherwise falls or stands still.
    // RefreshTime raises it as well, so this works only on a board that nobody plays on while the
    // frames are counted.
    float last = Supporter::sp->SP_DELAY;
    for (int i = 0; i < frames; ++i) {
        play.Runner().Step();
        const float now = Supporter::sp->SP_DELAY;
        if (now > last) {
            found.push_back(PlayFixture::Frame());
        }
        last = now;
    }
    return found;
}

TEST(HintTest, TheHintPulsesThreeSecondsAfterTheScreenOpensThenEveryTwoAndAHalf)
{
    PlayFixture play({.level = "4", .levelText = PlayFixture::FullBoard()});
    play.Open();
    ASSERT_EQ(PlayFixture::Frame(), 1u);
    // Starting at frame 1, 500 steps end at frame 501. That takes in the third hint at 486 and
    // stops well before a fourth, which would come 152 frames later at 638.
    const std::vector<uint64_t> frames = HintFrames(play, 500);
    // 3.0 s after the screen was made is frame 181; the float countdown,
    // stepped by 1/60 s, is still a hair above zero there, so the search
    // comes a frame later. Each renewal then takes 2.5 s of countdown plus
    // the frame that resets it and that same hair.
    EXPECT_EQ(frames, (std::vector<uint64_t>{182, 334, 486}));
    EXPECT_TRUE(Hinting(*Supporter::sp));
}

TEST(HintTest, APauseFreezesTheCountdownAndADestructionRestartsIt)
{
    PlayFixture play({.level = "5", .levelText = {}});
    play.OpenAndSettle();
    // The limit of 300 frames is 5 s, comfortably past the first hint at about 3 s.
    play.Runner().StepUntil([] { return Hinting(*Supporter::sp); }, 300);
    ASSERT_TRUE(Hinting(*Supporter::sp));
    play.Runner().Step(30);
    play.Runner().PressBack();
    play.Runner().Step();
    EXPECT_EQ(GameController::action->GameState, Timer::PAUSE);
    // The value is compared exactly after 200 frames, so even one frame's worth of countdown
    // during the pause would fail the test.
    const float frozen = Supporter::sp->SP_DELAY;
    play.Runner().Step(200);
    EXPECT_EQ(Supporter::sp->SP_DELAY, frozen);

    // The frame that resumes still ran at time scale 0.
    play.Runner().PressBack();
    play.Runner().Step(2);
    EXPECT_EQ(GameController::action->GameState, Timer::PLAYING);
    EXPECT_LT(Supporter::sp->SP_DELAY, frozen);

    // Lowering the countdown first makes the restart visible: RefreshTime must bring it back to
    // the full delay, whatever was left.
    Supporter::sp->SP_DELAY = 0.5f;
    Supporter::sp->RefreshTime();
    EXPECT_EQ(Supporter::sp->SP_DELAY, Supporter::HINT_DELAY);
}

} // namespace
