/*
 * Plays the end of a won level on a full board and checks its order: leftover power jewels go off
 * one at a time, the rows clear from the top, and the win panel comes last. Two power jewels are
 * placed by hand before Win is called; after that the test only steps frames and reads the
 * finale's counters and the jewels' pictures.
 */
#include "support/PlayFixture.hpp"

#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"
#include "layouts/WinFinale.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

TEST(WinFinaleTest, TheBoardClearsFromTheTopWhileLeftoverPowerJewelsGoOffOneByOneBeforeTheWinPanel)
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    {
        PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoard()}};
        play.OpenAndSettle();
        JewelSpawner& spawner = *JewelSpawner::spawn;
        spawner.SpawnJewelPower(0, GameController::BOOM, {1, 1, 0});
        spawner.SpawnJewelPower(1, GameController::ROW_LIGHTING, {5, 6, 0});
        play.Runner().Step();
        const WinFinale& finale =
            Required(eng::Engine::Current().GetWorld().FindByName("WinFinale")->GetComponent<WinFinale>());
        EXPECT_EQ(finale.Fired(), 0);

        Timer::timer->Win();
        play.Runner().Step(2);
        EXPECT_EQ(finale.Leftover(), 2);
        EXPECT_EQ(finale.Fired(), 1);
        // The first has gone off: its picture gives way to its burst.
        EXPECT_NE(play.JewelAt(1, 1)->render->enabled, play.JewelAt(5, 6)->render->enabled);

        // The board clears from the top down: the bottom row is still there.
        const auto shown = [&play](int x, int y) { return play.JewelAt(x, y)->render->Object().LocalScale().x; };
        // After 30 frames row 8 has shrunk to almost nothing while row 0 still has its full scale
        // of 1.
        play.Runner().Step(FRAMES_PER_SECOND / 2);
        EXPECT_LT(shown(3, 8), 0.01f);
        EXPECT_FLOAT_EQ(shown(3, 0), 1);
        ASSERT_TRUE(play.Runner().StepUntil([&] { return finale.Fired() == 2; }, FRAMES_PER_SECOND));
        EXPECT_FALSE(Timer::timer->WinUI->ActiveSelf());
        EXPECT_FALSE(play.JewelAt(1, 1)->render->enabled);
        EXPECT_FALSE(play.JewelAt(5, 6)->render->enabled);
        ASSERT_TRUE(play.Runner().StepUntil([] { return Timer::timer->WinUI->ActiveSelf(); }, 4 * FRAMES_PER_SECOND));
        EXPECT_EQ(finale.Fired(), 2);
        EXPECT_EQ(finale.RowsCleared(), BOARD_ROWS);
        EXPECT_LT(shown(3, 0), 0.01f);
    }
    // Runs after the block so that the fixture is gone before the shared records and the store are
    // taken away.
    DataLoader::MyData.clear();
    eng::SettingsStore::SetCurrent(nullptr);
}

} // namespace
