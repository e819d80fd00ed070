// Builds the home screen ("HomeScene"): the shell's navigation object, audio players and advertising
// controller when missing; camera, backdrop and title; the Home, SoundMusicButtonControll and NativeShare
// behaviours; the sliding menu (play, classic, music, settings, sound, and the more-games, rate and privacy
// links the build names), the share and link buttons, the store notice, the settings panel and the rate and
// quit dialogs wired to them. Registered by Screens.cpp.

#include "layouts/HomeLayout.hpp"

#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "layouts/ScreenEdge.hpp"
#include "layouts/ScreenParts.hpp"
#include "layouts/SettingsLayout.hpp"
#include "layouts/SharedObjects.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "services/NativeShare.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"
#include "shell/SoundMusicButtonControll.hpp"
#include "shell/StoreNotice.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace glimmerix {

namespace {

constexpr int MENU_ORDER = 0;
constexpr int RATE_ORDER = 4;
constexpr int QUIT_ORDER = 5;
constexpr int SETTINGS_ORDER = 6;
constexpr float TITLE_Y = 236;
// The menu starts a screen's width to the left and slides to its place.
constexpr float MENU_START_X = -480;
constexpr float PLAY_Y = 40;
constexpr float CLASSIC_Y = -62;
constexpr float TOGGLES_Y = -172;
// Music and sound either side of the settings button.
constexpr float TOGGLE_X = 150;
constexpr float LINKS_Y = -292;
constexpr float LINK_X = 158;
constexpr eng::Vec2 PLAY_SIZE{270, 92};
constexpr eng::Vec2 CLASSIC_SIZE{270, 78};
constexpr eng::Vec2 TOGGLE_SIZE{88, 88};
// Buttons at least 200 : 72 across keep the wide picture's ends unbroken.
constexpr eng::Vec2 LINK_SIZE{150, 54};
constexpr eng::Vec2 DIALOG_SIZE{400, 290};
constexpr eng::Vec2 DIALOG_BUTTON{168, 60};
constexpr float DIALOG_BUTTON_X = 92;
constexpr float DIALOG_BUTTONS_Y = -84;
constexpr float DIALOG_TITLE_FONT = 30;
constexpr float DIALOG_TEXT_FONT = 19;
constexpr int FIRST_CLASSIC_LEVEL = 1;
// The share buttons sit in the top corners, clear of the title's jewels.
constexpr float SHARE_Y = 366;
constexpr float SHARE_X = 170;
constexpr eng::Vec2 SHARE_SIZE{130, 46};
// The small buttons' words share one size, the one the longest fits at.
constexpr float SMALL_BUTTON_FONT = 16;
// Under the link buttons, above the bottom edge.
constexpr float NOTICE_Y = -358;
constexpr eng::Vec2 NOTICE_SIZE{440, 44};
constexpr float NOTICE_FONT = 16;
constexpr eng::Color NOTICE_BACK{0, 0, 0, 0.6f};

// The behaviours the buttons call, all on one scene object. Callbacks capture copies of these
// pointers, not the struct, which is a local of BuildHomeScreen and is gone before the first tap.
struct HomeParts {
    Home* home;
    SoundMusicButtonControll* audio;
    NativeShare* share;
};

// Read at each tap rather than captured at build time, so a button uses the navigation object of
// that moment. Callers test for null, and the tap then skips the navigation step.
ButtonActionController* Navigation()
{
    return ButtonActionController::Click;
}

// A button of the home screen's top corners or bottom row, which keep to
// the screen's edges on a tall screen.
void SmallButton(eng::SceneObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size, const char* words,
                 std::function<void()> click)
{
    eng::Button& button = ui::TextButton(parent, name, at, size, sprites::BUTTON_WIDE, words, std::move(click));
    if (eng::Text* label = button.Object().GetComponentInChildren<eng::Text>()) {
        label->fontSize = SMALL_BUTTON_FONT;
    }
    button.Object().AddComponent<ScreenEdge>().edge = at.y > 0 ? ScreenEdge::Edge::Top : ScreenEdge::Edge::Bottom;
}

// The bottom row's link buttons: only those whose page the build names, spread
// evenly over the row.
void BuildLinkButtons(eng::SceneObject& menu, const HomeParts& parts)
{
    struct LinkButton {
        const char* name;
        const char* words;
        const std::string& link;
        std::function<void()> click;
    };
    SoundMusicButtonControll* audio = parts.audio;
    Home* home = parts.home;
    const std::array<LinkButton, 3> all = {{
        {"MoreGames", eng::Marked("More games"), audio->MoreGamesUrl,
         [audio] {
             audio->BMore();
             if (ButtonActionController* navigation = Navigation()) {
                 navigation->MoreGame(nullptr);
             }
         }},
        {"Rate", eng::Marked("Rate us"), audio->RateUrl,
         [audio] {
             audio->BRatee();
             if (ButtonActionController* navigation = Navigation()) {
                 navigation->Rate(nullptr);
             }
         }},
        {"Privacy", eng::Marked("Privacy"), home->PolicyUrl, [home] { home->OpenPolicy(); }},
    }};
    std::vector<const LinkButton*> shown;
    for (const LinkButton& button : all) {
        if (!button.link.empty()) {
            shown.push_back(&button);
        }
    }
    const float middle = (static_cast<float>(shown.size()) - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const eng::Vec2 at{LINK_X * (static_cast<float>(i) - middle), LINKS_Y};
        SmallButton(menu, shown[i]->name, at, LINK_SIZE, shown[i]->words, shown[i]->click);
    }
}

void BuildMenu(eng::SceneObject& canvas, const HomeParts& parts, SettingsPanel& settings)
{
    eng::SceneObject& menu = eng::Engine::Current().GetWorld().Create("Menu", &canvas);
    menu.SetLocalPosition({MENU_START_X, 0, 0});
    parts.home->SlideIn = &menu;

    eng::Button& play = ui::TextButton(menu, "Play", {0, PLAY_Y}, PLAY_SIZE, sprites::BUTTON_WIDE, eng::Marked("Play"), [] {
        if (ButtonActionController* navigation = Navigation()) {
            navigation->SelectMap(ButtonActionController::MAP_MODE);
        }
    });
    ui::FocusStart(canvas, play.Object(), false);
    ui::TextButton(menu, "Classic", {0, CLASSIC_Y}, CLASSIC_SIZE, sprites::BUTTON_WIDE, eng::Marked("Classic"), [] {
        if (ButtonActionController* navigation = Navigation()) {
            navigation->ClassicScene(FIRST_CLASSIC_LEVEL);
        }
    });

    SoundMusicButtonControll* audio = parts.audio;
    eng::Button& music = ui::TextButton(menu, "Music", {-TOGGLE_X, TOGGLES_Y}, TOGGLE_SIZE,
        sprites::TOGGLES[ButtonActionController::MUSIC_ON], "", [audio] { audio->BMusic(); });
    audio->Music = music.Object().GetComponent<eng::Image>();
    eng::Button& sound = ui::TextButton(menu, "Sound", {TOGGLE_X, TOGGLES_Y}, TOGGLE_SIZE,
        sprites::TOGGLES[ButtonActionController::SOUND_ON], "", [audio] { audio->BSound(); });
    audio->Sound = sound.Object().GetComponent<eng::Image>();
    SettingsButton(menu, 0, TOGGLES_Y, settings);

    BuildLinkButtons(menu, parts);
}

// A dimmed panel with a title, a line of text and two buttons, hidden.
struct Dialog {
    // The dialog's whole canvas: switching this object on or off shows or hides the dimming,
    // panel, texts and buttons together.
    eng::SceneObject* root;
    // Kept with the message so that the words can be changed after the build; the quit dialog
    // passes both on to Home, the rate dialog has fixed words and drops them.
    eng::Text* title;
    eng::Text* message;
};

Dialog BuildDialog(const char* name, int order, std::string title, std::string message,
    std::pair<const char*, std::function<void()>> left, std::pair<const char*, std::function<void()>> right)
{
    eng::SceneObject& canvas = ui::CanvasRoot(name, order);
    ui::TouchSink(canvas, "Dim");
    ui::Picture(canvas, "Panel", {0, 0}, DIALOG_SIZE, sprites::PANEL);
    Dialog dialog{&canvas, &ui::Label(canvas, "Title", {0, 80}, {360, 48}, std::move(title), DIALOG_TITLE_FONT, ui::GOLD),
        &ui::Label(canvas, "Message", {0, 22}, {360, 30}, std::move(message), DIALOG_TEXT_FONT)};
    // The answer to the question asked comes first.
    eng::Button& answer = ui::TextButton(canvas, left.first, {-DIALOG_BUTTON_X, DIALOG_BUTTONS_Y}, DIALOG_BUTTON,
                                         sprites::BUTTON_WIDE, left.first, std::move(left.second));
    ui::FocusStart(canvas, answer.Object());
    ui::TextButton(canvas, right.first, {DIALOG_BUTTON_X, DIALOG_BUTTONS_Y}, DIALOG_BUTTON, sprites::BUTTON_WIDE,
        right.first, std::move(right.second));
    canvas.SetActive(false);
    return dialog;
}

} // namespace

