/*
 * Drives the loading, home and map screens in a test app and checks where taps and navigation
 * calls lead. A test builds an AppFixture, opens a screen, steps frames or taps, then reads the
 * result from the live scene, the settings store or static state such as PLayerInfo. Navigation
 * calls change the mode, time scale and pending camera move at once, but the new screen becomes
 * current only on a later frame, so a Step stands between the call and the CurrentScreen check.
 */
#include "engine/Application.hpp"
#include "engine/Camera.hpp"
#include "engine/Image.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "layouts/LoadingLayout.hpp"
#include "map/CameraMovement.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Home.hpp"
#include "shell/LoadWaiting.hpp"
#include "shell/Shown.hpp"
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

// The bar's fill is a running float sum, so rounding builds up over 120 additions. The tolerance
// stays far below one step of 1/120, about 0.0083, so a bar that is one frame early or late still
// fails.
constexpr float NEAR = 1e-5f;

// Looked up on each call and not kept, because a new fixture can make another store current.
eng::SettingsStore& Store()
{
    return eng::SettingsStore::Current();
}

// Click must already be set: the tests that call this open the loading or map screen first.
ButtonActionController& Navigation()
{
    return *ButtonActionController::Click;
}

// The home screen must be open, since the object found by name is dereferenced before Required
// sees the component.
Home& TheHome()
{
    return Required(eng::Engine::Current().GetWorld().FindByName("Home")->GetComponent<Home>());
}

TEST(LoadingScreenTest, TheBarFillsOverOneHundredTwentyFramesThenHomeOpens)
{
    AppFixture app;
    app.Open(LOADING_SCREEN);
    const LoadWaiting& loading =
        Required(eng::Engine::Current().GetWorld().FindByName("LoadWaiting")->GetComponent<LoadWaiting>());
    const eng::Image& bar = *loading.loadbar;
    // Each frame adds 1/120, the first as the screen starts and the rest as each frame ends.
    EXPECT_NEAR(bar.fillAmount, 2 * LoadWaiting::FILL_STEP, NEAR);
    // Opening leaves the bar at 2/120, so 58 more frames make 60/120, half full, and the next 60
    // make 120/120.
    app.Runner().Step(58);
    EXPECT_NEAR(bar.fillAmount, 60 * LoadWaiting::FILL_STEP, NEAR);
    app.Runner().Step(60);
    EXPECT_NEAR(bar.fillAmount, 1.0f, NEAR);
    // A full bar does not switch screens at once: loading stays current for one more frame and
    // home follows on the next. The 58 + 60 + 1 + 1 = 120 steps end on frame 121, so opening the
    // screen accounts for one frame.
    app.Runner().Step();
    EXPECT_EQ(app.CurrentScreen(), LOADING_SCREEN);
    app.Runner().Step();
    EXPECT_EQ(AppFixture::Frame(), 121u);
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::HOME_SCENE);
}

TEST(LoadingScreenTest, TheNavigationObjectLivesOnAndLaterCopiesGo)
{
    AppFixture app;
    app.Open(LOADING_SCREEN);
    // Kept to compare by address later: the same object must still be registered after the home
    // screen has replaced the loading screen.
    ButtonActionController* first = ButtonActionController::Click;
    ASSERT_NE(first, nullptr);
    eng::SceneObject& copy = eng::Engine::Current().GetWorld().Create("Copy");
    copy.AddComponent<ButtonActionController>();
    // No frame runs between adding the component and this check, so the duplicate must mark its
    // object destroyed while it is being added.
    EXPECT_TRUE(copy.Destroyed());
    app.Runner().Step(121);
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::HOME_SCENE);
    EXPECT_EQ(ButtonActionController::Click, first);
    EXPECT_FALSE(first->Object().Destroyed());
    EXPECT_EQ(first->ButtonSprite[ButtonActionController::SOUND_OFF], "button_sound_off");
}

// A screen size in pixels, the screen to open on it, and whether its aspect is below the layout's
// 6:10, in which case the view must grow taller.
struct TallCase {
    int width;
    int height;
    const char* screen;
    bool taller;
};

class TallScreenTest : public testing::TestWithParam<TallCase> {};

