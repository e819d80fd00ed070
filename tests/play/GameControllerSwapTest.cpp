/*
 * Drives the play screen with queued pointer frames and checks how touches turn into a selection,
 * a swap, a refusal or a booster. The Touches fixture opens level 4, lays a board on which one
 * known swap makes a line, and keeps pointers to the two jewels of that swap. Tests look at three
 * things that change together: the controller's Pointer, the marker on the selected jewel, and the
 * jewels' board positions. Most go through the runner's input, while the test of special jewels
 * calls RuleChecker directly.
 */
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Animation.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

// A row of three of kind 6 at row 4 once the 6 at (3, 5) and the jewel at
// (3, 4) change places.
struct Touches : ::testing::Test {
    // Opening and settling must come first in the constructor, since the controller and the jewels
    // exist only then.
    PlayFixture play{{.level = "4", .levelText = PlayFixture::FullBoard()}};
    GameController* controller = nullptr;
    JewelObj* mover = nullptr;
    JewelObj* partner = nullptr;

    Touches()
    {
        play.OpenAndSettle();
        // Sixes at (2, 4) and (4, 4) leave a gap at (3, 4), which the six from (3, 5) fills.
        play.LayJewels(PlayFixture::QuietDiagram({{2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}}));
        controller = GameController::action;
        // Looked up after the board is laid, so that these are the laid jewels.
        mover = play.JewelAt(3, 5);
        partner = play.JewelAt(3, 4);
    }

    eng::Vec2 Over(int x, int y) { return play.ScreenPointOf(x, y); }
    // Reads the board position, which changes at the swap itself, before the jewels have slid into
    // place.
    bool Swapped() const { return mover->jewel.JewelPosition == eng::Vec2{3, 4}; }
    bool MarkerShown() const { return controller->Selector->ActiveSelf(); }
    // Plays exactly one frame with the given pointer state. A press is down and held, a continued
    // touch is held alone, and a release is up alone.
    void Frame(bool down, bool held, bool up, eng::Vec2 at)
    {
        eng::InputFrame frame;
        frame.pointerDown = down;
        frame.pointerHeld = held;
        frame.pointerUp = up;
        frame.pointerPosition = at;
        play.Runner().Queue(frame);
        play.Runner().Step();
    }
    // The animation sits on the jewel's first child, not on the jewel itself.
    static bool Nudging(const JewelObj& jewel, const char* clip)
    {
        return Required(jewel.Object().Child(0)->GetComponent<eng::Animation>()).IsPlaying(clip);
    }
};

TEST_F(Touches, DraggingOntoANeighbourSwapsWhileTheFingerMovesAndHidesTheMarker)
{
    // The steps that follow play the drag one frame at a time: the first selects, the second
    // changes nothing on the board, and the third swaps.
    play.Runner().Drag(Over(3, 5), Over(3, 4), 3);
    play.Runner().Step();
    EXPECT_EQ(controller->Pointer.Get(), &mover->Object());
    EXPECT_TRUE(MarkerShown());
    play.Runner().Step();
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(controller->Selector->WorldPosition().XY(), mover->Object().WorldPosition().XY());
    EXPECT_FALSE(Swapped());
    play.Runner().Step();
    EXPECT_TRUE(Swapped());
    // The cells change hands in the frame of the swap, and the selection ends with it; only the
    // sprites need time.
    EXPECT_EQ(play.JewelAt(3, 5), partner);
    EXPECT_FALSE(controller->Pointer);
    EXPECT_FALSE(MarkerShown());
    // Both slide into each other's place in 0.2 s.
    play.Runner().StepSeconds(GameController::SWAP_TIME);
    // Local positions are measured in cells, so a finished slide ends on the board coordinates.
    EXPECT_EQ(partner->Object().LocalPosition().XY(), (eng::Vec2{3, 5}));
    EXPECT_EQ(mover->Object().LocalPosition().XY(), (eng::Vec2{3, 4}));
}

