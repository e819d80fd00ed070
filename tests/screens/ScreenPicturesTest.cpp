#include "ScreenDrawing.hpp"
#include "support/AppFixture.hpp"
#include "support/PlayFixture.hpp"

#include "board/JewelSpawner.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

using namespace glimmerix;

// The moments a player sees most, drawn offscreen; with GLIMMERIX_SCREENSHOTS
// set they are kept as pictures to look at. Each checks the moment it draws.
namespace {

constexpr int FRAMES_PER_SECOND = 60;

// Brighter than the panel and the board behind it: a lit star or a white rim.
bool Bright(uint32_t pixel)
{
    const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
    return channel(16) > 180 && channel(8) > 120;
}

class Pictures : public testing::Test {
protected:
    void SetUp() override { eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory()); }
    void TearDown() override
    {
        DataLoader::MyData.clear();
        eng::SettingsStore::SetCurrent(nullptr);
    }
};

TEST_F(Pictures, TheWinPanelWithItsThreeStarsAndItsScore)
{
    PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoard()}};
    play.OpenAndSettle();
    PLayerInfo::Info->Score = 52000;
    Timer::timer->GameTime = 64;
    Timer::timer->WinUI->SetActive(true);
    // The third star has just landed on its burst.
    play.Runner().Step(static_cast<int>((2 * WinUI::STAR_INTERVAL + 0.25) * FRAMES_PER_SECOND));
    ScreenDrawing drawing;
    drawing.Draw();
    drawing.Keep("win_panel");
    EXPECT_EQ(Required(Timer::timer->WinUI->GetComponent<WinUI>()).star, 3);
    // The middle star's centre, a little above the panel's middle.
    EXPECT_TRUE(Bright(drawing.Pixels(ScreenDrawing::WIDTH / 2, 256, 1, 1)[0]));
}

TEST_F(Pictures, AClassicGameEndedByABoardWithoutMoves)
{
    PlayFixture play{{.level = "3",
        .levelText = PlayFixture::FullBoardWith({{0, 8, 14}, {1, 8, 14}, {2, 8, 14}, {3, 8, 14}, {4, 8, 14},
            {5, 8, 14}, {6, 8, 14}}),
        .mode = PLayerInfo::CLASSIC_MODE}};
    play.Runner().GetWorld().Create("Navigation").AddComponent<ButtonActionController>();
    play.OpenAndSettle();
    play.LayJewels(PlayFixture::QuietDiagram({{0, 0, '6'}, {1, 0, '6'}, {3, 0, '6'}}));
    play.Runner().Drag(play.ScreenPointOf(3, 0), play.ScreenPointOf(2, 0));
    ASSERT_TRUE(play.Runner().StepUntil([] { return Timer::timer->LoseUI->ActiveSelf(); }, 3 * FRAMES_PER_SECOND));
    play.Runner().Step(FRAMES_PER_SECOND);
    ScreenDrawing drawing;
    drawing.Draw();
    drawing.Keep("classic_end_no_moves");
    EXPECT_TRUE(Timer::timer->LoseUI->ActiveSelf());
}

TEST_F(Pictures, TheSelectionMarkerABlastJewelAPraiseAndTheLastSecondsOfTheClock)
{
    PlayFixture play;
    play.OpenAndSettle();
    // The chosen jewel sits under ice; the blast jewel on a plain cell.
    JewelSpawner::spawn->SpawnJewelPower(0, GameController::BOOM, {3, 1, 0});
    play.Runner().Step(30);
    // Held down, as a player choosing a jewel before sliding it.
    play.Runner().Tap(play.ScreenPointOf(2, 4), 2 * FRAMES_PER_SECOND);
    Timer::timer->GameTime = 10;
    play.Runner().Step(FRAMES_PER_SECOND);
    // A long cascade's praise, at the height of its pop.
    EffectSpawner::effect->ComboCount = 5;
    EffectSpawner::effect->ComboCountdown = 10;
    play.Runner().Step(10);
    ScreenDrawing drawing;
    drawing.Draw();
    drawing.Keep("selection_and_blast_jewel");
    ASSERT_TRUE(GameController::action->Selector->ActiveSelf());
    // The marker's white rim at the left edge of the chosen cell.
    const int rimX = ScreenDrawing::ColumnOf(2 - 0.44f);
    EXPECT_TRUE(Bright(drawing.Pixels(rimX, ScreenDrawing::RowOf(4), 1, 1)[0]));
}

