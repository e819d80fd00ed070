#pragma once

#include "platform/AdNotifications.hpp"
#include "platform/AdPacing.hpp"
#include "platform/AdProvider.hpp"
#include "platform/HouseAdView.hpp"

#include <array>
#include <memory>
#include <optional>

namespace glimmerix::platform {

// The offline network the game ships with: every load fills on the next
// frame with one of the game's own promotions. Banners are strips; the
// interstitial is a full-window card that can be closed after a second; the
// rewarded video is a card that counts down five seconds and then pays out,
// and closing it before the end forfeits the reward. While a card is up the
// game is covered and the application reported paused, then resumed when it
// closes, as a phone does around a full-screen advertisement. Interstitials
// are paced (AdPacing): a request the pacing turns down fails with "no fill".
class HouseAdProvider : public AdProvider {
public:
    // Tuning
    static constexpr float CLOSE_AFTER_SECONDS = 1.0f;
    static constexpr float VIDEO_SECONDS = 5.0f;
    static constexpr const char* REWARD_TYPE = "booster";
    static constexpr double REWARD_AMOUNT = 1;

    // Operations
    HouseAdProvider(std::unique_ptr<HouseAdView> view, AdPacing pacing);
    ~HouseAdProvider() override;

    std::unique_ptr<BannerAd> CreateBanner(
        const std::string& adUnitId, AdSize size, AdPosition position, AdEvents events) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId, AdEvents events) override;
    RewardedVideoAd& RewardedVideo() override;
    void Update(float realSeconds) override;

    // The card's close button (or the back key while a card shows).
    void Close();
    bool CardShowing() const { return card.has_value(); }
    const AdPacing& Pacing() const { return pacing; }

private:
    class Banner;
    class Interstitial;
    class Video;
    friend class Banner;
    friend class Interstitial;
    friend class Video;

    struct OpenCard {
        HouseCard shown;
        // The advertisement the card belongs to; it may go while its card shows.
        std::weak_ptr<const bool> owner;
        std::function<void()> closed;
        std::function<void()> rewarded;
    };

    int NextPromo();
    // A loaded advertisement is used up by showing it; none shows over another's card.
    bool TakeForShowing(bool& loaded) const;
    HouseCard NewCard(HouseCard::Kind kind, float seconds);
    void Open(OpenCard opening, const std::function<void()>& opened);
    void Advance(float realSeconds);

    // State
    std::unique_ptr<HouseAdView> view;
    AdPacing pacing;
    AdNotifications notifications;
    std::unique_ptr<Video> video;
    std::array<const Banner*, 2> bannerAt{};
    std::optional<OpenCard> card;
    AdNotifications::Token self = AdNotifications::NewToken();
    int promoCounter = 0;
};

} // namespace glimmerix::platform