TEST_F(Touches, TappingAJewelThenANeighbourSwapsOnTheFirstHeldFrameOfTheSecondTouch)
{
    play.Runner().Tap(Over(3, 5), 2);
    play.Runner().Step(3);
    EXPECT_EQ(controller->Pointer.Get(), &mover->Object());
    // The release ends the hold but not the selection, which is what lets a second touch complete
    // the swap.
    EXPECT_FALSE(controller->ishold);
    // The marker stays where it was after the release.
    EXPECT_TRUE(MarkerShown());
    // The press alone must not swap; the next frame, with the finger still down, does.
    Frame(true, true, false, Over(3, 4));
    EXPECT_FALSE(Swapped());
    Frame(false, true, false, Over(3, 4));
    EXPECT_TRUE(Swapped());
}

TEST_F(Touches, ADiagonalOrDistantJewelMovesTheSelectionInsteadOfSwapping)
{
    // From (3, 5), the jewel at (4, 6) is one step off on both axes, and (0, 0) is three columns
    // and five rows away. Neither is a neighbour for a swap.
    for (auto [x, y] : {std::pair{4, 6}, {0, 0}}) {
        play.Runner().Drag(Over(3, 5), Over(x, y), 1);
        play.Runner().Step(3);
        EXPECT_FALSE(Swapped()) << x << "," << y;
        EXPECT_EQ(controller->Pointer.Get(), &play.JewelAt(x, y)->Object());
        EXPECT_TRUE(MarkerShown());
        EXPECT_EQ(controller->Selector->WorldPosition().XY(), play.JewelAt(x, y)->Object().WorldPosition().XY());
        // Cleared by hand so that the next target starts with nothing selected.
        controller->Pointer = nullptr;
    }
}

TEST_F(Touches, AQuickTapSelectsAndShowsTheMarkerAndTheSelectedJewelOrAnEmptySpotKeepsIt)
{
    // Press and release arrive in the same frame with no hold, and the jewel must still be
    // selected.
    Frame(true, false, true, Over(3, 5));
    EXPECT_EQ(controller->Pointer.Get(), &mover->Object());
    EXPECT_TRUE(MarkerShown());
    play.Runner().Tap(Over(3, 5), 2);
    play.Runner().Step(3);
    // A raw screen point, not one made by Over(), so it does not stand for a cell.
    play.Runner().Tap({5, 5}, 2);
    play.Runner().Step(3);
    EXPECT_EQ(controller->Pointer.Get(), &mover->Object());
    EXPECT_FALSE(Swapped());
}

// A drag squeezed into one slow frame can reach the game as a bare press on
// its target. The selection that press makes is shown, so the player sees
// what the next touch will do, and the next drag still plays the swap.
TEST_F(Touches, APressThatLandsOnTheTargetShowsItsSelectionAndTheNextDragStillSwaps)
{
    Frame(true, true, false, Over(3, 4));
    Frame(false, false, true, Over(3, 4));
    EXPECT_EQ(controller->Pointer.Get(), &partner->Object());
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(controller->Selector->WorldPosition().XY(), partner->Object().WorldPosition().XY());

    // The partner is still selected when this drag begins on its neighbour. That leftover
    // selection must not keep the mover from ending at (3, 4).
    play.Runner().Drag(Over(3, 5), Over(3, 4), 3);
    play.Runner().Step(5);
    EXPECT_TRUE(Swapped());
    EXPECT_FALSE(MarkerShown());
}

TEST_F(Touches, WhileTheBlockerIsUpATouchSelectsAndSwapsNothing)
{
    // The same drag swaps in three frames when the blocker is down, so five frames without a swap
    // show that the blocker stopped it.
    Timer::timer->NoSelect->SetActive(true);
    play.Runner().Drag(Over(3, 5), Over(3, 4), 3);
    play.Runner().Step(5);
    EXPECT_FALSE(controller->Pointer);
    EXPECT_FALSE(Swapped());
}

