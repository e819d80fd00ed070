/*
 * Checks the way a map level is won, by clearing the layers and bringing the star down, and the
 * help that DestroyRandom gives on the way. An Objective opens a settled play screen on a given
 * board; the tests lay exact jewels on it and call the controller directly. Some results are there
 * at once, such as a cleared layer or a broken effect, while the star's arrival, its instruction
 * and its fall need frames to be stepped. What DestroyRandom does depends on the phase, the mode
 * and the board, so several tests set isStar by hand to enter the star phase.
 */
#include "board/BoardGrid.hpp"
#include "board/CellObj.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/StarMove.hpp"
#include "rules/Timer.hpp"
#include "shell/SoundController.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

using Mark = PlayFixture::Mark;

// Null counts as not shown, so a missing object fails an expectation of true but passes one of
// false.
bool Shown(const eng::SceneObject* object)
{
    return object && object->ActiveSelf();
}

// The order of the members matters: controller is initialised by opening play, so play must be
// declared before it.
struct Objective {
    PlayFixture play;
    GameController& controller;

    explicit Objective(std::string levelText, std::string level = "4", uint8_t mode = PLayerInfo::MAP_MODE)
        : play({.level = std::move(level), .levelText = std::move(levelText), .mode = mode}), controller(Open(play))
    {
        play.RecordSounds();
    }
    // The screen must have opened and settled before the static controller pointer is read. The
    // reference kept here goes on meaning this screen's controller even when a test opens a second
    // Objective.
    static GameController& Open(PlayFixture& fixture)
    {
        fixture.OpenAndSettle();
        return *GameController::action;
    }
    // Hands the two jewels straight to the rule check, without any drag input. Both cells must
    // hold a jewel, since the results of JewelAt are used without a null test.
    void Swap(int x1, int y1, int x2, int y2)
    {
        controller.RuleChecker(play.JewelAt(x1, y1)->Object(), play.JewelAt(x2, y2)->Object());
    }
    int JewelCount() const
    {
        int count = 0;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS; ++y) {
                count += play.JewelAt(x, y) ? 1 : 0;
            }
        }
        return count;
    }
    int EffectCells() const { return controller.getListCellEffect().Count(); }
    // Counts the shots by the name of their scene objects. The spawner is reached through a static
    // pointer and not through this fixture, so where a test uses two boards, the first one's shots
    // are counted before the second is opened.
    int Shots() const
    {
        int count = 0;
        for (const eng::SceneObject* child : EffectSpawner::effect->parent->Children()) {
            count += child->Name() == "MGE" ? 1 : 0;
        }
        return count;
    }
    StarMove& FlyingStar() const { return Required(JewelSpawner::spawn->StarEffect->GetComponent<StarMove>()); }
};

TEST(Star, ComesIntoTheTopmostRowWithCellsAtTheRefillAfterTheLastLayerGoes)
{
    // Row 8 is all holes, so the star comes into row 7.
    Objective game(PlayFixture::FullBoardWith(
        {{0, 8, 0}, {1, 8, 0}, {2, 8, 0}, {3, 8, 0}, {4, 8, 0}, {5, 8, 0}, {6, 8, 0}, {3, 4, 2}}));
    // A mark is column, row and cell type, and type 0 is a hole. The only cell with a layer is the
    // type 2 at (3, 4).
    EXPECT_EQ(game.controller.CellNotEmpty, 1);
    // The swap takes the 6 from (3, 5) down to (3, 4), between those at (2, 4) and (4, 4), and the
    // match clears the last layer. The x marks repeat the holes of row 8 in the jewel diagram.
    std::initializer_list<Mark> marks = {{2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}, {0, 8, 'x'}, {1, 8, 'x'}, {2, 8, 'x'},
        {3, 8, 'x'}, {4, 8, 'x'}, {5, 8, 'x'}, {6, 8, 'x'}};
    game.play.LayJewels(PlayFixture::QuietDiagram(marks));
    game.Swap(3, 5, 3, 4);
    EXPECT_EQ(game.controller.CellNotEmpty, 0);
    // Clearing the last layer only announces the star. The refill brings it in, clearing
    // isShowStar and setting isStar.
    EXPECT_TRUE(game.controller.isShowStar);

    game.play.Runner().StepUntil([&] { return game.controller.isStar; }, 200);
    EXPECT_FALSE(game.controller.isShowStar);
    const JewelObj* star = game.controller.JewelStar.Get();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->jewel.JewelType, Jewel::STAR);
    EXPECT_EQ(static_cast<int>(star->jewel.JewelPosition.y), 7);
    EXPECT_EQ(game.play.Runner().Audio().CountPlayed(PlayFixture::SoundName(SoundController::STAR_IN_CLIP)), 1);
    // The star jewel's own first child stays hidden while the flying star presents it, and shows
    // once the flying star is gone.
    EXPECT_FALSE(Shown(star->Object().Child(0)));
    EXPECT_TRUE(Shown(JewelSpawner::spawn->StarEffect));
}

