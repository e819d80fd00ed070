/*
 * Acts as an advertising network that draws its own cards: banners, interstitials and one rewarded
 * video, with a single full-screen card at a time and one running promo number. Load and Show post
 * their results to a queue; Update delivers what is due, then either runs the open card's
 * countdown or counts play time for the pacing. A token ties a queued notification to its
 * advertisement, so it is dropped once that advertisement is gone. Advertisements keep a reference
 * to the provider, which therefore has to outlive them.
 */
#include "platform/HouseAdProvider.hpp"

#include "engine/Engine.hpp"
#include "platform/NoneAdProvider.hpp"
#include "platform/RewardListeners.hpp"

#include <algorithm>
#include <utility>

namespace glimmerix::platform {

namespace {

size_t Slot(AdPosition position)
{
    return position == AdPosition::Top ? 1 : 0;
}

void Call(const std::function<void()>& f)
{
    if (f) {
        f();
    }
}

// A phone puts the application behind a full-screen advertisement and brings it back after.
void CoverGame(bool covered)
{
    eng::Engine& engine = eng::Engine::Current();
    engine.SetCovered(covered);
    engine.ReportApplicationPause(covered);
}

} // namespace

class HouseAdProvider::Banner : public BannerAd {
public:
    Banner(HouseAdProvider& provider, AdPosition where, AdEvents adEvents)
        : owner(provider), position(where), events(std::move(adEvents))
    {
    }
    ~Banner() override { Destroy(); }

    void Load(const AdRequest&) override
    {
        // Taken at the request, not at delivery, so promo numbers follow the order of the calls.
        const int promo = owner.NextPromo();
        owner.notifications.Post(token, [this, promo] {
            const size_t slot = Slot(position);
            owner.bannerAt[slot] = this;
            owner.view->ShowBanner(position, promo);
            Call(events.loaded);
        });
    }
    void Destroy() override
    {
        // Replacing the token expires the old one, so a load still in the queue can no longer
        // bring the banner up after it was taken down.
        token = AdNotifications::NewToken();
        const size_t slot = Slot(position);
        // A later banner at the same position may have taken the slot; hiding it from here would
        // remove the wrong one.
        if (owner.bannerAt[slot] == this) {
            owner.bannerAt[slot] = nullptr;
            owner.view->HideBanner(position);
        }
    }

private:
    HouseAdProvider& owner;
    AdPosition position;
    AdEvents events;
    AdNotifications::Token token = AdNotifications::NewToken();
};

class HouseAdProvider::Interstitial : public InterstitialAd {
public:
    Interstitial(HouseAdProvider& provider, AdEvents adEvents) : owner(provider), events(std::move(adEvents)) {}

    void Load(const AdRequest&) override
    {
        // Pacing is judged when the load is asked for, not when the card is shown. A refusal goes
        // through the queue as well, so the game does not hear it inside its own call.
        if (!owner.pacing.FillsInterstitial()) {
            owner.notifications.Post(token, [this] {
                if (events.failedToLoad) {
                    events.failedToLoad(NoneAdProvider::NO_FILL);
                }
            });
            return;
        }
        owner.notifications.Post(token, [this] {
            loaded = true;
            Call(events.loaded);
        });
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override
    {
        if (!owner.TakeForShowing(loaded)) {
            return;
        }
        const HouseCard shown = owner.NewCard(HouseCard::Kind::Interstitial, CLOSE_AFTER_SECONDS);
        owner.notifications.Post(token, [this, shown] {
            // The cap period counts from the moment the card opens, not from the Show call a frame
            // or more earlier.
            owner.pacing.InterstitialShown();
            owner.Open({shown, token, [this] { Call(events.closed); }, {}}, events.opened);
        });
    }

private:
    HouseAdProvider& owner;
    AdEvents events;
    bool loaded = false;
    AdNotifications::Token token = AdNotifications::NewToken();
};

class HouseAdProvider::Video : public RewardedVideoAd {
public:
    explicit Video(HouseAdProvider& provider) : owner(provider) {}

