/*
 * Drives an AdController against a scripted advertising network inside a headless engine. A test
 * calls the controller, or sends a notice through the provider it was given, steps the runner, and
 * then checks the captured log, the provider's list of calls and the controller's public flags.
 * The current controller, the reward event and the player message hook are static, so they outlive
 * a single fixture: a test that hooks into one of them has to unhook before it ends.
 */
#include "engine/Log.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "platform/ScriptedAdProvider.hpp"
#include "services/AdController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace glimmerix;

namespace {

using Notice = platform::ScriptedAdProvider::Notice;
using Answer = platform::ScriptedAdProvider::Answer;
// Turns seconds into frames for Seconds, which holds only while the runner advances one sixtieth
// of a second per step.
constexpr int FRAMES_PER_SECOND = 60;
constexpr const char* NOT_LOADED = "Interstitial Ad is not loaded/failed to load so directly call event ";

// The controller on a scripted network, started, with its first loads answered.
struct Ads {
    // Declared before the runner, so it is built first and destroyed last, and can still take
    // lines logged while the runner is torn down.
    eng::LogCapture log;
    eng::HeadlessRunner runner;
    // Not owned here: Use passes the provider to the controller, so this pointer is good only
    // while the provider lives on there.
    platform::ScriptedAdProvider* sdk = nullptr;
    AdController* ads = nullptr;

    explicit Ads(Answer answer = Answer::Fill)
    {
        eng::Log::SetStderr(false);
        auto scripted = std::make_unique<platform::ScriptedAdProvider>();
        // Taken before the move below, which leaves scripted empty. The answer is also set first,
        // because the controller's opening loads already use it.
        sdk = scripted.get();
        sdk->answer = answer;
        ads = &runner.GetWorld().Create("AdController").AddComponent<AdController>();
        ads->Use(std::move(scripted));
        runner.Step(2);
    }