TEST(Star, TheFlyingStarPresentsTheStarAndItsInstructionHoldsTheGameOnce)
{
    Objective game(PlayFixture::FullBoard());
    game.controller.ShowStar();
    const JewelObj& star = Required(game.controller.JewelStar.Get());
    EXPECT_EQ(static_cast<int>(star.jewel.JewelPosition.y), BOARD_TOP_ROW);
    StarMove& flying = game.FlyingStar();
    // A Ref turns false when its object is destroyed, so it can still be asked at the end, when
    // the plain reference flying no longer may be used.
    const eng::Ref<eng::SceneObject> flyingObject = flying.Object();
    const uint64_t appeared = PlayFixture::Frame();

    // Its 1.7 s clip starts playing on the frame after the star arrives.
    game.play.Runner().StepUntil([&] { return Shown(flying.Instruction); }, 200);
    // 1.7 seconds are 102 frames, plus the one frame before the clip starts.
    EXPECT_EQ(PlayFixture::Frame() - appeared, 103u);
    EXPECT_EQ(game.controller.GameState, Timer::PAUSE);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 0);
    EXPECT_TRUE(Shown(Timer::timer->NoSelect));
    EXPECT_EQ(game.play.Log().Count(StarMove::SHOWN_LOG), 1);
    EXPECT_EQ(game.play.Log().Count(StarMove::SHOWING_LOG) - game.play.Log().Count(StarMove::SHOWN_LOG), 1);
    // It has followed the star jewel onto its cell.
    EXPECT_NEAR(flying.Object().LocalPosition().x, star.Object().WorldPosition().x, StarMove::SNAP_DISTANCE);
    EXPECT_NEAR(flying.Object().LocalPosition().y, star.Object().WorldPosition().y, StarMove::SNAP_DISTANCE);

    // Kept in a variable because it is needed both for the call and for the check after it. The
    // flying star is destroyed within the next three frames, so nothing is read through flying
    // from here on.
    eng::SceneObject* instruction = flying.Instruction;
    StarMove::closeInstruction(instruction, Timer::timer->NoSelect);
    EXPECT_EQ(game.controller.GameState, Timer::PLAYING);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1);
    EXPECT_FALSE(Shown(instruction));
    EXPECT_FALSE(Shown(Timer::timer->NoSelect));
    game.play.Runner().Step(3);
    EXPECT_FALSE(flyingObject);
    EXPECT_TRUE(Shown(star.Object().Child(0)));
}

TEST(Star, TheInstructionHoldsNothingOnceTheLevelIsOver)
{
    Objective game(PlayFixture::FullBoard());
    game.controller.ShowStar();
    Timer::timer->Win();
    // The instruction would come up after 103 frames, so 110 go past that moment. A pause set then
    // would show as a changed state or a time scale of 0.
    game.play.Runner().Step(110);
    EXPECT_EQ(game.controller.GameState, Timer::WIN);
    EXPECT_EQ(game.play.Log().Count(StarMove::SHOWN_LOG), 0);
    EXPECT_EQ(game.play.Log().Count(StarMove::SHOWING_LOG), 1);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1);
}

TEST(Star, WinsInTheLowestCellOfItsColumnEvenWithHolesBelow)
{
    // Column 3 starts at row 2.
    Objective game(PlayFixture::FullBoardWith({{3, 0, 0}, {3, 1, 0}}));
    // The star stands at (3, 3), one cell above the lowest real cell of its column at (3, 2).
    game.play.LayJewels(PlayFixture::QuietDiagram(
        {{3, 0, 'x'}, {3, 1, 'x'}, {3, 3, 'S'}, {1, 2, '6'}, {2, 2, '6'}, {4, 2, '6'}}));
    const eng::Ref<eng::SceneObject> star = game.play.JewelAt(3, 3)->Object();
    // Asks for the win one cell too early, and the level must stay in play.
    game.controller.WinChecker();
    EXPECT_EQ(game.controller.GameState, Timer::PLAYING);

    // Moves the 6 from (4, 2) to (3, 2), next to those at (1, 2) and (2, 2). The match empties the
    // cell under the star, which falls into it and wins.
    game.Swap(4, 2, 3, 2);
    game.play.Runner().StepUntil([&] { return game.controller.GameState == Timer::WIN; }, 200);
    EXPECT_EQ(game.controller.GameState, Timer::WIN);
    EXPECT_FALSE(star);
    EXPECT_EQ(game.play.Log().Count(Timer::WIN_LOG), 1);
}

TEST(ObjectiveHelp, BeforeTheStarItBreaksARandomEffectWithAShot)
{
    Objective game(PlayFixture::FullBoardWith({{1, 1, 15}, {5, 6, 14}}));
    EXPECT_EQ(game.EffectCells(), 2);
    const int jewels = game.JewelCount();
    // Either of the two effects may be picked, so the checks go by counts and not by cells. The
    // jewel count stays the same because the help breaks the effect alone.
    game.controller.DestroyRandom();
    EXPECT_EQ(game.EffectCells(), 1);
    EXPECT_EQ(game.JewelCount(), jewels);
    EXPECT_EQ(game.Shots(), 1);
    EXPECT_TRUE(game.controller.drop->Enabled());
    EXPECT_FLOAT_EQ(game.controller.drop->DELAY, GameController::DROP_DELAY);
}

