/*
 * Turns down each ad request by queueing a failure notice instead of calling the handler on the
 * spot. A load posts to the queue that the provider owns, and Update delivers it, so handlers run
 * during the frame update and not inside Load. Banners and interstitials share one class because
 * neither has anything to show, while the rewarded video is a single object kept for the
 * provider's whole life.
 */
#include "platform/NoneAdProvider.hpp"

#include "platform/RewardListeners.hpp"

#include <utility>

namespace glimmerix::platform {

namespace {

void PostNoFill(AdNotifications& notifications, const AdNotifications::Token& owner, const AdEvents& events)
{
    // With no handler set, nothing is posted. The closure keeps its own copy of the handler and
    // does not point back at the ad.
    if (events.failedToLoad) {
        notifications.Post(owner, [notify = events.failedToLoad] { notify(NoneAdProvider::NO_FILL); });
    }
}

class EmptyAd : public BannerAd, public InterstitialAd {
public:
    EmptyAd(AdNotifications& posted, AdEvents adEvents) : notifications(posted), events(std::move(adEvents)) {}

    void Load(const AdRequest&) override { PostNoFill(notifications, token, events); }
    // Loads made after this post under a fresh token, which sets them apart from those made
    // before.
    void Destroy() override { token = AdNotifications::NewToken(); }
    bool IsLoaded() const override { return false; }
    void Show() override {}

private:
    AdNotifications& notifications;
    AdEvents events;
    AdNotifications::Token token = AdNotifications::NewToken();
};

} // namespace

class NoneAdProvider::Video : public RewardedVideoAd {
public:
    explicit Video(AdNotifications& posted) : notifications(posted) {}

    int AddEvents(RewardEvents events) override { return listeners.Add(std::move(events)); }
    void RemoveEvents(int id) override { listeners.Remove(id); }
    void Load(const AdRequest&, const std::string&) override
    {
        // Listeners are looked up at delivery, so one added after Load but before Update is told
        // as well.
        notifications.Post(token, [this] {
            listeners.ForEach([](const RewardEvents& events) {
                if (events.failedToLoad) {
                    events.failedToLoad(NO_FILL);
                }
            });
        });
    }
    bool IsLoaded() const override { return false; }
    void Show() override {}

private:
    AdNotifications& notifications;
    RewardListeners listeners;
    AdNotifications::Token token = AdNotifications::NewToken();
};

NoneAdProvider::NoneAdProvider() : video(std::make_unique<Video>(notifications)) {}

// Defaulted here because unique_ptr can delete Video only where the class is complete.
NoneAdProvider::~NoneAdProvider() = default;

std::unique_ptr<BannerAd> NoneAdProvider::CreateBanner(const std::string&, AdSize, AdPosition, AdEvents events)
{
    return std::make_unique<EmptyAd>(notifications, std::move(events));
}

std::unique_ptr<InterstitialAd> NoneAdProvider::CreateInterstitial(const std::string&, AdEvents events)
{
    return std::make_unique<EmptyAd>(notifications, std::move(events));
}

RewardedVideoAd& NoneAdProvider::RewardedVideo()
{
    return *video;
}

void NoneAdProvider::Update(float)
{
    notifications.Deliver();
}

} // namespace glimmerix::platform
