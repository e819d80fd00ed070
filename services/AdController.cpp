/*
 * Loads and shows banners, interstitials and rewarded videos through one exchangeable provider,
 * and passes earned rewards on to subscribers. Calls into the provider run under Guarded, so a
 * standard exception there becomes a warning. Results come back later through event handlers,
 * which set the flags that the show methods, BannerBand and OnApplicationPause read. A rewarded
 * video carries its booster number in currentBooster from showRewardVideo to the rewarded event,
 * which raises onVideoCompleted. Interstitials and videos are loaded ahead, and a show request
 * that finds none loaded only starts the next load.
 */
#include "services/AdController.hpp"

#include "engine/Log.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Time.hpp"
#include "platform/NoneAdProvider.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

namespace glimmerix {

namespace {

constexpr const char* BANNER_UNIT = GLIMMERIX_AD_BANNER_UNIT;
constexpr const char* INTERSTITIAL_UNIT = GLIMMERIX_AD_INTERSTITIAL_UNIT;
constexpr const char* REWARDED_UNIT = GLIMMERIX_AD_REWARDED_UNIT;

void Log(const std::string& line)
{
    eng::Log::Write(line);
}

// A failure inside the network's library ends the call and leaves the
// controller as it was.
template <class Call>
void Guarded(const char* what, Call call)
{
    // Steps finished before the throw stay done, so callers assign their result last or set a flag
    // on the side of the call where a failure should leave it. Only exceptions derived from
    // std::exception are caught.
    try {
        call();
    } catch (const std::exception& e) {
        eng::Log::Warn(std::string("Promo - ") + what + " failed: " + e.what());
    }
}

// "2" for a whole amount, "2.5" otherwise.
std::string AmountText(double amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", amount);
    return text;
}

// The banner in a slot gives way to a new one; it does not stay on the screen behind it.
void Replace(std::unique_ptr<platform::BannerAd>& slot, std::unique_ptr<platform::BannerAd> next)
{
    // Destroy has its own guard, so the new banner takes the slot even when removing the old one
    // fails.
    if (slot) {
        Guarded("banner", [&] { slot->Destroy(); });
    }
    slot = std::move(next);
}

std::function<void(const std::string&)> LogWithMessage(std::string line)
{
    // The handler owns its copy of the line, because it is called long after the function that
    // built it has returned.
    return [line = std::move(line)](const std::string& message) { Log(line + message); };
}

} // namespace

AdController::AdController()
    : androidBanner(BANNER_UNIT), androidInterstitial(INTERSTITIAL_UNIT), androidRewardVideoAd(REWARDED_UNIT)
{
}

AdController::~AdController() = default;

void AdController::Use(std::unique_ptr<platform::AdProvider> provider)
{
    // Everything obtained from the old provider is let go before the provider itself is replaced
    // below. The video is a plain pointer into the provider, so it is detached and nulled, not
    // deleted. Clearing the handlers flag lets the next RequestRewardBasedVideo subscribe to the
    // new provider's video.
    bannerViewPromo.reset();
    topBanner.reset();
    interstitial.reset();
    if (rewardBasedVideo) {
        rewardBasedVideo->RemoveEvents(videoEventsId);
        rewardBasedVideo = nullptr;
        rewardBasedEventHandlersSet = false;
    }
    sdk = std::move(provider);
}

platform::AdProvider& AdController::Provider()
{
    // Created on first use, so callers get a provider even when Use was not called or was given
    // null.
    if (!sdk) {
        sdk = std::make_unique<platform::NoneAdProvider>();
    }
    return *sdk;
}

void AdController::Awake()
{
    isIntrShowing = false;
    eng::KeepFirstInstance(controller, *this);
}

void AdController::Start()
{
    loadPromoInterstitial();
    RequestRewardBasedVideo();
}

void AdController::Update()
{
    Guarded("notification", [&] { Provider().Update(eng::Time::UnscaledDeltaTime()); });
}

void AdController::OnDestroy()
{
    // The video's handlers capture this controller, so they are removed before it goes away.
    if (rewardBasedVideo) {
        rewardBasedVideo->RemoveEvents(videoEventsId);
        rewardBasedVideo = nullptr;
    }
    eng::ForgetInstance(controller, *this);
}

void AdController::OnApplicationPause(bool paused)
{
    if (paused) {
        return;
    }
    // Coming back from an ad or from sharing also arrives here as a resume, and must not bring up
    // another interstitial. The flags are cleared only after a delay, so a further resume within
    // it is skipped as well.
    if (isIntrShowing || isRewardAd || onShareTouch) {
        Log("GameResumed in if returns");
        Invoke([this] { ResetBool(); }, RESET_DELAY);
        return;
    }
    ShowPromoInterstitial();
}

platform::AdRequest AdController::createAdRequest()
{
    return {};
}

std::unique_ptr<platform::BannerAd> AdController::NewBanner(platform::AdPosition position, platform::AdEvents events)
{
    std::unique_ptr<platform::BannerAd> banner;
    Guarded("banner", [&] {
        auto made = Provider().CreateBanner(androidBanner, platform::AdSize::SmartBanner, position, std::move(events));
        made->Load(createAdRequest());
        // Handed over only after Load has returned. If creating or loading throws, the caller gets
        // null and leaves the banner already in its slot alone.
        banner = std::move(made);
    });
    return banner;
}

void AdController::ShowPromoBanner()
{
    if (isBottomBannerShowing) {
        Log("Bottom is Already Showing Return");
        return;
    }
    LoadPromdBanner();
}

void AdController::LoadPromdBanner()
{
    if (!promoOn) {
        return;
    }
    if (auto banner = NewBanner(platform::AdPosition::Bottom, BannerEvents("", &AdController::isBottomBannerShowing,
                                                                           &AdController::bottomBannerUp))) {
        Replace(bannerViewPromo, std::move(banner));
    }
}

void AdController::HidePromoBanner()
{
    if (!bannerViewPromo) {
        return;
    }
    Log("Hide Banner");
    // Cleared ahead of the guarded call, so BannerBand gives the space back even if Destroy
    // throws. In that case the pointer stays, and a later hide can try again.
    bottomBannerUp = false;
    Guarded("banner", [&] {
        bannerViewPromo->Destroy();
        bannerViewPromo.reset();
    });
}

void AdController::LoadPromdTopBanner()
{
    if (isTopBannerShowing) {
        Log("Top Banner is Already Showing Return");
        return;
    }
    if (!promoOn) {
        return;
    }
    if (auto banner = NewBanner(platform::AdPosition::Top,
                                BannerEvents("Top", &AdController::isTopBannerShowing, &AdController::topBannerUp))) {
        Replace(topBanner, std::move(banner));
    }
}

void AdController::HideTopBanner()
{
    if (!topBanner) {
        return;
    }
    topBannerUp = false;
    Guarded("top banner", [&] {
        topBanner->Destroy();
        topBanner.reset();
    });
}

void AdController::loadPromoInterstitial()
{
    if (!promoOn) {
        return;
    }
    Guarded("interstitial", [&] {
        auto made = Provider().CreateInterstitial(androidInterstitial, InterstitialEvents());
        made->Load(createAdRequest());
        // The previous interstitial is replaced only once the new one has been created and its
        // load has started without a throw.
        interstitial = std::move(made);
    });
}

void AdController::ShowPromoInterstitial()
{
    if (!promoOn) {
        return;
    }
    bool loaded = false;
    // A throw leaves loaded false, so a failing query is handled like an ad that is not there: a
    // new one is requested and nothing is shown this time.
    Guarded("interstitial", [&] { loaded = interstitial && interstitial->IsLoaded(); });
    if (!loaded) {
        Log("Interstitial Ad is not loaded/failed to load so directly call event ");
        loadPromoInterstitial();
        return;
    }
    Guarded("interstitial", [&] {
        interstitial->Show();
        // Set after Show, so an interstitial that fails to open does not hold back the one at the
        // next resume.
        isIntrShowing = true;
    });
}

void AdController::RequestRewardBasedVideo()
{
    Guarded("rewarded video", [&] { rewardBasedVideo = &Provider().RewardedVideo(); });
    buildRewardVideo();
    // Subscribed once per provider, however often a video is requested. A second set of handlers
    // would run CheckReward twice for one video and so pay the reward twice.
    if (rewardBasedVideo && !rewardBasedEventHandlersSet) {
        videoEventsId = rewardBasedVideo->AddEvents(VideoEvents());
        rewardBasedEventHandlersSet = true;
    }
}

void AdController::buildRewardVideo()
{
    Log("Adunit rbuildRewardVideoewo - " + androidRewardVideoAd);
    if (rewardBasedVideo) {
        Guarded("rewarded video", [&] { rewardBasedVideo->Load(createAdRequest(), androidRewardVideoAd); });
    }
}

void AdController::showRewardVideo(int32_t bNumber)
{
    // Kept because the rewarded event brings only a type and an amount; its handler reads the
    // booster number from here.
    currentBooster = bNumber;
    bool loaded = false;
    Guarded("rewarded video", [&] { loaded = rewardBasedVideo && rewardBasedVideo->IsLoaded(); });
    if (!loaded) {
        Log("Promo - not loaded video");
        if (tellPlayer) {
            tellPlayer(NO_VIDEO_TITLE, NO_VIDEO_TEXT);
        }
        buildRewardVideo();
        return;
    }
    Log("Promo - showRewardVideo");
    // Set before Show, so the resume that follows the video already finds it and skips the
    // interstitial.
    isRewardAd = true;
    Guarded("rewarded video", [&] { rewardBasedVideo->Show(); });
}

void AdController::CheckReward(int32_t number)
{
    Log("Promo - Give Reward ");
    if (!onVideoCompleted.HasSubscribers()) {
        return;
    }
    Log("call Event for extra time ");
    onVideoCompleted.Raise(number);
}

void AdController::ResetBool()
{
    isIntrShowing = false;
    isRewardAd = false;
    onShareTouch = false;
}

float AdController::BannerBand(platform::AdPosition edge)
{
    if (!controller) {
        return 0;
    }
    // Goes by the up flags, which turn on when a banner has loaded and off when a load fails or
    // the banner is hidden. Opening or closing a banner's ad does not change the band.
    const bool up = edge == platform::AdPosition::Top ? controller->topBannerUp : controller->bottomBannerUp;
    return up ? BANNER_BAND : 0;
}

platform::AdEvents AdController::BannerEvents(const std::string& suffix, bool AdController::*showing,
                                              bool AdController::*up)
{
    // The top banner's lines carry "Top" after the handler's name.
    const auto line = [suffix](const char* handler, const char* rest) {
        return std::string("Promo - ") + handler + suffix + rest;
    };
    // Pointers to members let one set of handlers serve both banners: each banner passes its own
    // pair of flags, and the handlers write through this. The braces below fill AdEvents by
    // position, so the handlers must stay in the order loaded, failed, opened, closed, left
    // application.
    const auto set = [this, showing](bool shown) { this->*showing = shown; };
    return {
        [this, up, text = line("HandleAdLoaded", " event received.")] {
            Log(text);
            this->*up = true;
        },
        [this, up, text = line("HandleFailedToReceiveAd", " event received with message: "),
         set](const std::string& message) {
            Log(text + message);
            set(false);
            this->*up = false;
        },
        [text = line("HandleAdOpened", " event received"), set] {
            Log(text);
            set(true);
        },
        [text = line("HandleAdClosed", " event received"), set] {
            Log(text);
            set(false);
        },
        [text = line("HandleAdLeftApplication", " event received"), set] {
            Log(text);
            set(false);
        },
    };
}

platform::AdEvents AdController::InterstitialEvents()
{
    return {
        [] { Log("Promo - HandleInterstitialLoaded event received."); },
        LogWithMessage("Promo - HandleInterstitialFailedToLoad event received with message: "),
        [] { Log("Promo - HandleInterstitialOpened event received"); },
        [this] {
            Log("Promo - HandleInterstitialClosed event received");
            // Put off through Invoke because loading replaces the interstitial object, and that
            // object is the one whose closed event is being handled here.
            Invoke([this] { loadPromoInterstitial(); }, INTERSTITIAL_RELOAD_DELAY);
        },
        [] { Log("Promo - HandleInterstitialLeftApplication event received"); },
    };
}

platform::RewardEvents AdController::VideoEvents()
{
    platform::RewardEvents events;
    events.loaded = [] { Log("HandleRewardBasedVideoLoaded event received"); };
    events.failedToLoad = LogWithMessage("HandleRewardBasedVideoFailedToLoad event received with message: ");
    events.opened = [] { Log("HandleRewardBasedVideoOpened event received"); };
    events.started = [] { Log("HandleRewardBasedVideoStarted event received"); };
    events.rewarded = [this](const std::string& type, double amount) {
        Log("HandleRewardBasedVideoRewarded event received for " + AmountText(amount) + " " + type);
        // Read when the event arrives, not when the handlers are attached, so one subscription
        // serves every booster number.
        CheckReward(currentBooster);
    };
    events.closed = [this] {
        Log("HandleRewardBasedVideoClosed event received");
        // Set again on closing, since ResetBool may have cleared it while the video was open and
        // the resume may still be to come. The next video is then loaded ahead of the next
        // request.
        isRewardAd = true;
        buildRewardVideo();
    };
    events.leftApplication = [] { Log("HandleRewardBasedVideoLeftApplication event received"); };
    return events;
}

} // namespace glimmerix
