#include "bot/BotPlayer.hpp"
#include "engine/AudioClip.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "layouts/LoadingLayout.hpp"
#include "layouts/Screens.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Timer.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"
#include "shell/MusicController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "support/AppFixture.hpp"
#include "support/PlayToWin.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace glimmerix;

namespace {

constexpr int HOME_FRAMES_LIMIT = 200;
// A map level is won or lost within its 270 s clock.
constexpr int PLAY_FRAMES_LIMIT = 60 * 300;

bool On(AppFixture& app, const char* screen)
{
    return app.CurrentScreen() == screen;
}

// A new player's first session: the loading bar, the home menu, the map
// offering level 1, the level won by playing it through real input, the win
// panel's next-level action, and the marker gliding on to level 2.
TEST(AppFlowTest, FromTheLoadingScreenThroughAWinToTheNextLevel)
{
    AppFixture app;
    app.Open(LOADING_SCREEN);
    ASSERT_TRUE(app.Runner().StepUntil([&] { return On(app, ButtonActionController::HOME_SCENE); }, HOME_FRAMES_LIMIT));
    app.Runner().StepSeconds(Home::SLIDE_TIME);
    app.Tap(*app.Find("Play"));
    ASSERT_TRUE(app.Runner().StepUntil([] { return CameraMovement::mcamera && CameraMovement::mcamera->isPopup; },
        AppFixture::LOADING_FRAMES_LIMIT));
    EXPECT_EQ(CameraMovement::mcamera->map->Level, 1);

    app.Tap(*CameraMovement::mcamera->PopUp->Find("Play"));
    // The play screen opens a frame after the action, as the navigation does it.
    app.Runner().Step();
    EXPECT_TRUE(On(app, ButtonActionController::MAP_SCENE));
    app.Runner().Step();
    ASSERT_TRUE(On(app, ButtonActionController::PLAY_SCENE));
    EXPECT_EQ(PLayerInfo::MapPlayer, DataLoader::MyData.front());

    BotPlayer bot(app.Runner());
    ASSERT_TRUE(PlayToWin(app.Runner(), bot, PLAY_FRAMES_LIMIT)) << "moves " << bot.Moves();
    app.Tap(*Timer::timer->WinUI->Find("Next"));
    app.Runner().Step();
    ASSERT_TRUE(On(app, ButtonActionController::MAP_SCENE));
    EXPECT_EQ(CameraMovement::StarPointMoveIndex, 1);

    ASSERT_TRUE(app.Runner().StepUntil([] { return !IsShown(DataLoader::Data->LoadingParent); },
        AppFixture::LOADING_FRAMES_LIMIT));
    app.Runner().StepSeconds(DataLoader::STARMOVE_TIME);
    ASSERT_TRUE(CameraMovement::mcamera->isPopup);
    EXPECT_EQ(CameraMovement::mcamera->map->Level, 2);
    EXPECT_EQ(CameraMovement::mcamera->StarPoint->LocalPosition().XY(), (eng::Vec2{-1, 3.5f}));

    const auto stored = PlayerUtils().Load();
    EXPECT_GE(stored[0]->Stars, 1);
    EXPECT_FALSE(stored[1]->Locked);
    EXPECT_TRUE(stored[2]->Locked);
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::LEVEL_COMPLETE), 1);
    EXPECT_FLOAT_EQ(eng::SettingsStore::Current().GetFloat(StoredKeys::LAST_POS), 3.5f);
}

// A level whose file cannot be read says so, then hands the player back to the map.
TEST(AppFlowTest, ALevelThatCannotBePlayedGoesBackToTheMapAfterItsNotice)
{
    AppFixture app;
    eng::Log::SetStderr(false);
    // Every shipped level plays, so the broken one is the test's own.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "glimmerix-broken-level";
    std::filesystem::create_directories(folder / "Maps");
    std::ofstream(folder / "Maps" / (std::to_string(PlayerUtils::LEVEL_COUNT) + ".txt")) << "not a level";
    eng::Resources::SetOverrideDir(folder);
    app.Open(ChooseMapLevel(PlayerUtils::LEVEL_COUNT));
    ASSERT_TRUE(GameController::action);
    EXPECT_TRUE(IsShown(GameController::action->BrokenLevelNotice));
    app.Runner().StepSeconds(GameController::BROKEN_LEVEL_NOTICE_TIME - 0.1);
    EXPECT_TRUE(On(app, ButtonActionController::PLAY_SCENE));
    app.Runner().StepSeconds(0.2);
    eng::Log::SetStderr(true);
    EXPECT_TRUE(On(app, ButtonActionController::MAP_SCENE));
    EXPECT_EQ(app.Log().Count("cannot be played"), 1);
    std::filesystem::remove_all(folder);
}

// Without players made beforehand the loading screen synthesises every sound,
// a clip a frame, and the home screen's players take them.
TEST(AppFlowTest, TheLoadingScreenPreparesTheSoundsForTheHomeScreensPlayers)
{
    AppOptions options;
    options.namedClipPlayers = false;
    AppFixture app(options);
    app.Open(LOADING_SCREEN);
    EXPECT_EQ(SoundController::Sound, nullptr);
    ASSERT_TRUE(app.Runner().StepUntil([&] { return On(app, ButtonActionController::HOME_SCENE); }, HOME_FRAMES_LIMIT));
    ASSERT_NE(SoundController::Sound, nullptr);
    ASSERT_NE(MusicController::Music, nullptr);
    for (const auto& clip : app.Sound().SoundClips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0);
    }
    EXPECT_EQ(app.Sound().SoundClips[SoundController::CLICK_CLIP]->name, "click");
    EXPECT_EQ(app.Music().MusicClips[MusicController::MENU_TRACK]->name, "music_menu");
    EXPECT_EQ(app.Music().MusicClips[MusicController::PLAY_TRACK]->name, "music_play");
    // The menu music starts as the home screen does.
    EXPECT_EQ(app.Audio().CountPlayed("music_menu"), 1);
}

} // namespace
