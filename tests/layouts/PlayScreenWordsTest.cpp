/*
 * Checks the sentences the play screen shows: the goal in the first popup, the reason and the
 * remainder on the lose panel, and the sum on the win panel. Each test opens a small prepared
 * board, brings the panel up by a drag, by ending the clock or by switching it on, and reads the
 * words by object name. The timer, the player info, the settings store and the level list are
 * reached through statics, so a test must open its board before using the first two, and tests
 * that replace the store unset it at the end.
 */
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "layouts/LoseReason.hpp"
#include "layouts/ScoreBreakdown.hpp"
#include "layouts/ScoreCountUp.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"
#include "shell/ButtonActionController.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

std::string TextOf(const char* canvas, const char* child)
{
    // A missing canvas, child or text component gives an empty string, so the comparison in the
    // test fails instead of a null pointer being followed.
    const eng::SceneObject* root = eng::Engine::Current().GetWorld().FindByName(canvas);
    const eng::SceneObject* object = root ? root->Find(child) : nullptr;
    const eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "";
}

// The top row locked: nothing falls in below a lock.
std::string LockedTopRow()
{
    // One lock for each column, 0 to 6, all on row 8.
    return PlayFixture::FullBoardWith({{0, 8, 14}, {1, 8, 14}, {2, 8, 14}, {3, 8, 14}, {4, 8, 14}, {5, 8, 14},
        {6, 8, 14}});
}

// A classic level past the first popups, where a line at the bottom brings
// no new jewels and leaves a board without moves.
class ClassicGame : public testing::Test {
protected:
    // Built before SetUp runs, but the level is opened only there, once the in-memory settings are
    // in place.
    PlayFixture play{{.level = "3", .levelText = LockedTopRow(), .mode = PLayerInfo::CLASSIC_MODE}};

    void SetUp() override
    {
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
        play.Runner().GetWorld().Create("Navigation").AddComponent<ButtonActionController>();
        play.OpenAndSettle();
        // The 6s lie in columns 0, 1 and 3 of the bottom row, so moving the last one to column 2
        // completes a line of three.
        play.LayJewels(PlayFixture::QuietDiagram({{0, 0, '6'}, {1, 0, '6'}, {3, 0, '6'}}));
    }
    void TearDown() override { eng::SettingsStore::SetCurrent(nullptr); }

    std::string LoseTitle() { return Required(Timer::timer->LoseUI->GetComponent<LoseReason>()).title->text; }
};

TEST(ClassicFirstGame, TheFirstPopupNamesTheTargetScoreNotTheMapsGoal)
{
    // Uses a board of its own because ClassicGame opens level 3, which is past the first popups.
    PlayFixture play{{.level = "1", .levelText = LockedTopRow(), .mode = PLayerInfo::CLASSIC_MODE}};
    play.OpenAndSettle();
    // The popup splits its sentence over two text objects, joined here with a space.
    const std::string goal = TextOf("FirstLevelPopup", "Line3") + " " + TextOf("FirstLevelPopup", "Line4");
    EXPECT_EQ(goal, "Score 5000 points before the clock runs out.");
}

TEST_F(ClassicGame, ABoardWithoutMovesEndsTheGameWithThatReason)
{
    play.Runner().Drag(play.ScreenPointOf(3, 0), play.ScreenPointOf(2, 0));
    ASSERT_TRUE(play.Runner().StepUntil([] { return Timer::timer->LoseUI->ActiveSelf(); }, 3 * FRAMES_PER_SECOND));
    // Time left on the clock shows that the missing moves ended the game, since running out of
    // time opens the same panel.
    EXPECT_GT(Timer::timer->GameTime, 0);
    EXPECT_EQ(LoseTitle(), LoseReason::NO_MORE_MOVES);
    // Two classic levels passed before this third one.
    EXPECT_EQ(TextOf("LoseUI", "Breakdown"), "2 levels \u00d7 5000 + " + std::to_string(PLayerInfo::Info->Score) + " points");
}

