/*
 * Opens the home screen, the map, a level and its end panels, draws them, and checks a few texts
 * and that banners, notices and buttons keep clear of each other. AppFixture runs the whole
 * application for two of the tests, while the last one plays a single board through PlayFixture.
 * Elements are found by object name with Named(), turned into rectangles by BoxOf() and compared
 * with Overlaps(). A picture is kept after Draw(), so the scene has to be stepped to the wanted
 * moment before that.
 */
#include "ScreenDrawing.hpp"
#include "support/AppFixture.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include "board/JewelSpawner.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "layouts/HouseAdCards.hpp"
#include "layouts/LastCells.hpp"
#include "layouts/PlayerNotice.hpp"
#include "layouts/PopupGoal.hpp"
#include "layouts/Screens.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glimmerix;

// The screens a new player meets in the first minutes, drawn at a window of
// the desktop's first size, a phone's and a wide one's, each checked for what
// a player must be able to see and press; with GLIMMERIX_SCREENSHOTS set they
// are kept as NAME_WxH.png.
namespace {

struct Size {
    int width;
    int height;
};

// GoogleTest finds this overload by its name and prints a failing parameter as 480x800 instead of
// as raw bytes.
void PrintTo(const Size& size, std::ostream* os)
{
    *os << size.width << "x" << size.height;
}

// An element's rectangle in canvas units.
struct Box {
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that merely touch don't overlap: with one ending at x =
    // 10 and the next starting there, 10 < 10 is false.
    bool Overlaps(const Box& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Takes the world position as the middle of the element and half its scaled size to each side: 100
// units wide at scale 0.5 and centred on x = 200 gives 175 to 225. The object must have a UiRect.
Box BoxOf(const eng::SceneObject& object)
{
    const eng::Vec2 at = object.WorldPosition().XY();
    const eng::Vec3 scale = object.WorldScale();
    const eng::Vec2 size = Required(object.GetComponent<eng::UiRect>()).size;
    const float w = size.x * scale.x / 2;
    const float h = size.y * scale.y / 2;
    return {at.x - w, at.y - h, at.x + w, at.y + h};
}

// The child may be a path such as "PopUp/Goal", looked up below the canvas of the given name.
const eng::SceneObject& Named(const char* canvas, const char* child)
{
    return Required(Required(eng::Engine::Current().GetWorld().FindByName(canvas)).Find(child));
}

// The buttons visible now that belong to the panel. Visible() gathers them from the whole screen,
// so each one is kept only if the walk up its parents meets the panel.
std::vector<const eng::Button*> Buttons(const char* panel)
{
    std::vector<eng::Button*> all;
    ScreenButtons::Visible(all);
    const eng::SceneObject& root = Required(eng::Engine::Current().GetWorld().FindByName(panel));
    std::vector<const eng::Button*> inside;
    for (const eng::Button* button : all) {
        for (const eng::SceneObject* at = &button->Object(); at; at = at->Parent()) {
            if (at == &root) {
                inside.push_back(button);
                break;
            }
        }
    }
    return inside;
}

class FirstMinutes : public testing::TestWithParam<Size> {
protected:
    // Puts the window's size into the file name, so the three runs of a test don't overwrite each
    // other's pictures.
    std::string Name(const char* what) const
    {
        return std::string(what) + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }
    AppOptions Options() const
    {
        AppOptions options = AppOptions::Sized(GetParam().width, GetParam().height);
        options.houseAds = true;
        // Paced as players have it: no card comes over the panels in these first minutes.
        options.adPacing = platform::AdPacing::Rules{};
        return options;
    }
    // The level records are static and would otherwise carry over into the next test.
    void TearDown() override { DataLoader::MyData.clear(); }
};

TEST_P(FirstMinutes, TheHomeScreenAndTheMapUnderItsTopBannerWithABossLevelsPopup)
{
    AppFixture app(Options());
    ScreenDrawing drawing(GetParam().width, GetParam().height);
    app.Open(ButtonActionController::HOME_SCENE);
    // The extra 0.2 seconds let the slide finish, so the picture shows the elements where they
    // come to rest.
    app.Runner().StepSeconds(Home::SLIDE_TIME + 0.2);
    drawing.Draw();
    drawing.Keep(Name("home"));
    const float linkFont = Required(Named("HomeCanvas", "CopyLink").GetComponentInChildren<eng::Text>()).fontSize;
    EXPECT_EQ(Required(Named("Menu", "MoreGames").GetComponentInChildren<eng::Text>()).fontSize, linkFont);

    app.OpenMap();
    ASSERT_TRUE(app.Runner().StepUntil([] { return ScreenButtons::Shown(HouseAdCards::BANNER_TOP); }, 10));
    app.Tap(*CameraMovement::mcamera->PopUp->Find("Close"));
    // The records count from zero: index 2 is level 3, a boss level, so the popup has to state the
    // boss goal.
    CameraMovement::mcamera->PopUpShow(DataLoader::MyData[2]);
    app.Runner().StepSeconds(0.6);
    drawing.Draw();
    drawing.Keep(Name("map_boss_popup"));
    EXPECT_EQ(Required(Named("PopupCanvas", "PopUp/Goal").GetComponent<eng::Text>()).text, PopupGoal::BOSS_GOAL);
    const Box banner = BoxOf(Named(HouseAdCards::BANNER_TOP, "Strip"));
    // The bar's buttons sit at the same edge as the top banner, which must not cover them.
    for (const char* name : {"Home", "Music", "Sound"}) {
        EXPECT_FALSE(BoxOf(Named("Bar", name)).Overlaps(banner)) << name;
    }
}

TEST_P(FirstMinutes, TheBoosterOfferTheLosePanelAndTheWinPanelWithItsShareNotice)
{
    AppFixture app(Options());
    ScreenDrawing drawing(GetParam().width, GetParam().height);
    app.Open(ChooseMapLevel(7));
    app.Runner().StepSeconds(3);
    GameController::action->EnableRawBooster();
    app.Runner().StepSeconds(0.5);
    drawing.Draw();
    drawing.Keep(Name("watch_ad_row"));
    EXPECT_FALSE(BoxOf(Named("WatchAdUI", "Ribbon")).Overlaps(BoxOf(Named("WatchAdUI", "Close"))));
    EXPECT_FALSE(Required(Named("WatchAdUI", "NameText").GetComponent<eng::Text>()).text.empty());
    // The offer is put away before the level is ended, so it can't stand over the lose panel in
    // the next picture.
    Timer::timer->HideWatchVid();

    Timer::timer->TimeUp();
    ASSERT_TRUE(app.Runner().StepUntil([] { return Timer::timer->LoseUI->ActiveSelf(); }, 120));
    app.Runner().StepSeconds(0.5);
    drawing.Draw();
    drawing.Keep(Name("lose_panel"));
    // The plural wording is expected, as more than one cell is still uncleared when the time is
    // cut short.
    EXPECT_NE(Required(Named("LoseUI", "Left").GetComponent<eng::Text>()).text.find("cells were left"),
              std::string::npos);

    app.Open(ChooseMapLevel(5));
    app.Runner().StepSeconds(3);
    Timer::timer->Win();
    ASSERT_TRUE(app.Runner().StepUntil([] { return Timer::timer->WinUI->ActiveSelf(); }, 300));
    app.Runner().StepSeconds(1.5);
    PlayerNotice::Show("Copied", "The invitation is on the clipboard");
    app.Runner().Step();
    drawing.Draw();
    drawing.Keep(Name("win_panel_notice"));
    const Box notice = BoxOf(Named(PlayerNotice::OBJECT, "Panel"));
    const std::vector<const eng::Button*> buttons = Buttons("WinUI");
    // Without this check an empty list would let both loops below pass having compared nothing.
    EXPECT_GE(buttons.size(), 4u);
    for (const eng::Button* button : buttons) {
        EXPECT_FALSE(BoxOf(button->Object()).Overlaps(notice)) << button->Object().Name();
    }
    for (const eng::Button* button : buttons) {
        EXPECT_FALSE(BoxOf(button->Object()).Overlaps(BoxOf(Named(HouseAdCards::BANNER_BOTTOM, "Strip"))))
            << button->Object().Name();
    }
}

// The last cell to clear, beside a blast jewel's glow, stands out by its arrow.
TEST_P(FirstMinutes, TheLastCellToClearIsMarkedBesideAPowerJewelsGlow)
{
    // PlayFixture is used here without AppFixture, so the test installs the store itself. The
    // inner scope ends the fixture before the records and the store are taken away.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    {
        PlayFixture play({.level = "5",
                          .levelText = PlayFixture::FullBoardWith({{3, 4, 2}}),
                          .screenWidth = GetParam().width,
                          .screenHeight = GetParam().height});
        play.OpenAndSettle();
        // Placed at column 3, row 3, right next to the cell at column 3, row 4 that is still to be
        // cleared, so the glow falls beside the marked cell.
        JewelSpawner::spawn->SpawnJewelPower(0, GameController::BOOM, {3, 3, 0});
        play.Runner().StepSeconds(0.5);
        ScreenDrawing drawing(GetParam().width, GetParam().height);
        drawing.Draw();
        drawing.Keep(Name("last_cell"));
        const auto* marks =
            Required(eng::Engine::Current().GetWorld().FindByName("LastCells")).GetComponent<LastCells>();
        EXPECT_EQ(Required(marks).Marked(), 1);
    }
    DataLoader::MyData.clear();
    eng::SettingsStore::SetCurrent(nullptr);
}

// Runs each test at the three sizes; the lambda ends the test's name in the size, such as 390x844,
// where GoogleTest would put a bare index.
INSTANTIATE_TEST_SUITE_P(Windows, FirstMinutes, testing::Values(Size{480, 800}, Size{390, 844}, Size{1280, 720}),
                         [](const testing::TestParamInfo<Size>& shown) {
                             return std::to_string(shown.param.width) + "x" + std::to_string(shown.param.height);
                         });

} // namespace
