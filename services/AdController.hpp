#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Messages.hpp"
#include "platform/AdProvider.hpp"
#include "services/VideoCompletedEvent.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace glimmerix {

// The game's gateway to the advertising network, kept for the whole run (the
// first one made wins). It keeps a bottom and a top banner, an interstitial
// and the rewarded video, loads them ahead of time, shows them on request,
// tells the game through onVideoCompleted when a video has paid out, and
// shows an interstitial when the player comes back to the game, unless the
// game's own advertisement or share sheet took the player away.
class AdController : public eng::Behaviour {
private:
    // Declared first so the advertisements it made are gone before it is.
    std::unique_ptr<platform::AdProvider> sdk;

public:
    // Booster numbers a payout carries.
    static constexpr int32_t EXTRA_TIME_REWARD = 0;
    static constexpr int32_t MULTICOLOR_REWARD = 1;
    static constexpr int32_t ROW_REWARD = 2;
    static constexpr int32_t NO_REWARD = 4;
    static constexpr double INTERSTITIAL_RELOAD_DELAY = 1.0;
    // The flags of the game's own absences are cleared this long after the return.
    static constexpr double RESET_DELAY = 3.0;
    // The height of a smart banner's band across the screen, in units of the
    // 800-unit-tall portrait layout: the screens keep their controls out of it.
    static constexpr float BANNER_BAND = 64;

    static inline AdController* controller = nullptr;
    // The live controller when it exists and promotions are on, else none.
    static AdController* WithPromo() { return controller && controller->promoOn ? controller : nullptr; }
    // The band a loaded banner takes at that edge of the screen; 0 while none shows there.
    static float BannerBand(platform::AdPosition edge);
    // Outlives the controller, so a screen can subscribe before one exists.
    static inline VideoCompletedEvent onVideoCompleted;
    // Tells the player something in a short notice (title, message); none: nothing is shown.
    static inline std::function<void(const std::string&, const std::string&)> tellPlayer;
    static constexpr const char* NO_VIDEO_TITLE = eng::Marked("No video right now");
    static constexpr const char* NO_VIDEO_TEXT = eng::Marked("Nothing to watch at the moment - try again soon");

    // Off: no banners and no interstitials; rewarded videos the player asks for still play.
    bool promoOn = true;
    bool isTopBannerShowing = false;
    bool isBottomBannerShowing = false;
    // The player opened the invitation's share sheet.
    bool onShareTouch = false;
    // An interstitial was asked to show; cleared only by ResetBool.
    bool isIntrShowing = false;
    // A rewarded-video offer or video is in progress; the level clock holds.
    bool isRewardAd = false;
    int32_t currentBooster = NO_REWARD;
    bool rewardBasedEventHandlersSet = false;
    std::string androidBanner;
    std::string androidInterstitial;
    std::string androidRewardVideoAd;
    std::unique_ptr<platform::BannerAd> bannerViewPromo;
    std::unique_ptr<platform::BannerAd> topBanner;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    platform::RewardedVideoAd* rewardBasedVideo = nullptr;

    AdController();
    ~AdController() override;

    // The network this controller talks to, until it is destroyed; without
    // one it uses a network that never fills.
    void Use(std::unique_ptr<platform::AdProvider> provider);
    platform::AdProvider& Provider();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowPromoBanner();
    void LoadPromdBanner();
    void HidePromoBanner();
    void LoadPromdTopBanner();
    void HideTopBanner();
    void loadPromoInterstitial();
    void ShowPromoInterstitial();
    void RequestRewardBasedVideo();
    void buildRewardVideo();
    void showRewardVideo(int32_t bNumber);
    // A rewarded video paid out for this booster.
    void CheckReward(int32_t number);
    void ResetBool();
    static platform::AdRequest createAdRequest();
    // Native advertisements are not used; the calls are accepted.
    void RequestNativeExpressAdView() {}
    void RequestNativeExpressAdViewPause() {}
    void ShowNativePromo() {}
    void HideNativePromo() {}

private:
    platform::AdEvents BannerEvents(const std::string& suffix, bool AdController::*showing, bool AdController::*up);
    platform::AdEvents InterstitialEvents();
    platform::RewardEvents VideoEvents();
    std::unique_ptr<platform::BannerAd> NewBanner(platform::AdPosition position, platform::AdEvents events);

    int videoEventsId = 0;
    // A banner has loaded there and shows until it fails or is taken away.
    bool topBannerUp = false;
    bool bottomBannerUp = false;
};

} // namespace glimmerix