TEST_F(ClassicGame, TheClockRunningOutEndsTheGameWithThatReason)
{
    // Ends the clock directly instead of playing until it runs down; the panel then has one second
    // to appear.
    Timer::timer->TimeUp();
    ASSERT_TRUE(play.Runner().StepUntil([] { return Timer::timer->LoseUI->ActiveSelf(); }, FRAMES_PER_SECOND));
    EXPECT_EQ(LoseTitle(), LoseReason::OUT_OF_TIME);
}

TEST(MapGame, TheFirstPopupNamesTheCellsAndTheStar)
{
    PlayFixture play{{.level = "1", .levelText = PlayFixture::FullBoard()}};
    play.OpenAndSettle();
    EXPECT_EQ(TextOf("FirstLevelPopup", "Line3") + " " + TextOf("FirstLevelPopup", "Line4"),
        "Clear the bright cells, then bring the star to the bottom.");
}

// A lost map level's panel says what it still asked under its title: the
// cells to clear, or the star's way to the bottom once they were cleared.
TEST(MapGame, TheLosePanelSaysWhatWasLeft)
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    for (const bool cellsLeft : {true, false}) {
        PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoardWith({{1, 2, 2}, {5, 6, 2}})}};
        play.OpenAndSettle();
        if (!cellsLeft) {
            // Puts the star in column 3, row 5. The bottom is row 0, so it has 5 cells to go.
            play.LayJewels(PlayFixture::QuietDiagram({{3, 5, 'S'}}));
            // Setting the counter to zero stands for clearing both marked cells, so the panel has
            // only the star left to report.
            GameController::action->CellNotEmpty = 0;
        }
        Timer::timer->TimeUp();
        ASSERT_TRUE(play.Runner().StepUntil([] { return Timer::timer->LoseUI->ActiveSelf(); }, FRAMES_PER_SECOND));
        EXPECT_EQ(TextOf("LoseUI", "Left"),
                  cellsLeft ? "2 cells were left to clear" : "The star was 5 cells from the bottom");
    }
    // The level list is static and outlives the fixtures, so it is emptied for the tests that come
    // after.
    DataLoader::MyData.clear();
    eng::SettingsStore::SetCurrent(nullptr);
}

TEST(WinPanel, ExplainsTheScoreAsThePointsAndTheSecondsLeftEachWorthTheTimeBonus)
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    {
        // The inner block destroys the fixture before the level list is emptied and the settings
        // store is unset below.
        PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoard()}};
        play.OpenAndSettle();
        // Score and time are set before the panel is switched on, because its texts are checked
        // right afterwards, without a frame in between.
        PLayerInfo::Info->Score = 12340;
        Timer::timer->GameTime = 45;
        Timer::timer->WinUI->SetActive(true);
        EXPECT_EQ(TextOf("WinUI", "Breakdown"), "12340 points + 45 s \u00d7 500");
        // At the 500 points a second named in the breakdown, 45 s are worth 22500, which makes
        // 34840 in all.
        const int32_t total = 12340 + 45 * WinUI::POINTS_PER_SECOND;
        EXPECT_EQ(TextOf("WinUI", "Score"), std::to_string(total));
        // The score the player watches counts up to it.
        play.Runner().Step(FRAMES_PER_SECOND / 4);
        // "Score" holds the total at once, while "ScoreShown" is the running number. After a
        // quarter of a second it must have left zero without having arrived, so the count has to
        // last longer than that.
        const int32_t counting = std::stoi(TextOf("WinUI", "ScoreShown"));
        EXPECT_GT(counting, 0);
        EXPECT_LT(counting, total);
        // A full counting time on top of the quarter second takes the count past its end, where it
        // must rest exactly on the total.
        play.Runner().StepSeconds(ScoreCountUp::COUNT_SECONDS);
        EXPECT_EQ(TextOf("WinUI", "ScoreShown"), std::to_string(total));
    }
    DataLoader::MyData.clear();
    eng::SettingsStore::SetCurrent(nullptr);
}

} // namespace