// The world's view of a screen narrower than the layout keeps the layout's
// width of six units and grows in height; a wider screen sees more across.
TEST_P(TallScreenTest, PhonesNarrowerThanTheLayoutSeeItsWidthAndMoreWorldUpAndDown)
{
    const TallCase c = GetParam();
    AppFixture app(AppOptions::Sized(c.width, c.height));
    app.Open(c.screen);
    const eng::Camera& camera = *eng::Camera::Main();
    const float screenAspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_FLOAT_EQ(camera.Aspect(), screenAspect);
    // The orthographic size is half the view's height, so the width is twice the size times the
    // aspect. At 1080 x 2160 the aspect is 0.5 and a width of 6 needs a size of 6; at 480 x 800 it
    // is 0.6 and a size of 5 already gives 6.
    const float viewWidth = 2 * camera.orthographicSize * camera.Aspect();
    if (c.taller) {
        EXPECT_NEAR(viewWidth, 6, 1e-3);
        EXPECT_GT(camera.orthographicSize, 5);
    } else {
        // The size stays at 5 here, so 1280 x 720 shows about 17.8 units across.
        EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TallScreenTest,
                         testing::Values(TallCase{1080, 2160, LOADING_SCREEN, true},
                                         TallCase{480, 800, LOADING_SCREEN, false},
                                         TallCase{1080, 2340, ButtonActionController::HOME_SCENE, true},
                                         TallCase{1280, 720, ButtonActionController::HOME_SCENE, false},
                                         TallCase{390, 844, ButtonActionController::MAP_SCENE, true},
                                         TallCase{720, 1280, ButtonActionController::MAP_SCENE, true}),
                         [](const testing::TestParamInfo<TallCase>& testInfo) {
                             // GoogleTest needs parameter names that are unique and made of
                             // letters, digits and underscores. Cases share a screen, so the size
                             // has to be part of the name.
                             return std::string(testInfo.param.screen) + "_" + std::to_string(testInfo.param.width)
                                    + "x" + std::to_string(testInfo.param.height);
                         });

TEST(LoadingScreenTest, TheAspectBeforeTheRuleIsLogged)
{
    AppFixture app(AppOptions::Sized(1080, 2160));
    app.Open(LOADING_SCREEN);
    EXPECT_TRUE(app.Log().Contains("aspect ration before 0.5"));
}

TEST(HomeScreenTest, TheMenuSlidesInOverOneAndAHalfSeconds)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    const eng::SceneObject& menu = *TheHome().SlideIn;
    const float start = menu.LocalPosition().x;
    EXPECT_LT(start, -400.0f);
    app.Runner().StepSeconds(0.75);
    // Half the time must leave half the way, give or take 6 units, while the end of the slide must
    // land on exactly 0 with no float remainder.
    EXPECT_NEAR(menu.LocalPosition().x, start / 2, 6.0f);
    app.Runner().StepSeconds(0.75);
    EXPECT_EQ(menu.LocalPosition().x, 0.0f);
}

// A player who taps Play where it lands, before it has got there, used to
// tap nothing; the press puts the menu in place and reaches the button.
TEST(HomeScreenTest, ATapWhileTheMenuSlidesInPutsItInPlaceAndPresses)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    app.Runner().StepSeconds(0.25);
    const eng::SceneObject& menu = *TheHome().SlideIn;
    ASSERT_LT(menu.LocalPosition().x, -100.0f);
    eng::Vec2 landing = app.ScreenPointOf(*app.Find("Play"));
    // The button's point is measured while the menu is still off to the left. Taking away the
    // menu's negative x moves the point right to where the button comes to rest: with the menu at
    // -300, a button now at -60 lands at 240. This holds while one unit of the menu's x is one
    // screen pixel.
    landing.x -= menu.LocalPosition().x;
    app.Runner().Tap(landing);
    app.Runner().Step();
    EXPECT_EQ(menu.LocalPosition().x, 0.0f);
    app.Runner().Step(2);
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::MAP_SCENE);
}

TEST(HomeScreenTest, TheQuitPopupShowsOnceAndOnlyItsConfirmQuits)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    Home& home = TheHome();
    EXPECT_EQ(home.DialogTitle, "Glimmerix");
    EXPECT_EQ(home.Titletext->text, "Glimmerix");
    EXPECT_EQ(home.MessageText->text, "Are you sure, you want to quit?");
    EXPECT_FALSE(IsShown(home.PopupAlert));
    app.Runner().PressBack();
    app.Runner().PressBack();
    // Two back presses in a row must still leave the popup up; a press that toggled it would have
    // hidden it again.
    app.Runner().Step(3);
    EXPECT_TRUE(IsShown(home.PopupAlert));
    EXPECT_FALSE(eng::Application::QuitRequested());
    app.Tap(*home.PopupAlert->Find("Stay"));
    EXPECT_FALSE(IsShown(home.PopupAlert));
    app.Runner().PressBack();
    app.Runner().Step(2);
    app.Tap(*home.PopupAlert->Find("Quit"));
    EXPECT_FALSE(IsShown(home.PopupAlert));
    EXPECT_TRUE(eng::Application::QuitRequested());
}

TEST(HomeScreenTest, ThePrivacyPolicyOpensItsLink)
{
    AppFixture app;
    app.Open(ButtonActionController::HOME_SCENE);
    // Waits out the slide so that the tap meets a button at rest.
    app.Runner().StepSeconds(Home::SLIDE_TIME);
    app.Tap(*app.Find("Privacy"));
    ASSERT_EQ(app.Links().size(), 1u);
    EXPECT_EQ(app.Links()[0], TheHome().PolicyUrl);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the link begins with the scheme.
    EXPECT_EQ(app.Links()[0].rfind("https://", 0), 0u);
}

