/*
 * Plays an ad network from a script: calls are written down as text lines, and answers and events
 * go through one queue that Update empties. Loads are answered by the current setting, while
 * events such as opening or closing happen only when a Send method asks for them. Banners and
 * interstitials enter a list of live ads when made and leave it on Destroy or deletion; the Send
 * methods search that list by kind. Ads and the video hold a plain reference to the provider, so
 * they must not outlive it.
 */
#include "platform/ScriptedAdProvider.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace glimmerix::platform {

namespace {

const char* PositionName(AdPosition position)
{
    return position == AdPosition::Top ? "top" : "bottom";
}

// Rewarded-video events come through here too. Started has no handler to call at this level, so
// Video::Tell deals with it before calling this.
void Notify(const AdEvents& events, ScriptedAdProvider::Notice notice, const std::string& message)
{
    using Notice = ScriptedAdProvider::Notice;
    const auto call = [](const std::function<void()>& f) {
        if (f) {
            f();
        }
    };
    switch (notice) {
    case Notice::Loaded: call(events.loaded); break;
    case Notice::FailedToLoad:
        if (events.failedToLoad) {
            events.failedToLoad(message);
        }
        break;
    case Notice::Opened: call(events.opened); break;
    case Notice::Closed: call(events.closed); break;
    case Notice::LeftApplication: call(events.leftApplication); break;
    case Notice::Started: break;
    }
}

} // namespace

// A banner or an interstitial.
class ScriptedAdProvider::Ad : public BannerAd, public InterstitialAd {
public:
    Ad(ScriptedAdProvider& provider, std::string adKind, AdEvents adEvents)
        : owner(provider), kind(std::move(adKind)), events(std::move(adEvents))
    {
        // Ads are appended in creation order, which Newest relies on when it searches from the
        // back.
        owner.live.push_back(this);
    }
    // After Destroy the pointer is already gone from the list, and erasing an absent value does
    // nothing.
    ~Ad() override { std::erase(owner.live, this); }

    void Load(const AdRequest&) override
    {
        // Recording comes first because it may throw; then no answer is queued and the loaded flag
        // keeps its value.
        owner.Record("load " + kind);
        owner.AnswerLoad(token, [this](Notice notice) {
            // The flag changes at delivery, not at Load, and before the handler runs, so a handler
            // that asks IsLoaded sees the new state. A failed answer also clears an earlier
            // success.
            loaded = notice == Notice::Loaded;
            Notify(events, notice, owner.failMessage);
        });
    }
    void Destroy() override
    {
        owner.Record("destroy " + kind);
        token = AdNotifications::NewToken();
        // Once off the list, the ad gets no more scripted events; an older live ad of the same
        // kind becomes the newest.
        std::erase(owner.live, this);
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override
    {
        owner.Record("show " + kind);
        // One load is good for one show. No opened or closed event follows by itself.
        loaded = false;
    }
    void Send(Notice notice)
    {
        // The failure message is read at delivery, so a change made between this call and Update
        // still shows. Sending Loaded this way calls the handler but leaves the loaded flag alone.
        owner.notifications.Post(token, [this, notice] { Notify(events, notice, owner.failMessage); });
    }

    const std::string& Kind() const { return kind; }

private:
    ScriptedAdProvider& owner;
    std::string kind;
    AdEvents events;
    bool loaded = false;
    AdNotifications::Token token = AdNotifications::NewToken();
};

class ScriptedAdProvider::Video : public RewardedVideoAd {
public:
    explicit Video(ScriptedAdProvider& provider) : owner(provider) {}

