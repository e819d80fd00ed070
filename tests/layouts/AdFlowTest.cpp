#include "bot/AdCard.hpp"
#include "bot/BotPlayer.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"
#include "layouts/HouseAdCards.hpp"
#include "layouts/LoadingLayout.hpp"
#include "layouts/Screens.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "map/DataLoader.hpp"
#include "rules/Timer.hpp"
#include "services/AdController.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"
#include "support/AppFixture.hpp"
#include "support/PlayToWin.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

constexpr int PLAY_FRAMES_LIMIT = 60 * 300;
constexpr int FRAMES_PER_SECOND = 60;

AppOptions WithHouseAds()
{
    AppOptions options;
    options.houseAds = true;
    return options;
}

bool Shown(AppFixture& app, const char* name)
{
    const eng::SceneObject* object = app.Find(name);
    return object && object->ActiveInHierarchy();
}

// A level played through on the house network: its bottom banner, the
// interstitial card after the win, closed by the player, and the map's top
// banner after the next-level action.
TEST(AdFlowTest, AWonLevelShowsAnInterstitialCardAndTheMapItsTopBanner)
{
    AppFixture app(WithHouseAds());
    app.Open(ChooseMapLevel(1));
    BotPlayer bot(app.Runner());
    ASSERT_TRUE(PlayToWin(app.Runner(), bot, PLAY_FRAMES_LIMIT)) << "moves " << bot.Moves();
    EXPECT_TRUE(Shown(app, HouseAdCards::BANNER_BOTTOM));

    ASSERT_TRUE(app.Runner().StepUntil([&] { return Shown(app, HouseAdCards::CARD); }, 3));
    EXPECT_TRUE(app.Runner().GetEngine().Covered());
    EXPECT_TRUE(AdController::controller->isIntrShowing);
    EXPECT_EQ(app.Log().Count("Promo - HandleInterstitialOpened event received"), 1);
    // The card takes the presses: the win panel's buttons under it do nothing.
    app.Tap(*Timer::timer->WinUI->Find("Next"));
    EXPECT_EQ(app.CurrentScreen(), ButtonActionController::PLAY_SCENE);

    app.Runner().Step(FRAMES_PER_SECOND);
    const eng::Button* close = AdCard::CloseButton(false);
    ASSERT_NE(close, nullptr);
    app.Tap(close->Object());
    EXPECT_FALSE(Shown(app, HouseAdCards::CARD));
    // The game comes back on the frame after, as the network reports it.
    app.Runner().Step();
    EXPECT_FALSE(app.Runner().GetEngine().Covered());
    EXPECT_EQ(app.Log().Count("GameResumed in if returns"), 1);
    EXPECT_EQ(app.Log().Count("Promo - HandleInterstitialClosed event received"), 1);

    app.Tap(*Timer::timer->WinUI->Find("Next"));
    app.Runner().Step();
    ASSERT_EQ(app.CurrentScreen(), ButtonActionController::MAP_SCENE);
    ASSERT_TRUE(app.Runner().StepUntil([] { return DataLoader::Data && !IsShown(DataLoader::Data->LoadingParent); },
        AppFixture::LOADING_FRAMES_LIMIT));
    EXPECT_TRUE(Shown(app, HouseAdCards::BANNER_TOP));
    EXPECT_FALSE(Shown(app, HouseAdCards::BANNER_BOTTOM));
    // Three seconds after the return the flags are clear again, and the
    // closed interstitial has been replaced.
    app.Runner().Step(3 * FRAMES_PER_SECOND);
    EXPECT_FALSE(AdController::controller->isIntrShowing);
    EXPECT_TRUE(AdController::controller->interstitial->IsLoaded());
}

// The map's popup play action asks for an interstitial before the play screen
// opens under it; the level waits for the card to close.
TEST(AdFlowTest, StartingAMapLevelShowsAnInterstitialTheLevelOpensAfter)
{
    AppFixture app(WithHouseAds());
    app.Open(LOADING_SCREEN);
    ASSERT_TRUE(app.Runner().StepUntil([&] { return app.CurrentScreen() == ButtonActionController::HOME_SCENE; }, 200));
    app.OpenMap();
    ASSERT_TRUE(app.Runner().StepUntil([&] { return Shown(app, HouseAdCards::BANNER_TOP); }, 10));
    ButtonActionController::Click->ArcadeScene(DataLoader::MyData.front());
    ASSERT_TRUE(app.Runner().StepUntil([&] { return Shown(app, HouseAdCards::CARD); }, 3));
    EXPECT_FALSE(Shown(app, HouseAdCards::BANNER_TOP));
    app.Runner().Step(5 * FRAMES_PER_SECOND);
    ASSERT_EQ(app.CurrentScreen(), ButtonActionController::PLAY_SCENE);
    ASSERT_NE(Timer::timer, nullptr);
    EXPECT_EQ(Timer::timer->GameTime, Timer::DEFAULT_TIME);
    EXPECT_FALSE(Shown(app, HouseAdCards::BANNER_BOTTOM));
    app.Tap(AdCard::CloseButton(false)->Object());
    app.Runner().Step(2 * FRAMES_PER_SECOND);
    EXPECT_TRUE(Shown(app, HouseAdCards::BANNER_BOTTOM));
}

