#pragma once

#include "engine/Messages.hpp"
#include "engine/Ref.hpp"
#include "platform/HouseAdView.hpp"
#include "services/AdController.hpp"

#include <array>

namespace eng {
class Image;
class SceneObject;
class Text;
}

namespace glimmerix {

// The house network's banners and cards, drawn on canvases above every
// screen, under the advertising controller's object so they live as long as it.
class HouseAdCards : public platform::HouseAdView {
public:
    // Tuning
    static constexpr int BANNER_ORDER = 40;
    static constexpr int CARD_ORDER = 100;
    static constexpr float BANNER_HEIGHT = AdController::BANNER_BAND;
    static constexpr const char* BANNER_BOTTOM = "HouseBannerBottom";
    static constexpr const char* BANNER_TOP = "HouseBannerTop";
    static constexpr const char* CARD = "HouseAdCard";
    static constexpr const char* CLOSE_BUTTON = "HouseAdClose";
    // The close button's words: closing a video before its end forfeits the reward.
    static constexpr const char* CLOSE_TEXT = eng::Marked("Close");
    static constexpr const char* COLLECT_TEXT = eng::Marked("Collect");
    static constexpr const char* FORFEIT_TEXT = eng::Marked("Close (no reward)");

    // Operations
    explicit HouseAdCards(eng::SceneObject& host);

    void ShowBanner(platform::AdPosition position, int promo) override;
    void HideBanner(platform::AdPosition position) override;
    void ShowCard(const platform::HouseCard& card) override;
    void HideCard() override;

private:
    struct Banner {
        eng::Ref<eng::SceneObject> root;
        eng::Ref<eng::Text> line;
    };
    struct Card {
        eng::Ref<eng::SceneObject> root;
        eng::Ref<eng::Text> kind;
        eng::Ref<eng::Text> headline;
        eng::Ref<eng::Text> body;
        eng::Ref<eng::Text> more;
        eng::Ref<eng::Text> countdown;
        eng::Ref<eng::SceneObject> progressBar;
        eng::Ref<eng::Image> progress;
        eng::Ref<eng::SceneObject> close;
        eng::Ref<eng::Text> closeLabel;
    };

    Banner BuildBanner(platform::AdPosition position);
    void BuildCard();
    void Refresh(const platform::HouseCard& card);

    // State
    eng::Ref<eng::SceneObject> host;
    std::array<Banner, 2> banners;
    Card card;
    // What the card shows now, so a frame that changes nothing writes nothing.
    int shownSeconds = -1;
    int shownPromo = -1;
    bool shownClosable = false;
    bool shownRewarded = false;
    platform::HouseCard::Kind shownKind = platform::HouseCard::Kind::Interstitial;
};

} // namespace glimmerix