    int AddEvents(RewardEvents events) override { return listeners.Add(std::move(events)); }
    void RemoveEvents(int id) override { listeners.Remove(id); }
    void Load(const AdRequest&, const std::string& adUnitId) override
    {
        owner.Record("load video " + adUnitId);
        owner.AnswerLoad(token, [this](Notice notice) {
            loaded = notice == Notice::Loaded;
            Tell(notice);
        });
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override
    {
        owner.Record("show video");
        loaded = false;
    }
    void Send(Notice notice)
    {
        owner.notifications.Post(token, [this, notice] { Tell(notice); });
    }
    void SendReward(std::string type, double amount)
    {
        // The closure owns the reward type, since the caller's string may be gone by the time
        // Update delivers.
        owner.notifications.Post(token, [this, type = std::move(type), amount] {
            listeners.ForEach([&](const RewardEvents& events) {
                if (events.rewarded) {
                    events.rewarded(type, amount);
                }
            });
        });
    }

private:
    void Tell(Notice notice)
    {
        listeners.ForEach([&](const RewardEvents& events) {
            if (notice == Notice::Started) {
                if (events.started) {
                    events.started();
                }
                // Ends the visit for this listener only; the others are still told.
                return;
            }
            Notify(events, notice, owner.failMessage);
        });
    }

    ScriptedAdProvider& owner;
    RewardListeners listeners;
    bool loaded = false;
    AdNotifications::Token token = AdNotifications::NewToken();
};

// The video receives a provider that is still being built, so its constructor may only store the
// reference.
ScriptedAdProvider::ScriptedAdProvider() : video(std::make_unique<Video>(*this)) {}

ScriptedAdProvider::~ScriptedAdProvider() = default;

void ScriptedAdProvider::Record(std::string call)
{
    // Throws before the line is stored, so a failing call leaves no entry in the record.
    if (throwOnCalls) {
        throw std::runtime_error("advertising library failed: " + call);
    }
    calls.push_back(std::move(call));
}

void ScriptedAdProvider::AnswerLoad(const AdNotifications::Token& token, std::function<void(Notice)> answerWith)
{
    // The answer is chosen when the load is made; changing the setting later does not alter
    // answers already queued. Silent queues nothing, so the load stays open.
    if (answer == Answer::Silent) {
        return;
    }
    const Notice notice = answer == Answer::Fill ? Notice::Loaded : Notice::FailedToLoad;
    notifications.Post(token, [answerWith = std::move(answerWith), notice] { answerWith(notice); });
}

std::unique_ptr<BannerAd> ScriptedAdProvider::CreateBanner(
    const std::string& adUnitId, AdSize, AdPosition position, AdEvents events)
{
    // The unit id goes into the record but not into the ad's kind: a top banner for unit "a"
    // records "create banner top a" and has the kind "banner top".
    Record(std::string("create banner ") + PositionName(position) + " " + adUnitId);
    return std::make_unique<Ad>(*this, std::string("banner ") + PositionName(position), std::move(events));
}

std::unique_ptr<InterstitialAd> ScriptedAdProvider::CreateInterstitial(const std::string& adUnitId, AdEvents events)
{
    Record("create interstitial " + adUnitId);
    return std::make_unique<Ad>(*this, "interstitial", std::move(events));
}

RewardedVideoAd& ScriptedAdProvider::RewardedVideo()
{
    return *video;
}

void ScriptedAdProvider::Update(float)
{
    notifications.Deliver();
}

ScriptedAdProvider::Ad* ScriptedAdProvider::Newest(const std::string& kind) const
{
    // With live ads "banner top", "interstitial", "banner top", asking for "banner top" gives the
    // third.
    const auto found = std::find_if(live.rbegin(), live.rend(), [&](const Ad* ad) { return ad->Kind() == kind; });
    return found == live.rend() ? nullptr : *found;
}

void ScriptedAdProvider::SendBanner(AdPosition position, Notice notice)
{
    if (Ad* ad = Newest(std::string("banner ") + PositionName(position))) {
        ad->Send(notice);
    }
}

void ScriptedAdProvider::SendInterstitial(Notice notice)
{
    if (Ad* ad = Newest("interstitial")) {
        ad->Send(notice);
    }
}

void ScriptedAdProvider::SendVideo(Notice notice)
{
    video->Send(notice);
}

void ScriptedAdProvider::SendReward(const std::string& type, double amount)
{
    video->SendReward(type, amount);
}

int ScriptedAdProvider::Count(const std::string& call) const
{
    // Only whole lines match: "load" does not count "load interstitial".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace glimmerix::platform
