#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "layouts/Screens.hpp"
#include "play/GameController.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/BoosterInstruction.hpp"
#include "shell/Shown.hpp"
#include "support/AppFixture.hpp"
#include "../engine/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int OPEN_FRAMES_LIMIT = 600;
constexpr int ROW = 4;
constexpr int BOARD_WIDTH = 7;

bool ArrowShown(const eng::SceneObject* button)
{
    return IsShown(button->Child(BoosterInstruction::ARROW_CHILD));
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

} // namespace
