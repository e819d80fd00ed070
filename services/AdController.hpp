#pragma once

#include "engine/Behaviour.hpp"

#include <cstdint>
#include <functional>
#include <vector>

// A callable told the booster number when a rewarded video pays out.
using VideoCompleteAction = std::function<void(int32_t boosterNumber)>;

// The subscribers of the payout notification.
class VideoCompletedEvent {
public:
    // Returns the id to unsubscribe with.
    int Subscribe(VideoCompleteAction action);
    void Unsubscribe(int id);
    void Raise(int32_t boosterNumber) const;

private:
    struct Subscriber {
        int id;
        VideoCompleteAction action;
    };
    std::vector<Subscriber> subscribers;
    int nextId = 1;
};

// The game's gateway to advertising, kept for the whole run (the first one
// made wins). The play flow asks it for banners and interstitials, holds the
// level clock while a rewarded-video offer is open, and hears from it when a
// rewarded video has paid out.
//
// No advertising provider is connected yet: requests are accepted and show
// nothing, and a payout is reported only through CheckReward.
class AdController : public eng::Behaviour {
public:
    // Booster numbers a payout carries.
    static constexpr int32_t EXTRA_TIME_REWARD = 0;
    static constexpr int32_t MULTICOLOR_REWARD = 1;
    static constexpr int32_t ROW_REWARD = 2;

    static inline AdController* controller = nullptr;
    // Outlives the controller, so a screen can subscribe before one exists.
    static inline VideoCompletedEvent onVideoCompleted;

    // A rewarded-video offer or video is in progress; the level clock holds.
    bool isRewardAd = false;

    void Awake() override;
    void OnDestroy() override;

    void HidePromoBanner() {}
    void ShowPromoInterstitial() {}
    void RequestNativeExpressAdViewPause() {}
    void HideNativePromo() {}
    // A rewarded video paid out for this booster.
    void CheckReward(int32_t number) const;
};