void BuildHomeScreen()
{
    BuildNavigation();
    BuildAudioPlayers();
    BuildAdController();
    screen::Camera();
    screen::Backdrop(sprites::BACKGROUNDS[1]);

    eng::SceneObject& behaviours = eng::Engine::Current().GetWorld().Create("Home");
    const HomeParts parts{&behaviours.AddComponent<Home>(), &behaviours.AddComponent<SoundMusicButtonControll>(),
        &behaviours.AddComponent<NativeShare>()};

    eng::SceneObject& canvas = ui::CanvasRoot("HomeCanvas", MENU_ORDER);
    screen::Title(canvas, TITLE_Y);
    BuildMenu(canvas, parts, BuildSettingsPanel(SETTINGS_ORDER, parts.audio, nullptr));
    NativeShare* share = parts.share;
    // The invitation, and the store page's link alone.
    SmallButton(canvas, "Share", {SHARE_X, SHARE_Y}, SHARE_SIZE, eng::Marked("Invite"),
                [share] { share->onShareTouched(); });
    SmallButton(canvas, "CopyLink", {-SHARE_X, SHARE_Y}, SHARE_SIZE, eng::Marked("Share link"),
                [share] { share->ShareScreenshotWithText(); });

    eng::Image& notice = ui::Picture(canvas, "SaveNotice", {0, NOTICE_Y}, NOTICE_SIZE, sprites::PANEL, NOTICE_BACK);
    StoreNotice& store = behaviours.AddComponent<StoreNotice>();
    store.Label = &ui::Label(notice.Object(), "Text", {0, 0}, NOTICE_SIZE, StoreNotice::TEXT, NOTICE_FONT, ui::GOLD);
    store.Notice = &notice.Object();
    notice.Object().AddComponent<ScreenEdge>().edge = ScreenEdge::Edge::Bottom;
    notice.Object().SetActive(false);

    SoundMusicButtonControll* audio = parts.audio;
    const Dialog rate = BuildDialog("RateUsMenu", RATE_ORDER, eng::Marked("Enjoying the game?"),
                                    eng::Marked("Give it a few stars in the store."),
                                    {eng::Marked("Rate now"), [audio] { audio->BRatee(); }},
                                    {eng::Marked("Later"), [audio] { audio->HideRateUsMenu(); }});
    audio->RateUsMenu = rate.root;

    Home* home = parts.home;
    const Dialog quit = BuildDialog("PopupAlert", QUIT_ORDER, home->DialogTitle, home->DialogMsg,
                                    {eng::Marked("Quit"), [home] { home->ExitOK(); }},
                                    {eng::Marked("Stay"), [home] { home->ClosePopup(); }});
    home->PopupAlert = quit.root;
    home->Titletext = quit.title;
    home->MessageText = quit.message;
}

} // namespace glimmerix