    // Leaves and comes back within one frame. The second report is the return that the controller
    // reacts to.
    void Return()
    {
        runner.GetEngine().ReportApplicationPause(true);
        runner.GetEngine().ReportApplicationPause(false);
    }
    // The cast cuts off any part of a frame: 0.2 seconds is 12 frames, but a product just under a
    // whole number loses one. Tests of a delay therefore stop 0.1 seconds (6 frames) short of it
    // and then step 0.2 seconds, which leaves room on both sides.
    void Seconds(double seconds) { runner.Step(static_cast<int>(seconds * FRAMES_PER_SECOND)); }
};

TEST(AdController, StartsByLoadingAnInterstitialAndARewardedVideoWithTheBuildsAdUnits)
{
    Ads a;
    EXPECT_EQ(a.sdk->calls, (std::vector<std::string>{"create interstitial " GLIMMERIX_TEST_INTERSTITIAL_UNIT,
                                "load interstitial", "load video " GLIMMERIX_TEST_REWARDED_UNIT}));
    // The odd spelling belongs to the logged text, so it has to change here and in the controller
    // together.
    EXPECT_EQ(a.log.Count("Adunit rbuildRewardVideoewo - " GLIMMERIX_TEST_REWARDED_UNIT), 1);
    EXPECT_EQ(a.log.Count("Promo - HandleInterstitialLoaded event received."), 1);
    EXPECT_EQ(a.log.Count("HandleRewardBasedVideoLoaded event received"), 1);
    EXPECT_EQ(AdController::controller, a.ads);
}

TEST(AdController, AnInterstitialAskedForBeforeOneLoadedLoadsOneAndShowsNothing)
{
    Ads a(Answer::Silent);
    a.ads->ShowPromoInterstitial();
    EXPECT_EQ(a.log.Count(NOT_LOADED), 1);
    // One load comes from the start and one from the request. With no answer to the first, nothing
    // is ready to show.
    EXPECT_EQ(a.sdk->Count("load interstitial"), 2);
    EXPECT_EQ(a.sdk->Count("show interstitial"), 0);
    EXPECT_FALSE(a.ads->isIntrShowing);
}

TEST(AdController, AReturnToTheGameShowsAnInterstitialUnlessTheGamesOwnAdVideoOrShareTookThePlayerAway)
{
    enum class Away { Elsewhere, Interstitial, Video, Share };
    for (const Away away : {Away::Elsewhere, Away::Interstitial, Away::Video, Away::Share}) {
        // A new fixture for each case keeps a flag or a shown ad from leaking into the next.
        Ads a;
        if (away == Away::Interstitial) {
            a.ads->ShowPromoInterstitial();
        } else if (away == Away::Video) {
            a.ads->showRewardVideo(AdController::ROW_REWARD);
        } else if (away == Away::Share) {
            a.ads->onShareTouch = true;
        }
        // Already 1 when the player was taken away by an interstitial and 0 for a video or a
        // share, so the return is measured against this count and not against zero.
        const int shownBefore = a.sdk->Count("show interstitial");
        a.Return();
        if (away == Away::Elsewhere) {
            EXPECT_EQ(a.sdk->Count("show interstitial"), 1);
            EXPECT_TRUE(a.ads->isIntrShowing);
            continue;
        }
        EXPECT_EQ(a.sdk->Count("show interstitial"), shownBefore) << static_cast<int>(away);
        EXPECT_EQ(a.log.Count("GameResumed in if returns"), 1);
        a.Seconds(AdController::RESET_DELAY - 0.1);
        // Each case raises its own flag, and the test asks only that one is still up just before
        // the delay ends. After the next 0.2 seconds none may be left, or later returns would go
        // on being taken for the game's own.
        EXPECT_TRUE(a.ads->isIntrShowing || a.ads->isRewardAd || a.ads->onShareTouch);
        a.Seconds(0.2);
        EXPECT_FALSE(a.ads->isIntrShowing || a.ads->isRewardAd || a.ads->onShareTouch) << static_cast<int>(away);
    }
}

TEST(AdController, AClosedInterstitialIsReplacedOneSecondLater)
{
    Ads a;
    a.ads->ShowPromoInterstitial();
    a.sdk->SendInterstitial(Notice::Closed);
    a.runner.Step();
    EXPECT_EQ(a.log.Count("Promo - HandleInterstitialClosed event received"), 1);
    a.Seconds(AdController::INTERSTITIAL_RELOAD_DELAY - 0.1);
    // Still the load made at the start; closing the ad must not ask for a new one until the delay
    // is over.
    EXPECT_EQ(a.sdk->Count("load interstitial"), 1);
    a.Seconds(0.2);
    EXPECT_EQ(a.sdk->Count("load interstitial"), 2);
}

TEST(AdController, AVideoShownForABoosterPaysThatBoosterToEverySubscriber)
{
    Ads a;
    std::vector<int32_t> paid;
    const int first = AdController::onVideoCompleted.Subscribe([&](int32_t n) { paid.push_back(n); });
    // Adds 10 so that the two subscribers can be told apart: a payment of 2 gives 2 and then 12,
    // which also fixes the order of the calls.
    const int second = AdController::onVideoCompleted.Subscribe([&](int32_t n) { paid.push_back(10 + n); });
    a.ads->showRewardVideo(AdController::ROW_REWARD);
    EXPECT_EQ(a.log.Count("Promo - showRewardVideo"), 1);
    EXPECT_TRUE(a.ads->isRewardAd);
    EXPECT_EQ(a.sdk->Count("show video"), 1);
    a.sdk->SendReward("coins", 2);
    a.runner.Step();
    // The event is static and both lambdas refer to the local paid, so they must be taken off
    // before this test returns.
    AdController::onVideoCompleted.Unsubscribe(first);
    AdController::onVideoCompleted.Unsubscribe(second);
    EXPECT_EQ(paid, (std::vector<int32_t>{2, 12}));
    EXPECT_EQ(a.log.Count("HandleRewardBasedVideoRewarded event received for 2 coins"), 1);
    EXPECT_EQ(a.log.Count("call Event for extra time "), 1);

    a.sdk->SendVideo(Notice::Closed);
    a.runner.Step();
    // Closing the video loads the next one but leaves this flag up; it falls only after the reset
    // delay that follows a return to the game.
    EXPECT_TRUE(a.ads->isRewardAd);
    EXPECT_EQ(a.sdk->Count("load video " GLIMMERIX_TEST_REWARDED_UNIT), 2);
}

TEST(AdController, ARewardWithoutSubscribersIsDroppedAfterItsLogLine)
{
    Ads a;
    a.ads->showRewardVideo(AdController::MULTICOLOR_REWARD);
    // Relies on no other test having left a subscriber on the static event.
    a.sdk->SendReward("coins", 1);
    a.runner.Step();
    EXPECT_EQ(a.log.Count("Promo - Give Reward "), 1);
    EXPECT_EQ(a.log.Count("call Event for extra time "), 0);
}

TEST(AdController, AVideoAskedForBeforeOneLoadedOnlyLoadsOneAndTellsThePlayer)
{
    Ads a(Answer::Fail);
    EXPECT_EQ(a.log.Count("HandleRewardBasedVideoFailedToLoad event received with message: no fill"), 1);
    std::vector<std::string> told;
    AdController::tellPlayer = [&](const std::string& title, const std::string&) { told.push_back(title); };
    a.ads->showRewardVideo(AdController::EXTRA_TIME_REWARD);
    // The hook captures the local told by reference, so it is cleared before that goes out of
    // scope.
    AdController::tellPlayer = nullptr;
    EXPECT_EQ(told, std::vector<std::string>{AdController::NO_VIDEO_TITLE});
    EXPECT_EQ(a.log.Count("Promo - not loaded video"), 1);
    EXPECT_EQ(a.sdk->Count("show video"), 0);
    EXPECT_EQ(a.sdk->Count("load video " GLIMMERIX_TEST_REWARDED_UNIT), 2);
    EXPECT_FALSE(a.ads->isRewardAd);
    // The booster is noted even though no video could be shown, while isRewardAd stays down so
    // that the next return isn't mistaken for one from a video.
    EXPECT_EQ(a.ads->currentBooster, AdController::EXTRA_TIME_REWARD);
}

TEST(AdController, LoadFailuresAreLoggedWithTheirMessage)
{
    Ads a(Answer::Fail);
    a.ads->ShowPromoBanner();
    a.ads->LoadPromdTopBanner();
    a.runner.Step();
    EXPECT_EQ(a.log.Count("Promo - HandleInterstitialFailedToLoad event received with message: no fill"), 1);
    EXPECT_EQ(a.log.Count("Promo - HandleFailedToReceiveAd event received with message: no fill"), 1);
    EXPECT_EQ(a.log.Count("Promo - HandleFailedToReceiveAdTop event received with message: no fill"), 1);
    EXPECT_FALSE(a.ads->isBottomBannerShowing || a.ads->isTopBannerShowing);
}

TEST(AdController, HidingABannerThatIsNotThereWritesNothing)
{
    Ads a;
    // Drops the lines of the start, so that an empty log speaks for the two hide calls alone.
    a.log.Clear();
    a.ads->HidePromoBanner();
    a.ads->HideTopBanner();
    EXPECT_TRUE(a.log.Lines().empty());
    EXPECT_EQ(a.sdk->Count("destroy banner bottom"), 0);
}

TEST(AdController, BannersFollowTheirNotificationsAndAreNotMadeTwiceWhileOneReportsShowing)
{
    Ads a;
    a.ads->ShowPromoBanner();
    a.ads->LoadPromdTopBanner();
    EXPECT_EQ(a.sdk->Count("create banner bottom " GLIMMERIX_TEST_BANNER_UNIT), 1);
    EXPECT_EQ(a.sdk->Count("create banner top " GLIMMERIX_TEST_BANNER_UNIT), 1);
    // Creating a banner is not enough to count as showing: the flags follow the Opened notice, and
    // they are what turns away the second request below.
    a.sdk->SendBanner(platform::AdPosition::Bottom, Notice::Opened);
    a.sdk->SendBanner(platform::AdPosition::Top, Notice::Opened);
    a.runner.Step();
    EXPECT_EQ(a.log.Count("Promo - HandleAdLoaded event received."), 1);
    EXPECT_EQ(a.log.Count("Promo - HandleAdLoadedTop event received."), 1);
    EXPECT_EQ(a.log.Count("Promo - HandleAdOpened event received"), 1);
    EXPECT_EQ(a.log.Count("Promo - HandleAdOpenedTop event received"), 1);
    EXPECT_TRUE(a.ads->isBottomBannerShowing);
    EXPECT_TRUE(a.ads->isTopBannerShowing);
    a.ads->ShowPromoBanner();
    a.ads->LoadPromdTopBanner();
    EXPECT_EQ(a.log.Count("Bottom is Already Showing Return"), 1);
    EXPECT_EQ(a.log.Count("Top Banner is Already Showing Return"), 1);
    EXPECT_EQ(a.sdk->Count("create banner bottom " GLIMMERIX_TEST_BANNER_UNIT), 1);

    // Two different notices are used on purpose: leaving the application lowers the bottom flag
    // just as closing lowers the top one.
    a.sdk->SendBanner(platform::AdPosition::Bottom, Notice::LeftApplication);
    a.sdk->SendBanner(platform::AdPosition::Top, Notice::Closed);
    a.runner.Step();
    EXPECT_FALSE(a.ads->isBottomBannerShowing);
    EXPECT_FALSE(a.ads->isTopBannerShowing);
    EXPECT_EQ(a.log.Count("Promo - HandleAdLeftApplication event received"), 1);
    EXPECT_EQ(a.log.Count("Promo - HandleAdClosedTop event received"), 1);

    // Both flags are already down here, yet the banners still exist and are destroyed, so hiding
    // depends on the banner and not on its flag.
    a.ads->HidePromoBanner();
    a.ads->HideTopBanner();
    EXPECT_EQ(a.log.Count("Hide Banner"), 1);
    EXPECT_EQ(a.sdk->Count("destroy banner bottom"), 1);
    EXPECT_EQ(a.sdk->Count("destroy banner top"), 1);
    // A destroyed banner says nothing more.
    a.sdk->SendBanner(platform::AdPosition::Bottom, Notice::Opened);
    a.runner.Step();
    EXPECT_FALSE(a.ads->isBottomBannerShowing);
}

TEST(AdController, WithPromotionsOffNoBannerOrInterstitialIsAskedForButVideosStillPlay)
{
    Ads a;
    a.ads->promoOn = false;
    a.ads->ShowPromoBanner();
    a.ads->LoadPromdTopBanner();
    a.ads->ShowPromoInterstitial();
    // Switching promotions off also has to silence the interstitial that a return to the game
    // would bring.
    a.Return();
    EXPECT_EQ(a.sdk->Count("show interstitial"), 0);
    EXPECT_EQ(a.sdk->Count("create banner bottom " GLIMMERIX_TEST_BANNER_UNIT), 0);
    EXPECT_EQ(a.sdk->Count("create banner top " GLIMMERIX_TEST_BANNER_UNIT), 0);
    a.ads->showRewardVideo(AdController::ROW_REWARD);
    EXPECT_EQ(a.sdk->Count("show video"), 1);
}

TEST(AdController, AFailingLibraryLeavesTheControllerAsItWas)
{
    Ads a;
    a.ads->ShowPromoBanner();
    // Remembered to show that a failed attempt to make a new banner keeps the old one in place.
    platform::BannerAd* banner = a.ads->bannerViewPromo.get();
    a.sdk->throwOnCalls = true;
    a.ads->LoadPromdBanner();
    a.ads->ShowPromoInterstitial();
    a.ads->HideTopBanner();
    EXPECT_EQ(a.ads->bannerViewPromo.get(), banner);
    EXPECT_FALSE(a.ads->isIntrShowing);
    EXPECT_EQ(a.log.Count("Promo - banner failed: advertising library failed"), 1);
    a.sdk->throwOnCalls = false;
    a.ads->ShowPromoInterstitial();
    // The interstitial loaded before the failure can still be shown, so the failed attempt neither
    // used it up nor raised its flag.
    EXPECT_TRUE(a.ads->isIntrShowing);
}

TEST(AdController, ALaterControllerGivesWayToTheFirst)
{
    Ads a;
    eng::SceneObject& later = a.runner.GetWorld().Create("AdController");
    // Watches the object without keeping it alive and reads false once it is destroyed. The plain
    // reference later must not be used after the step below.
    const eng::Ref<eng::SceneObject> kept(later);
    later.AddComponent<AdController>();
    a.runner.Step();
    EXPECT_EQ(AdController::controller, a.ads);
    EXPECT_FALSE(kept);
}

} // namespace
