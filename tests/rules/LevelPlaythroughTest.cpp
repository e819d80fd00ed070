/*
 * Plays whole levels in the running app, with a bot giving the input, and follows the result from
 * the win to the disk and back. The first test wins a map level, closes the app, opens a second
 * one on the same settings file and then loses that level there to see that the saved progress
 * stays as it was. The second plays the classic game until its third level is running. Random
 * numbers are seeded before a screen is opened, so that the bot meets the same game on each run.
 */
#include "bot/BotPlayer.hpp"
#include "engine/Random.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "layouts/Screens.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace glimmerix;

namespace {

// Used to turn seconds into frames: the limit below is 300 * 60 = 18000 frames.
constexpr int FRAMES_PER_SECOND = 60;
// A map level ends within its clock and the end panels.
constexpr int LEVEL_FRAMES_LIMIT = FRAMES_PER_SECOND * 300;
constexpr int SAMPLE_LEVEL = 2;
constexpr uint64_t SEED = 5;

// A settings file of its own, as a player's disk keeps it between runs.
class KeptSettings {
public:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's settings.
    KeptSettings()
        : folder(std::filesystem::temp_directory_path() / ("glimmerix-flow-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder);
    }
    // Deletes the folder with all its contents, so this object has to outlive every app that uses
    // the file. Copying is ruled out because the first copy to go would delete the folder under
    // the other.
    ~KeptSettings() { std::filesystem::remove_all(folder); }
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;
    std::filesystem::path File() const { return folder / "settings.db"; }

private:
    std::filesystem::path folder;
};

// The play screen on a map level, as `glimmerix --level N` opens it.
void OpenLevel(AppFixture& app, int level)
{
    eng::Random::Seed(SEED);
    app.Open(ChooseMapLevel(level));
}

int ShownStars(const WinUI& screen)
{
    int shown = 0;
    for (const eng::SceneObject* star : screen.Stargold) {
        shown += IsShown(star) ? 1 : 0;
    }
    return shown;
}

// A missing text gives an empty string, so the comparison with the expected number fails instead
// of the test crashing.
std::string TextOf(eng::Text* text)
{
    return text ? text->text : std::string();
}

TEST(LevelPlaythrough, ASampleLevelIsWonThroughRealInputRatedStoredAndKeptAfterARestart)
{
    // Declared ahead of both apps and therefore destroyed after them. The score and stars also
    // live outside the inner block, because they are compared again after the restart.
    KeptSettings settings;
    int32_t finalScore = 0;
    int32_t stars = 0;
    {
        // The block ends this app before the second one opens the same file, which makes the later
        // checks depend on what was really written.
        AppFixture app(AppOptions::KeptIn(settings.File()));
        OpenLevel(app, SAMPLE_LEVEL);
        BotPlayer bot(app.Runner());
        const bool won = app.Runner().StepUntil(
            [&] {
                // The bot gets its turn each time the condition is evaluated. The controller
                // pointer is tested first because there may be no controller yet.
                bot.Think();
                return GameController::action && GameController::action->GameState == Timer::WIN;
            },
            LEVEL_FRAMES_LIMIT);
        ASSERT_TRUE(won) << "moves " << bot.Moves();
        GameController& controller = *GameController::action;
        // Every layer was worn down and the star came in and was brought down.
        EXPECT_EQ(controller.CellNotEmpty, 0);
        EXPECT_TRUE(controller.isStar);
        EXPECT_FALSE(controller.JewelStar);
        EXPECT_EQ(app.Log().Count(Timer::WIN_LOG), 1);

        // Taken as soon as the win is seen, before the panel is up, so the expected final score is
        // worked out independently of the panel.
        const int32_t points = PLayerInfo::Info->Score;
        const int32_t secondsLeft = Timer::timer->GameTime;
        ASSERT_TRUE(app.Runner().StepUntil([] { return IsShown(Timer::timer->WinUI); }, 4 * FRAMES_PER_SECOND));
        const WinUI& screen = Required(Timer::timer->WinUI->GetComponent<WinUI>());
        finalScore = points + WinUI::POINTS_PER_SECOND * secondsLeft;
        stars = screen.star;
        EXPECT_EQ(screen.playerScore, finalScore);
        EXPECT_EQ(TextOf(screen.Score), std::to_string(finalScore));
        EXPECT_EQ(TextOf(screen.TimeBonus), std::to_string(secondsLeft));
        EXPECT_EQ(ShownStars(screen), 1);
        // One star shows at once and the others follow one interval apart, so two intervals are
        // enough even for three.
        app.Runner().StepSeconds(2 * WinUI::STAR_INTERVAL);
        EXPECT_EQ(ShownStars(screen), stars);
    }
    AppFixture restarted(AppOptions::KeptIn(settings.File()));
    const auto progress = PlayerUtils().Load();
    // Records count from zero: level 2 is at index 1, and index 2 is level 3, which the win
    // unlocked.
    EXPECT_EQ(progress[SAMPLE_LEVEL - 1]->Stars, stars);
    EXPECT_EQ(progress[SAMPLE_LEVEL - 1]->HightScore, finalScore);
    EXPECT_FALSE(progress[SAMPLE_LEVEL]->Locked);
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::LEVEL_COMPLETE), SAMPLE_LEVEL);

