#pragma once

#include "platform/AdNotifications.hpp"
#include "platform/AdProvider.hpp"

namespace glimmerix::platform {

// A network with nothing to offer: every load fails with "no fill" on the
// next frame, nothing is ever loaded, so nothing shows.
class NoneAdProvider : public AdProvider {
public:
    static constexpr const char* NO_FILL = "no fill";

    NoneAdProvider();
    ~NoneAdProvider() override;

    std::unique_ptr<BannerAd> CreateBanner(
        const std::string& adUnitId, AdSize size, AdPosition position, AdEvents events) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId, AdEvents events) override;
    RewardedVideoAd& RewardedVideo() override;
    void Update(float realSeconds) override;

private:
    class Video;
    AdNotifications notifications;
    std::unique_ptr<Video> video;
};

} // namespace glimmerix::platform
