/*
 * Plays one boss level from the map to the stored stars, driving the whole app by taps. OpenUpTo
 * prepares the stored progress so that the level's button can be used, the test taps its way
 * through the popup and the introduction, and a BotPlayer then fights until the win panel shows.
 * The objects of the play screen exist only after the scene has changed, so their static pointers
 * are read once the waits have succeeded.
 */
#include "bot/BotPlayer.hpp"
#include "engine/Random.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Slider.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/BossIdentity.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;
// Five minutes of game time, or 18000 frames, after which the fight counts as not won.
constexpr int LEVEL_FRAMES_LIMIT = FRAMES_PER_SECOND * 300;
constexpr int BOSS_LEVEL = 3;
constexpr uint64_t SEED = 7;

// Progress with the levels before the boss level won, so its button is open.
void OpenUpTo(int level)
{
    ProgressList::SeedFirstUse();
    auto progress = PlayerUtils().Load();
    // For level 3 this gives levels 1 and 2 three stars and unlocks levels 2 and 3. Entry i holds
    // level i + 1.
    for (int i = 0; i < level - 1; ++i) {
        progress[static_cast<size_t>(i)]->Stars = 3;
        progress[static_cast<size_t>(i + 1)]->Locked = false;
    }
    PlayerUtils().Save(progress);
    eng::SettingsStore::Current().SetInt(StoredKeys::LEVEL_COMPLETE, level - 1);
}

bool On(AppFixture& app, const char* screen)
{
    return app.CurrentScreen() == screen;
}

// A player picks the boss level on the map, reads the introduction, closes
// it and beats the boss with real touches; the win panel rates the fight.
TEST(BossPlaythrough, FromTheMapThroughTheIntroductionToABeatenBossAndItsStars)
{
    AppFixture app;
    OpenUpTo(BOSS_LEVEL);
    // Seeded before the map opens, so the random draws from there on start from the same state in
    // each run.
    eng::Random::Seed(SEED);
    app.OpenMap();
    app.Tap(*AppFixture::LevelButton(BOSS_LEVEL));
    ASSERT_TRUE(CameraMovement::mcamera->isPopup);
    ASSERT_EQ(CameraMovement::mcamera->map->Level, BOSS_LEVEL);
    app.Tap(*CameraMovement::mcamera->PopUp->Find("Play"));
    ASSERT_TRUE(app.Runner().StepUntil([&] { return On(app, ButtonActionController::PLAY_SCENE); }, FRAMES_PER_SECOND));

    ASSERT_TRUE(app.Runner().StepUntil(
        [] { return EffectSpawner::effect && IsShown(EffectSpawner::effect->BossLevelInfo); }, FRAMES_PER_SECOND));
    EffectSpawner& effects = *EffectSpawner::effect;
    GameController& controller = *GameController::action;
    EXPECT_TRUE(controller.isBossLevel);
    EXPECT_TRUE(IsShown(effects.sliderObject));
    EXPECT_TRUE(IsShown(&effects.currentBossIdentity->Object()));
    // The introduction holds the clock until the player closes it.
    app.Runner().StepSeconds(3);
    EXPECT_EQ(Timer::timer->GameTime, Timer::DEFAULT_TIME);
    app.Tap(*effects.BossLevelInfo->Find("Close"));
    EXPECT_FALSE(IsShown(effects.BossLevelInfo));
    EXPECT_FALSE(effects.isInfoShowing);

    BotPlayer bot(app.Runner());
    ASSERT_TRUE(app.Runner().StepUntil(
        [&] {
            // The bot gets its turn inside the condition, so it thinks each time StepUntil tests
            // for the panel.
            bot.Think();
            return Timer::timer && IsShown(Timer::timer->WinUI);
        },
        LEVEL_FRAMES_LIMIT))
        << "moves " << bot.Moves() << ", health left " << GameController::action->healthOnText;
    EXPECT_EQ(GameController::action->healthOnText, 0);
    EXPECT_EQ(GameController::action->healthSlider->Value(), GameController::action->bossHealth);
    EXPECT_FALSE(GameController::action->JewelStar);
    EXPECT_EQ(app.Log().Count(Timer::WIN_LOG), 1);
    const WinUI& screen = Required(Timer::timer->WinUI->GetComponent<WinUI>());
    // The rating hangs on how the bot played, so the test asks for one star at least and compares
    // the stored stars with the panel's own rating.
    EXPECT_GE(screen.star, 1);
    app.Runner().StepSeconds(3 * WinUI::STAR_INTERVAL);
    EXPECT_TRUE(IsShown(screen.Stargold[0]));
    EXPECT_EQ(PlayerUtils().Load()[BOSS_LEVEL - 1]->Stars, screen.star);
}

} // namespace
