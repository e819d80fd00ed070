#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "bot/AdCard.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "layouts/HouseAdCards.hpp"
#include "layouts/Screens.hpp"
#include "play/GameController.hpp"
#include "progress/StoredKeys.hpp"
#include "services/AdController.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/IntroCard.hpp"
#include "rules/Timer.hpp"
#include "shell/Shown.hpp"
#include "support/AppFixture.hpp"
#include "../engine/TempDir.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace glimmerix;

namespace {

constexpr int OPEN_FRAMES_LIMIT = 600;
constexpr int ROW = 4;
constexpr int BOARD_WIDTH = 7;

constexpr int VIDEO_FRAMES_LIMIT = 60 * 8;
constexpr int AFTER_VIDEO_FRAMES = 60 * 2;

bool ArrowShown(const eng::SceneObject* button)
{
    return IsShown(button->Child(BoosterInstruction::ARROW_CHILD));
}

// Opens a map level as `glimmerix --level N` does and closes its first popup
// and the card of what the level brings.
GameController& OpenLevel(AppFixture& app, int level)
{
    app.Open(ChooseMapLevel(level));
    const bool open = app.Runner().StepUntil(
        [] { return GameController::action && IsShown(GameController::action->FirstLevelPopup); }, OPEN_FRAMES_LIMIT);
    if (!open) {
        throw std::runtime_error("the level did not open");
    }
    GameController& controller = *GameController::action;
    app.Tap(*controller.FirstLevelPopup->Find("Close"));
    if (controller.introCard && IsShown(&controller.introCard->Object())) {
        app.Tap(*controller.introCard->Object().Find("Close"));
    }
    return controller;
}

// Presses the offer's watch button, waits out the house video and collects its reward.
void WatchVideo(AppFixture& app)
{
    app.Tap(*Timer::timer->watchAdUI->Find("Watch"));
    const eng::Button* collect = nullptr;
    app.Runner().StepUntil([&] { return (collect = AdCard::CloseButton(false)) != nullptr; }, VIDEO_FRAMES_LIMIT);
    ASSERT_NE(collect, nullptr);
    app.Tap(collect->Object());
    app.Runner().Step(AFTER_VIDEO_FRAMES);
    EXPECT_FALSE(ScreenButtons::Shown(HouseAdCards::CARD)) << "no interstitial after the game's own video";
}

// A new player on level 1: the first popup closed, both boosters come as
// gifts with their arrows; the row booster's button arms it, a touch on a
// jewel clears that jewel's row, and its tutorial stays seen in the kept settings.
TEST(BoosterFlow, OnLevelOneTheGiftedRowBoosterIsArmedAndSpentThroughRealInputAndItsFlagIsKept)
{
    eng::TempDir folder;
    const auto file = folder.Path() / "settings.db";
    {
        AppFixture app(AppOptions::KeptIn(file));
        app.Open(ChooseMapLevel(1));
        ASSERT_TRUE(app.Runner().StepUntil(
            [] { return GameController::action && IsShown(GameController::action->FirstLevelPopup); },
            OPEN_FRAMES_LIMIT));
        GameController& controller = *GameController::action;
        EXPECT_FALSE(controller.isRawAvailable);
        app.Tap(*controller.FirstLevelPopup->Find("Close"));
        EXPECT_TRUE(controller.isRawAvailable);
        EXPECT_TRUE(controller.isMultiColorAvailable);
        EXPECT_TRUE(ArrowShown(controller.RawDestroyBoosterButton));
        EXPECT_TRUE(ArrowShown(controller.MultiColorBoosterButton));
        EXPECT_TRUE(IsShown(controller.RawDestroyBoosterButton->Find("Marks/Ready")));
        EXPECT_FALSE(IsShown(controller.RawDestroyBoosterButton->Find("Marks/Video")));

        app.Tap(*controller.RawDestroyBoosterButton);
        EXPECT_EQ(controller.currentBooster, GameController::BoosterType::Raw);
        EXPECT_TRUE(IsShown(&controller.boosterInstruction->Object()));
        EXPECT_FALSE(ArrowShown(controller.RawDestroyBoosterButton));
        EXPECT_TRUE(ArrowShown(controller.MultiColorBoosterButton));
        EXPECT_TRUE(IsShown(app.Find("RawBoosterArmed")));

        const JewelObj* touched = JewelSpawner::spawn->JewelAt(3, ROW);
        ASSERT_NE(touched, nullptr);
        app.Tap(touched->Object());
        EXPECT_EQ(controller.currentBooster, GameController::BoosterType::None);
        EXPECT_FALSE(IsShown(&controller.boosterInstruction->Object()));
        for (int x = 0; x < BOARD_WIDTH; ++x) {
            EXPECT_EQ(JewelSpawner::spawn->JewelAt(x, ROW), nullptr) << x;
        }
        EXPECT_TRUE(IsShown(controller.RawDestroyBoosterButton->Find("Marks/Video")));
    }
    AppFixture reopened(AppOptions::KeptIn(file));
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::RAW_BOOSTER), 1);
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::MULTI_BOOSTER), 0);
}

// The house network's rewarded videos: one for the row booster makes it
// available; two for extra time in one open offer add ten seconds, and the
// clock runs again once the offer is closed.
TEST(BoosterFlow, HouseVideosGiveTheRowBoosterAndFiveSecondsEach)
{
    AppOptions options;
    options.houseAds = true;
    AppFixture app(options);
    GameController& controller = OpenLevel(app, 2);
    Timer& timer = *Timer::timer;
    app.Tap(*controller.RawDestroyBoosterButton);
    ASSERT_TRUE(IsShown(timer.watchAdUI));
    WatchVideo(app);
    EXPECT_TRUE(controller.isRawAvailable);
    EXPECT_TRUE(ArrowShown(controller.RawDestroyBoosterButton));
    EXPECT_FALSE(IsShown(timer.watchAdUI));

    app.Tap(*app.Find("ExtraTimeBooster"));
    ASSERT_TRUE(IsShown(timer.watchAdUI));
    const int32_t before = timer.GameTime;
    WatchVideo(app);
    WatchVideo(app);
    EXPECT_TRUE(IsShown(timer.watchAdUI));
    EXPECT_EQ(timer.GameTime, before + 2 * Timer::WATCH_AD_EXTRA_TIME);
    app.Tap(*timer.watchAdUI->Find("Close"));
    const int32_t closed = timer.GameTime;
    app.Runner().StepSeconds(AdController::RESET_DELAY + 2);
    EXPECT_LT(timer.GameTime, closed);
}

} // namespace