TEST_F(Touches, ASelectedJewelThatLeavesTheBoardEndsTheSelectionAtOnce)
{
    play.Runner().Tap(Over(3, 5), 2);
    play.Runner().Step(3);
    // Its object lives on for a few frames, but it is off the board.
    mover->Destroy();
    // With the old selection alive, a press and a held frame on its neighbour would swap. Here the
    // touch must start a new selection and leave the partner in its cell.
    Frame(true, true, false, Over(3, 4));
    Frame(false, true, false, Over(3, 4));
    EXPECT_EQ(play.JewelAt(3, 4), partner);
    EXPECT_EQ(partner->jewel.JewelPosition, (eng::Vec2{3, 4}));
    EXPECT_EQ(controller->Pointer.Get(), &partner->Object());
}

// Neither jewel forms a line in its new place, so cells and positions stay as they were and the
// marker goes away.
TEST_F(Touches, ASwapWithoutALineIsRefusedWithANudgeOfBoth)
{
    JewelObj& left = *play.JewelAt(0, 0);
    JewelObj& right = *play.JewelAt(1, 0);
    play.Runner().Drag(Over(0, 0), Over(1, 0), 3);
    play.Runner().Step(5);
    // The left jewel plays the right-hand clip and the right jewel the left-hand one, each towards
    // the other.
    EXPECT_TRUE(Nudging(left, JewelObj::CLIP_MOVEBACK_RIGHT));
    EXPECT_TRUE(Nudging(right, JewelObj::CLIP_MOVEBACK_LEFT));
    EXPECT_EQ(play.JewelAt(0, 0), &left);
    EXPECT_EQ(left.jewel.JewelPosition, (eng::Vec2{0, 0}));
    EXPECT_FALSE(MarkerShown());
}

TEST_F(Touches, TheStarAndAMulticolorAreRefusedAMulticolorAndAPlainJewelAccepted)
{
    play.LayJewels(PlayFixture::QuietDiagram({{0, 8, 'S'}, {1, 8, 'M'}, {5, 0, 'M'}}));
    JewelObj& star = *play.JewelAt(0, 8);
    JewelObj& bomb = *play.JewelAt(1, 8);
    // Called directly with the two objects, so no touch or selection takes part in the decision.
    controller->RuleChecker(star.Object(), bomb.Object());
    EXPECT_EQ(play.JewelAt(0, 8), &star);
    EXPECT_TRUE(Nudging(star, JewelObj::CLIP_MOVEBACK_RIGHT));
    EXPECT_TRUE(Nudging(bomb, JewelObj::CLIP_MOVEBACK_LEFT));

    JewelObj& plain = *play.JewelAt(6, 0);
    controller->RuleChecker(plain.Object(), play.JewelAt(5, 0)->Object());
    // The plain jewel's own position shows that the swap was accepted. The cell cannot show it,
    // because it has already been emptied.
    EXPECT_EQ(plain.jewel.JewelPosition, (eng::Vec2{5, 0}));
    EXPECT_EQ(play.JewelAt(5, 0), nullptr);
}

TEST_F(Touches, TheRowBoosterDestroysTheTouchedJewelsRowAndRefusesAMulticolor)
{
    play.LayJewels(PlayFixture::QuietDiagram({{3, 2, 'M'}}));
    controller->currentBooster = GameController::BoosterType::Raw;
    Frame(true, true, false, Over(3, 2));
    EXPECT_EQ(play.Log().Count(GameController::BOOSTER_REFUSED_LOG), 1);
    // A refused touch does not spend the booster, so the player can aim again.
    EXPECT_EQ(controller->currentBooster, GameController::BoosterType::Raw);
    EXPECT_NE(play.JewelAt(3, 2), nullptr);
    // Lifts the finger so that the next frame counts as a new press.
    Frame(false, false, true, Over(3, 2));

    Frame(true, true, false, Over(2, 7));
    EXPECT_EQ(controller->currentBooster, GameController::BoosterType::None);
    // The touched jewel was in column 2, but all seven columns of row 7 must be empty.
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(play.JewelAt(x, 7), nullptr) << x;
    }
    // The touch was taken by the booster and must not also select a jewel.
    EXPECT_FALSE(controller->Pointer);
}

} // namespace
