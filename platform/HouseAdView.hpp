#pragma once

#include "platform/AdProvider.hpp"

#include <functional>

namespace glimmerix::platform {

// A full-window card of the house network, as it stands this frame.
struct HouseCard {
    enum class Kind { Interstitial, Video };
    Kind kind = Kind::Interstitial;
    // Which of the game's own features the card promotes.
    int promo = 0;
    // Video: seconds until the reward; interstitial: until it can be closed.
    float secondsLeft = 0;
    float totalSeconds = 0;
    bool closable = false;
    // Video: the reward has been paid.
    bool rewarded = false;
};

// What the house network draws, drawn by the game: banner strips promoting
// the game's own modes and features, and the full-window cards.
class HouseAdView {
public:
    virtual ~HouseAdView() = default;
    virtual void ShowBanner(AdPosition position, int promo) = 0;
    virtual void HideBanner(AdPosition position) = 0;
    // Shows the card, or brings the one showing up to date.
    virtual void ShowCard(const HouseCard& card) = 0;
    virtual void HideCard() = 0;
    // The view calls this when the player presses the card's close button.
    void SetClosePressed(std::function<void()> pressed) { closePressed = std::move(pressed); }

protected:
    std::function<void()> closePressed;
};

} // namespace glimmerix::platform