TEST(ObjectiveHelp, WithoutEffectsItClearsALayerUnderAJewelOrNothingAtAll)
{
    Objective layered(PlayFixture::FullBoardWith({{2, 3, 3}}));
    // Taken before the call, to show that the cell did hold a jewel and was not empty from the
    // start.
    const JewelObj* onLayer = layered.play.JewelAt(2, 3);
    layered.controller.DestroyRandom();
    EXPECT_EQ(layered.play.JewelAt(2, 3), nullptr);
    EXPECT_NE(onLayer, nullptr);
    // One call takes off one layer: type 3 becomes type 2.
    EXPECT_EQ(layered.play.CellAt(2, 3)->cell.CellType, 2);
    EXPECT_EQ(layered.Shots(), 1);

    Objective plain(PlayFixture::FullBoard());
    const int jewels = plain.JewelCount();
    plain.controller.DestroyRandom();
    EXPECT_EQ(plain.JewelCount(), jewels);
    EXPECT_EQ(plain.Shots(), 0);
    // A refill is asked for even though nothing was destroyed.
    EXPECT_TRUE(plain.controller.drop->Enabled());
}

TEST(ObjectiveHelp, InTheStarPhaseItDestroysAJewelBelowTheStarOrNothingWhenNoneIsThere)
{
    Objective game(PlayFixture::FullBoard());
    game.play.LayJewels(PlayFixture::QuietDiagram({{3, 6, 'S'}}));
    // Laying the star in the diagram does not start the star phase, so the flag is set by hand.
    game.controller.isStar = true;
    const int jewels = game.JewelCount();
    game.controller.DestroyRandom();
    EXPECT_EQ(game.JewelCount(), jewels - 1);
    int below = 0;
    for (int y = 0; y < 6; ++y) {
        below += game.play.JewelAt(3, y) ? 1 : 0;
    }
    // The star stands in row 6 with six jewels under it in rows 0 to 5. One of them goes, which
    // one is random, and five remain.
    EXPECT_EQ(below, 5);
    EXPECT_NE(game.play.JewelAt(3, 6), nullptr);
    EXPECT_EQ(game.Shots(), 1);

    Objective empty(PlayFixture::FullBoard());
    // The dots leave the three cells under the star empty. There are jewels in the other columns,
    // but none of them may be taken instead.
    empty.play.LayJewels(PlayFixture::QuietDiagram(
        {{3, 3, 'S'}, {3, 2, '.'}, {3, 1, '.'}, {3, 0, '.'}}));
    empty.controller.isStar = true;
    const int before = empty.JewelCount();
    empty.controller.DestroyRandom();
    EXPECT_EQ(empty.JewelCount(), before);
    EXPECT_EQ(empty.Shots(), 0);
}

TEST(ObjectiveHelp, InABossLevelsStarPhaseAndInTheClassicModeItOnlyAsksForARefill)
{
    Objective boss(PlayFixture::WithBoss(PlayFixture::FullBoard(), 60, 270, 2), "6");
    // On a boss level the star phase breaks nothing and leaves a log line, which is what this case
    // looks for.
    boss.controller.isStar = true;
    boss.controller.DestroyRandom();
    EXPECT_EQ(boss.play.Log().Count(GameController::BOSS_LEVEL_LOG), 1);

    Objective classic(PlayFixture::FullBoardWith({{1, 1, 15}}), "4", PLayerInfo::CLASSIC_MODE);
    const int jewels = classic.JewelCount();
    classic.controller.DestroyRandom();
    // The effect cell would be the first choice on a map level, but in the classic mode it stays.
    EXPECT_EQ(classic.EffectCells(), 1);
    EXPECT_EQ(classic.JewelCount(), jewels);
    EXPECT_TRUE(classic.controller.drop->Enabled());
}

TEST(ObjectiveHelp, AFourAsksForItOnceAndAFiveTwice)
{
    // The three effects lie in corners, away from the match in row 4, so each one lost is the work
    // of the help. The swap puts four 6s in columns 1 to 4, which asks once: 3 - 1 = 2.
    Objective four(PlayFixture::FullBoardWith({{0, 0, 15}, {6, 0, 15}, {0, 8, 15}}));
    four.play.LayJewels(PlayFixture::QuietDiagram({{1, 4, '6'}, {2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}}));
    four.Swap(3, 5, 3, 4);
    EXPECT_EQ(four.EffectCells(), 2);

    // The same swap now joins five 6s in columns 1 to 5, which asks twice: 3 - 2 = 1.
    Objective five(PlayFixture::FullBoardWith({{0, 0, 15}, {6, 0, 15}, {0, 8, 15}}));
    five.play.LayJewels(
        PlayFixture::QuietDiagram({{1, 4, '6'}, {2, 4, '6'}, {4, 4, '6'}, {5, 4, '6'}, {3, 5, '6'}}));
    five.Swap(3, 5, 3, 4);
    EXPECT_EQ(five.EffectCells(), 1);
}

} // namespace