TEST(HomeScreenTest, PlayOpensTheMapAndClassicStartsTheClassicGame)
{
    struct Case {
        const char* button;
        const char* screen;
        uint8_t mode;
    };
    for (const Case c : {Case{"Play", ButtonActionController::MAP_SCENE, PLayerInfo::MAP_MODE},
             Case{"Classic", ButtonActionController::PLAY_SCENE, PLayerInfo::CLASSIC_MODE}}) {
        // Built inside the loop, so the second case starts from a new app on the home screen and
        // not from the screen the first case opened.
        AppFixture app;
        app.Open(ButtonActionController::HOME_SCENE);
        app.Runner().StepSeconds(Home::SLIDE_TIME);
        app.Tap(*app.Find(c.button));
        app.Runner().Step();
        EXPECT_EQ(app.CurrentScreen(), c.screen) << c.button;
        EXPECT_EQ(PLayerInfo::MODE, c.mode) << c.button;
    }
}

TEST(NavigationTest, SelectMapGoesToTheMapOrHomeAndNeverGlides)
{
    struct Case {
        int mode;
        const char* screen;
    };
    for (const Case c : {Case{1, ButtonActionController::MAP_SCENE}, Case{0, ButtonActionController::HOME_SCENE}}) {
        AppFixture app;
        app.Open(LOADING_SCREEN);
        // Time is stopped and a camera move is pending on purpose: SelectMap must clear the move
        // before a frame runs, and the time scale must be 1 once the new screen is up.
        eng::Time::SetScale(0);
        CameraMovement::StarPointMoveIndex = 5;
        Navigation().SelectMap(c.mode);
        EXPECT_EQ(CameraMovement::StarPointMoveIndex, CameraMovement::NO_MOVE) << c.mode;
        app.Runner().Step();
        EXPECT_EQ(app.CurrentScreen(), c.screen) << c.mode;
        // The map sets the time scale back itself as it starts.
        EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f) << c.mode;
    }
}

TEST(NavigationTest, AClassicGameStartsWithTheStoredClassicBest)
{
    AppFixture app;
    app.Open(LOADING_SCREEN);
    // The best must be stored before the call, because ClassicScene copies it into the player
    // record at once. The checks up to the time scale run before a frame passes; just the screen
    // change waits for the step.
    Store().SetInt(StoredKeys::CLASSIC_HIGH_SCORE, 5000);
    eng::Time::SetScale(0);
    Navigation().ClassicScene(1);
    EXPECT_EQ(PLayerInfo::MODE, PLayerInfo::CLASSIC_MODE);
    EXPECT_EQ(PLayerInfo::MapPlayer->Level, 1);
    EXPECT_EQ(PLayerInfo::MapPlayer->HightScore, 5000);
    EXPECT_FALSE(PLayerInfo::MapPlayer->Locked);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    app.Runner().Step();
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::PLAY_SCENE);
}

TEST(NavigationTest, StoredSwitchesFlipBetweenOneAndZero)
{
    AppFixture app;
    app.Open(LOADING_SCREEN);
    // A stored 7 becomes 1 and not 0, so a non-zero value other than 1 flips as if the switch were
    // unset.
    Store().SetInt(StoredKeys::MUSIC, 7);
    Navigation().BMusic(nullptr);
    EXPECT_EQ(Store().GetInt(StoredKeys::MUSIC), 1);
    Navigation().BMusic(nullptr);
    EXPECT_EQ(Store().GetInt(StoredKeys::MUSIC), 0);

    // The picture follows the stored value: 1 means the sound is off and shows the off picture, 0
    // shows the on picture. The calls that pass null flip the stored value without a picture to
    // change.
    eng::Image image;
    Navigation().BSound(&image);
    EXPECT_EQ(Store().GetInt(StoredKeys::SOUND), 1);
    EXPECT_EQ(image.overrideSprite, "button_sound_off");
    Navigation().BSound(&image);
    EXPECT_EQ(Store().GetInt(StoredKeys::SOUND), 0);
    EXPECT_EQ(image.overrideSprite, "button_sound_on");

    Navigation().MoreGame(nullptr);
    Navigation().Rate(nullptr);
    EXPECT_EQ(Store().GetInt(StoredKeys::MORE), 1);
    EXPECT_EQ(Store().GetInt(StoredKeys::RATE), 1);
    Navigation().Rate(nullptr);
    EXPECT_EQ(Store().GetInt(StoredKeys::RATE), 0);
}

TEST(NavigationTest, HomeClicksSetsTheTimeScaleBackAndLoadsAtOnce)
{
    AppFixture app;
    app.Open(ButtonActionController::MAP_SCENE);
    eng::Time::SetScale(0);
    // Drops the sounds played while the map opened, so the count covers HomeScene alone.
    app.Audio().Clear();
    Navigation().HomeScene();
    EXPECT_EQ(app.Audio().CountPlayed("click"), 1);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1.0f);
    app.Runner().Step();
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::HOME_SCENE);
}

} // namespace