TEST_F(Pictures, TheFinaleOfAWonLevelSetsOffItsLeftoverPowerJewels)
{
    PlayFixture play;
    play.OpenAndSettle();
    JewelSpawner::spawn->SpawnJewelPower(0, GameController::BOOM, {3, 1, 0});
    JewelSpawner::spawn->SpawnJewelPower(2, GameController::ROW_LIGHTING, {3, 6, 0});
    play.Runner().Step();
    Timer::timer->Win();
    play.Runner().Step(FRAMES_PER_SECOND / 2);
    ScreenDrawing drawing;
    drawing.Draw();
    drawing.Keep("win_finale");
    EXPECT_FALSE(Timer::timer->WinUI->ActiveSelf());
}

TEST_F(Pictures, TheNoMoreMovesRibbonIsSolidAcrossItsTitle)
{
    PlayFixture play;
    play.OpenAndSettle();
    Timer::timer->Nomove->SetActive(true);
    play.Runner().Step();
    ScreenDrawing drawing;
    drawing.Draw();
    drawing.Keep("no_more_moves");
    // Down the ribbon's middle, between its rim lines: never the board behind it.
    int darkest = 255;
    for (const uint32_t pixel : drawing.Pixels(ScreenDrawing::WIDTH / 2 + 100, ScreenDrawing::HEIGHT / 2 - 26, 1, 52)) {
        darkest = std::min(darkest, static_cast<int>((pixel >> 16) & 0xFF));
    }
    EXPECT_GT(darkest, 120);
}

TEST(MenuPictures, TheHomeScreenAndTheMapWithItsFirstLevelsPopup)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    app.Runner().StepSeconds(Home::SLIDE_TIME + 0.2);
    ScreenDrawing drawing;
    drawing.Draw();
    drawing.Keep("home");
    app.OpenMap();
    app.Runner().StepSeconds(0.6);
    ASSERT_TRUE(CameraMovement::mcamera->isPopup);
    drawing.Draw();
    drawing.Keep("map_popup");
    app.Tap(*CameraMovement::mcamera->PopUp->Find("Close"));
    app.Runner().StepSeconds(0.6);
    drawing.Draw();
    drawing.Keep("map");
    EXPECT_FALSE(CameraMovement::mcamera->isPopup);
}

// How much redder than blue the warmest pixel is along the road's run back
// under a level's row, in the gap before the next row.
int RoadWarmthUnder(const AppFixture& app, const ScreenDrawing& drawing, int level)
{
    constexpr float RUN_BELOW_BUTTON = 0.67f * ScreenDrawing::UNIT;
    constexpr int BOX = 12;
    // Screen points count up from the bottom, the picture's rows down from the top.
    const eng::Vec2 button = app.ScreenPointOf(*AppFixture::LevelButton(level));
    const int row = ScreenDrawing::HEIGHT - static_cast<int>(button.y) + static_cast<int>(RUN_BELOW_BUTTON);
    int warmest = -255;
    for (const uint32_t pixel : drawing.Pixels(static_cast<int>(button.x) - BOX / 2, row - BOX / 2, BOX, BOX)) {
        warmest = std::max(warmest, static_cast<int>((pixel >> 16) & 0xFF) - static_cast<int>(pixel & 0xFF));
    }
    return warmest;
}

TEST(MenuPictures, TheMapsRoadIsLitUpToTheHighestOpenLevel)
{
    AppFixture app;
    eng::SettingsStore::Current().SetInt(StoredKeys::LEVEL_COMPLETE, 1);
    ProgressList::SeedFirstUse();
    const auto levels = PlayerUtils().Load();
    for (int i = 0; i < 7; ++i) {
        levels[static_cast<size_t>(i)]->Locked = false;
    }
    PlayerUtils().Save(levels);
    app.OpenMap();
    app.Runner().StepSeconds(0.6);
    ScreenDrawing drawing;
    drawing.Draw();
    drawing.Keep("map_road");
    // Level 6 is open, so the bend under the first row is walked; level 11 is not.
    EXPECT_GT(RoadWarmthUnder(app, drawing, 3), 50);
    EXPECT_LT(RoadWarmthUnder(app, drawing, 8), 10);
}

} // namespace
