#include "layouts/Screens.hpp"

#include "engine/ScreenManager.hpp"
#include "layouts/ArtSheetLayout.hpp"
#include "layouts/PlayLayout.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/PlayerUtils.hpp"

#include <memory>

#include <string>

void RegisterScreens(eng::ScreenManager& screens)
{
    screens.Register(std::string(ART_SHEET_SCREEN), ArtSheetLayout::Build);
    screens.Register(PLAY_SCREEN, BuildPlayScreen);
}

std::string_view FirstScreen()
{
    return ART_SHEET_SCREEN;
}

std::string_view ChooseMapLevel(int level)
{
    PLayerInfo::MapPlayer = std::make_shared<Player>(PlayerUtils::DefaultRecord(level));
    PLayerInfo::MODE = PLayerInfo::MAP_MODE;
    return PLAY_SCREEN;
}