// The canvas rectangle an interface element covers, as lowest and highest y.
std::pair<float, float> Band(const eng::SceneObject& object)
{
    const float y = object.WorldPosition().y;
    const float half = Required(object.GetComponent<eng::UiRect>()).size.y / 2;
    return {y - half, y + half};
}

// With the top banner up, the map's bar sits below its band at every window
// shape, and a real tap on the home button takes the player home.
TEST(AdFlowTest, TheMapsBarKeepsClearOfTheTopBannerAndItsHomeButtonTakesATap)
{
    for (const auto& [width, height] : {std::pair{480, 800}, std::pair{1280, 720}}) {
        AppOptions options = AppOptions::Sized(width, height);
        options.houseAds = true;
        AppFixture app(options);
        app.Open(LOADING_SCREEN);
        ASSERT_TRUE(
            app.Runner().StepUntil([&] { return app.CurrentScreen() == ButtonActionController::HOME_SCENE; }, 200));
        app.OpenMap();
        ASSERT_TRUE(app.Runner().StepUntil([&] { return Shown(app, HouseAdCards::BANNER_TOP); }, 10)) << width;
        app.Runner().Step();
        if (eng::Button* close = ScreenButtons::Find("PopUp", "Close")) {
            app.Tap(close->Object());
        }
        const float bannerBottom = Band(Required(Required(app.Find(HouseAdCards::BANNER_TOP)).Find("Strip"))).first;
        for (const char* name : {"Home", "Music", "Sound"}) {
            const eng::Button* button = ScreenButtons::Find("Bar", name);
            ASSERT_NE(button, nullptr) << name << " at " << width;
            EXPECT_LE(Band(button->Object()).second, bannerBottom) << name << " at " << width;
        }
        app.Runner().Tap(ScreenButtons::ScreenPoint(*ScreenButtons::Find("Bar", "Home")));
        EXPECT_TRUE(app.Runner().StepUntil([&] { return app.CurrentScreen() == ButtonActionController::HOME_SCENE; },
                                           2 * FRAMES_PER_SECOND))
            << width;
    }
}

// A booster offer on the play screen, as the boosters build it: its watch
// button plays a video for extra time, its close button takes it away.
eng::SceneObject& ExtraTimeOffer()
{
    eng::SceneObject& offer = ui::CanvasRoot("WatchAdOffer", 5);
    ui::TextButton(offer, BotPlayer::WATCH_BUTTON, {0, 0}, {200, 72}, sprites::BUTTON_WIDE, "Watch", [] {
        AdController::controller->showRewardVideo(AdController::EXTRA_TIME_REWARD);
    });
    ui::TextButton(offer, BotPlayer::OFFER_CLOSE_BUTTON, {0, -100}, {200, 72}, sprites::BUTTON_WIDE, "Close",
        [] { Timer::timer->HideWatchVid(); });
    Timer::timer->watchAdUI = &offer;
    AdController::controller->isRewardAd = true;
    return offer;
}

TEST(AdFlowTest, TheBotWatchesTheVideoOfAnOpenOfferToItsEndThenClosesTheOffer)
{
    for (const bool house : {true, false}) {
        AppOptions options;
        options.houseAds = house;
        AppFixture app(options);
        app.Open(ChooseMapLevel(4));
        app.Runner().StepSeconds(2);
        const int32_t before = Timer::timer->GameTime;
        const eng::SceneObject& offer = ExtraTimeOffer();
        BotPlayer bot(app.Runner());
        bot.watchVideos = true;
        ASSERT_TRUE(app.Runner().StepUntil(
            [&] {
                bot.Think();
                return !offer.ActiveSelf();
            },
            20 * FRAMES_PER_SECOND))
            << house;
        EXPECT_EQ(Timer::timer->GameTime, house ? before + Timer::WATCH_AD_EXTRA_TIME : before) << house;
        EXPECT_EQ(bot.AdsClosed(), house ? 1 : 0);
        EXPECT_EQ(app.Log().Count(AdController::NO_VIDEO_TITLE) + app.Log().Count("Promo - not loaded video"),
            house ? 0 : 1);
    }
}

} // namespace
