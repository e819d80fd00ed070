/*
 * Runs a level through the play fixture and reads the goal strip's plate and text back from the
 * world. The text counts the cells that still have layers and changes to the star's wording once
 * that count is zero, and a classic game hides the plate. The strip is read only after another
 * frame has been stepped, so that it can follow the state of the board.
 */
#include "support/PlayFixture.hpp"

#include "board/JewelObj.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "layouts/GoalStrip.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

const GoalStrip& Strip()
{
    return Required(eng::Engine::Current().GetWorld().FindByName("GoalStrip")->GetComponent<GoalStrip>());
}

TEST(GoalStripTest, CountsTheLayeredCellsLeftThenAsksForTheStar)
{
    // Two one-layer cells on row 4, cleared by one line of three.
    PlayFixture play{{.level = "4", .levelText = PlayFixture::FullBoardWith({{3, 4, 2}, {4, 4, 2}})}};
    play.OpenAndSettle();
    play.Runner().Step();
    ASSERT_TRUE(Strip().plate->ActiveSelf());
    EXPECT_EQ(Strip().text->text, "2 cells to clear");

    play.LayJewels(PlayFixture::QuietDiagram({{2, 4, '6'}, {3, 4, '6'}, {4, 5, '6'}}));
    // Swapping (4, 5) with (4, 4) puts the third '6' beside those at (2, 4) and (3, 4), so one
    // line crosses both layered cells.
    GameController::action->RuleChecker(play.JewelAt(4, 5)->Object(), play.JewelAt(4, 4)->Object());
    play.Runner().Step();
    EXPECT_EQ(GameController::action->CellNotEmpty, 0);
    EXPECT_EQ(Strip().text->text, GoalStrip::STAR_GOAL);
}

TEST(GoalStripTest, OneCellIsSingular)
{
    EXPECT_EQ(GoalStrip::CellsLeft(1), "1 cell to clear");
}

TEST(GoalStripTest, AClassicGameHasNoStrip)
{
    PlayFixture play{{.level = "3", .levelText = PlayFixture::FullBoard(), .mode = PLayerInfo::CLASSIC_MODE}};
    play.OpenAndSettle();
    play.Runner().Step();
    EXPECT_FALSE(Strip().plate->ActiveSelf());
}

} // namespace
