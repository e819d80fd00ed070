#include "layouts/Screens.hpp"

#include "engine/ScreenManager.hpp"
#include "layouts/ArtSheetLayout.hpp"

#include <string>

void RegisterScreens(eng::ScreenManager& screens)
{
    screens.Register(std::string(ART_SHEET_SCREEN), ArtSheetLayout::Build);
}

std::string_view FirstScreen()
{
    return ART_SHEET_SCREEN;
}
