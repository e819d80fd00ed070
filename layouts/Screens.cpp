// Registers each screen's builder with the screen manager (loading, home, map, play, art sheet) and
// chooses the screen a run starts on. Called by the launcher, the bot and monkey runners, the tests' app
// fixture and the benchmarks.

#include "layouts/Screens.hpp"

#include "engine/ScreenManager.hpp"
#include "engine/SettingsStore.hpp"
#include "layouts/ArtSheetLayout.hpp"
#include "layouts/HomeLayout.hpp"
#include "layouts/LoadingLayout.hpp"
#include "layouts/MapLayout.hpp"
#include "layouts/PlayLayout.hpp"
#include "layouts/PlayerNotice.hpp"
#include "layouts/SharedObjects.hpp"
#include "map/DataLoader.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"
#include "shell/ButtonActionController.hpp"

#include <memory>
#include <string>

namespace glimmerix {

namespace {

constexpr int FIRST_CLASSIC_LEVEL = 1;

// A level started straight from the command line still has the navigation
// object, the players and the advertising controller the other screens would
// have made.
void BuildPlayScreenWithShell()
{
    BuildNavigation();
    BuildAudioPlayers();
    BuildAdController();
    BuildPlayScreen();
}

} // namespace

void RegisterScreens(eng::ScreenManager& screens)
{
    screens.Register(std::string(ART_SHEET_SCREEN), ArtSheetLayout::Build);
    screens.Register(LOADING_SCREEN, BuildLoadingScreen);
    screens.Register(ButtonActionController::HOME_SCENE, BuildHomeScreen);
    screens.Register(ButtonActionController::MAP_SCENE, BuildMapScreen);
    screens.Register(PLAY_SCREEN, BuildPlayScreenWithShell);
    eng::SettingsStore::SetProblemListener(PlayerNotice::TellSaving);
}

std::string_view FirstScreen()
{
    return LOADING_SCREEN;
}

std::string_view ChooseMap()
{
    return ButtonActionController::MAP_SCENE;
}

std::string_view ChooseMapLevel(int level)
{
    // The level's stored record, as the map would hand it over, so a win
    // keeps the best score and stars already earned and is stored with them.
    ProgressList::SeedFirstUse();
    DataLoader::MyData = PlayerUtils().Load();
    const bool onMap = level >= 1 && level <= PlayerUtils::LEVEL_COUNT;
    PLayerInfo::MapPlayer = onMap ? DataLoader::MyData[static_cast<size_t>(level - 1)]
                                  : std::make_shared<Player>(PlayerUtils::DefaultRecord(level));
    PLayerInfo::MODE = PLayerInfo::MAP_MODE;
    return PLAY_SCREEN;
}

std::string_view ChooseClassic()
{
    PLayerInfo::MapPlayer = ButtonActionController::ClassicLevel(FIRST_CLASSIC_LEVEL);
    PLayerInfo::MODE = PLayerInfo::CLASSIC_MODE;
    return PLAY_SCREEN;
}

} // namespace glimmerix