    // Played again and lost on the clock: the lose panel shows the kept best
    // and nothing stored changes.
    OpenLevel(restarted, SAMPLE_LEVEL);
    // The saved progress as one string, taken before the loss, so that comparing it afterwards
    // covers all levels and not just this one.
    const std::string before = eng::SettingsStore::Current().GetString(StoredKeys::DATA);
    ASSERT_TRUE(restarted.Runner().StepUntil(
        [] { return GameController::action && IsShown(GameController::action->FirstLevelPopup); }, LEVEL_FRAMES_LIMIT));
    // The popup has to be closed for play to go on. No bot acts from here, so the level can only
    // end by the clock.
    restarted.Tap(*GameController::action->FirstLevelPopup->Find("Close"));
    ASSERT_TRUE(restarted.Runner().StepUntil([] { return Timer::timer && IsShown(Timer::timer->LoseUI); },
        LEVEL_FRAMES_LIMIT));
    EXPECT_EQ(GameController::action->GameState, Timer::LOST);
    EXPECT_EQ(restarted.Log().Count(Timer::LOSE_LOG), 1);
    EXPECT_EQ(TextOf(Timer::timer->LoseUI->Find("Best")->GetComponent<eng::Text>()), std::to_string(finalScore));
    EXPECT_EQ(eng::SettingsStore::Current().GetString(StoredKeys::DATA), before);
}

TEST(LevelPlaythrough, TheClassicGamePlaysItsLevelsOneAfterAnother)
{
    AppFixture app;
    eng::Random::Seed(3);
    app.Open(ChooseClassic());
    BotPlayer bot(app.Runner());
    const bool passedTwo = app.Runner().StepUntil(
        [&] {
            bot.Think();
            // The level number alone is not enough: the new level's controller must also exist and
            // be in play before its score and target are read.
            return PLayerInfo::MapPlayer->Level == 3 && GameController::action
                   && GameController::action->GameState == Timer::PLAYING;
        },
        LEVEL_FRAMES_LIMIT);
    ASSERT_TRUE(passedTwo) << "moves " << bot.Moves();
    EXPECT_EQ(PLayerInfo::MODE, PLayerInfo::CLASSIC_MODE);
    EXPECT_EQ(PLayerInfo::Info->Score, 0);
    // The target is the level number times the classic base score, here 3 * 5000.
    EXPECT_EQ(TextOf(app.Find("Target")->GetComponent<eng::Text>()), "Target : 15000");
}

} // namespace