    int AddEvents(RewardEvents events) override { return listeners.Add(std::move(events)); }
    void RemoveEvents(int id) override { listeners.Remove(id); }
    void Load(const AdRequest&, const std::string&) override
    {
        owner.notifications.Post(token, [this] {
            loaded = true;
            Tell(&AdEvents::loaded);
        });
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override
    {
        if (!owner.TakeForShowing(loaded)) {
            return;
        }
        HouseCard shown = owner.NewCard(HouseCard::Kind::Video, VIDEO_SECONDS);
        // A video can be closed from its first second, but closing it early forfeits the reward,
        // which Advance pays when the countdown reaches zero.
        shown.closable = true;
        owner.notifications.Post(token, [this, shown] {
            OpenCard opening{shown, token, [this] { Tell(&AdEvents::closed); }, [this] { Reward(); }};
            owner.Open(std::move(opening), [this] {
                Tell(&AdEvents::opened);
                Tell(&RewardEvents::started);
            });
        });
    }

private:
    // The member type is a template parameter because some notifications are declared in AdEvents
    // and others in RewardEvents. Listeners that left the notification empty are skipped by Call.
    template <class Member>
    void Tell(Member member)
    {
        listeners.ForEach([member](const RewardEvents& events) { Call(events.*member); });
    }
    void Reward()
    {
        listeners.ForEach([](const RewardEvents& events) {
            if (events.rewarded) {
                events.rewarded(REWARD_TYPE, REWARD_AMOUNT);
            }
        });
    }

    HouseAdProvider& owner;
    RewardListeners listeners;
    bool loaded = false;
    AdNotifications::Token token = AdNotifications::NewToken();
};

HouseAdProvider::HouseAdProvider(std::unique_ptr<HouseAdView> cards, AdPacing adPacing)
    : view(std::move(cards)), pacing(std::move(adPacing)), video(std::make_unique<Video>(*this))
{
    // The view is used right here, so the provider cannot be built without one.
    view->SetClosePressed([this] { Close(); });
}

HouseAdProvider::~HouseAdProvider()
{
    // A card still up would leave the engine covered after the provider is gone. The engine itself
    // may already have ended, hence the check.
    if (card && eng::Engine::HasCurrent()) {
        eng::Engine::Current().SetCovered(false);
    }
}

std::unique_ptr<BannerAd> HouseAdProvider::CreateBanner(const std::string&, AdSize, AdPosition position, AdEvents events)
{
    return std::make_unique<Banner>(*this, position, std::move(events));
}

std::unique_ptr<InterstitialAd> HouseAdProvider::CreateInterstitial(const std::string&, AdEvents events)
{
    return std::make_unique<Interstitial>(*this, std::move(events));
}

RewardedVideoAd& HouseAdProvider::RewardedVideo()
{
    return *video;
}

int HouseAdProvider::NextPromo()
{
    return promoCounter++;
}

// Spends the load: one load allows one showing. When refused because a card is up, the flag stays
// set and the advertisement can still be shown later.
bool HouseAdProvider::TakeForShowing(bool& loaded) const
{
    if (!loaded || card) {
        return false;
    }
    loaded = false;
    return true;
}

HouseCard HouseAdProvider::NewCard(HouseCard::Kind kind, float seconds)
{
    HouseCard shown;
    shown.kind = kind;
    shown.promo = NextPromo();
    shown.secondsLeft = seconds;
    shown.totalSeconds = seconds;
    return shown;
}

// The opened callback runs last, so the game hears of the card once it is drawn and the game is
// covered.
void HouseAdProvider::Open(OpenCard opening, const std::function<void()>& opened)
{
    card = std::move(opening);
    view->ShowCard(card->shown);
    CoverGame(true);
    Call(opened);
}

void HouseAdProvider::Update(float realSeconds)
{
    // Delivery comes first, so a card opened by it already loses this frame's time, and that frame
    // does not count as play.
    notifications.Deliver();
    if (card) {
        Advance(realSeconds);
    } else {
        pacing.Play(realSeconds);
    }
}

void HouseAdProvider::Advance(float realSeconds)
{
    HouseCard& shown = card->shown;
    // Stopping at exactly zero makes the equality test below reliable: 0.01 seconds left minus a
    // frame of 0.016 gives 0.
    shown.secondsLeft = std::max(0.0f, shown.secondsLeft - realSeconds);
    if (shown.secondsLeft == 0) {
        shown.closable = true;
        if (shown.kind == HouseCard::Kind::Video && !shown.rewarded) {
            // Set before the payout because this branch is entered again on later frames while the
            // card stays open at zero; the flag keeps the reward to one.
            shown.rewarded = true;
            if (!card->owner.expired()) {
                Call(card->rewarded);
            }
        }
    }
    // The payout runs the game's callbacks, and the card may be gone when they return. The
    // reference `shown` must not be used from here on.
    if (!card) {
        return;
    }
    view->ShowCard(card->shown);
    if (eng::Engine::Current().RawInput().backKey) {
        Close();
    }
}

// Reached from the card's close control and from the back key; ignored until the card is closable.
// The card leaves the screen at once, while the closed callback and the uncovering of the game
// wait in the queue.
void HouseAdProvider::Close()
{
    if (!card || !card->shown.closable) {
        return;
    }
    // Moved out before the reset, because the owner and the closed callback are still needed by
    // the notification posted below.
    OpenCard closing = std::move(*card);
    card.reset();
    view->HideCard();
    // The game comes back even when the advertisement went meanwhile; as on a
    // phone, it hears of the close first, so its own video's return shows no
    // interstitial (a payout that closed the booster offer cleared the flag).
    notifications.Post(self, [owner = closing.owner, closed = std::move(closing.closed)] {
        if (!owner.expired()) {
            Call(closed);
        }
        CoverGame(false);
    });
}

} // namespace glimmerix::platform
