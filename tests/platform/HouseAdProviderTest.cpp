/*
 * Runs the house advertising provider frame by frame without a display and checks what it shows,
 * which callbacks fire and when the game is covered. Each test builds a House, in which a Pump
 * passes frame time to the provider, the provider draws through a SeenView, and the view writes
 * into a record the test reads. Loads and closes take effect over frames, so the tests step the
 * runner between asking and checking. The earlier tests run unpaced; the last three pass default
 * pacing rules, under which interstitials can be refused.
 */
#include "engine/Behaviour.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "platform/HouseAdProvider.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

using platform::AdPosition;
using platform::HouseCard;
// Seconds() and Pump share this rate, so 60 stepped frames hand the provider 60 times 1/60, which
// is one second of its own time.
constexpr int FRAMES_PER_SECOND = 60;

// Draws nothing; remembers what it was asked to show.
class SeenView : public platform::HouseAdView {
public:
    // Kept outside the view because the view itself is handed over to the provider. An empty
    // optional means nothing is shown in that place.
    struct Seen {
        std::optional<int> bottom;
        std::optional<int> top;
        std::optional<HouseCard> card;
    };
    // Only a reference is kept, so the record must outlive the view.
    explicit SeenView(Seen& shown) : seen(shown) {}
    void ShowBanner(AdPosition position, int promo) override { Slot(position) = promo; }
    void HideBanner(AdPosition position) override { Slot(position).reset(); }
    void ShowCard(const HouseCard& card) override { seen.card = card; }
    void HideCard() override { seen.card.reset(); }
    // Calls the close callback without looking at the card's closable flag, which lets a test
    // press too early on purpose.
    void PressClose() { closePressed(); }

private:
    // Every position other than Top is recorded as the bottom one.
    std::optional<int>& Slot(AdPosition position) { return position == AdPosition::Top ? seen.top : seen.bottom; }
    Seen& seen;
};

// Keeps the pause reports in order, so a test can check that each came once: true for a pause,
// false for the return.
class PauseWatcher : public eng::Behaviour {
public:
    std::vector<bool> reports;
    void OnApplicationPause(bool paused) override { reports.push_back(paused); }
};

// The house network ticked once a frame, as the advertising controller ticks it.
class Pump : public eng::Behaviour {
public:
    // Must be set before the first frame, since Update() uses it unchecked.
    platform::AdProvider* provider = nullptr;
    void Update() override { provider->Update(1.0f / FRAMES_PER_SECOND); }
};

// Member order matters: seen is declared before house, so it is destroyed after the provider and
// the view that writes into it. The pacing and event callbacks capture this, so a House has to
// stay where it was built.
struct House {
    eng::HeadlessRunner runner;
    SeenView::Seen seen;
    SeenView* view = nullptr;
    std::unique_ptr<platform::HouseAdProvider> house;
    PauseWatcher* watcher = nullptr;
    std::vector<std::string> heard;

    // Whether the player has won the pacing's grace level.
    bool graceLevelWon = false;

    explicit House(platform::AdPacing::Rules pacing = platform::AdPacing::UNPACED)
    {
        eng::Log::SetStderr(false);
        auto cards = std::make_unique<SeenView>(seen);
        // Taken before the move below, which leaves cards empty.
        view = cards.get();
        house = std::make_unique<platform::HouseAdProvider>(
            std::move(cards), platform::AdPacing(pacing, [this](int level) {
                // Reads the flag at each call, so a test can win the grace level after the
                // provider has been built.
                return graceLevelWon && level == platform::AdPacing::GRACE_LEVEL;
            }));
        eng::SceneObject& object = runner.GetWorld().Create("House");
        object.AddComponent<Pump>().provider = house.get();
        watcher = &object.AddComponent<PauseWatcher>();
    }
    platform::AdEvents Events(const std::string& who)
    {
        // The name is captured by value because the callbacks run after the argument is gone. The
        // last callback is left empty.
        return {[this, who] { heard.push_back(who + " loaded"); },
                [this, who](const std::string& message) { heard.push_back(who + " " + message); },
                [this, who] { heard.push_back(who + " opened"); },
                [this, who] { heard.push_back(who + " closed"); },
                {}};
    }
    // The product is cut down to whole frames: 0.2 s steps 12 frames, and 0.01 s steps none.
    void Seconds(double seconds) { runner.Step(static_cast<int>(seconds * FRAMES_PER_SECOND)); }
};

TEST(HouseAdProvider, BannersShowOnTheFrameAfterTheirLoadAndGoWhenDestroyed)
{
    House h;
    auto bottom = h.house->CreateBanner("unit", platform::AdSize::SmartBanner, AdPosition::Bottom, h.Events("bottom"));
    auto top = h.house->CreateBanner("unit", platform::AdSize::SmartBanner, AdPosition::Top, h.Events("top"));
    bottom->Load({});
    top->Load({});
    // Loading only makes the request; the banner needs a provider update before it appears.
    EXPECT_FALSE(h.seen.bottom);
    h.runner.Step();
    EXPECT_TRUE(h.seen.bottom && h.seen.top);
    EXPECT_NE(*h.seen.bottom, *h.seen.top);
    EXPECT_EQ(h.heard, (std::vector<std::string>{"bottom loaded", "top loaded"}));
    // Destroying a banner and dropping its pointer must both hide it, each without touching the
    // banner in the other position.
    bottom->Destroy();
    EXPECT_FALSE(h.seen.bottom);
    EXPECT_TRUE(h.seen.top);
    top.reset();
    EXPECT_FALSE(h.seen.top);
}

TEST(HouseAdProvider, TheInterstitialCoversTheGameAndClosesOnlyAfterASecond)
{
    House h;
    auto interstitial = h.house->CreateInterstitial("unit", h.Events("card"));
    interstitial->Load({});
    h.runner.Step();
    ASSERT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    h.runner.Step();
    ASSERT_TRUE(h.seen.card);
    EXPECT_EQ(h.seen.card->kind, HouseCard::Kind::Interstitial);
    EXPECT_FALSE(h.seen.card->closable);
    EXPECT_TRUE(h.runner.GetEngine().Covered());
    EXPECT_EQ(h.watcher->reports, (std::vector<bool>{true}));
    // Showing uses up the load, so another show would need a new Load().
    EXPECT_FALSE(interstitial->IsLoaded());

    // Pressed while the card is not closable yet. The press is dropped and not remembered: the
    // card is still up after the wait and goes only on the second press.
    h.view->PressClose();
    EXPECT_TRUE(h.seen.card);
    h.Seconds(platform::HouseAdProvider::CLOSE_AFTER_SECONDS);
    EXPECT_TRUE(h.seen.card->closable);
    h.view->PressClose();
    EXPECT_FALSE(h.seen.card);
    // The card goes at the press itself, but the cover and the pause are checked one frame later.
    h.runner.Step();
    EXPECT_FALSE(h.runner.GetEngine().Covered());
    EXPECT_EQ(h.watcher->reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(h.heard, (std::vector<std::string>{"card loaded", "card opened", "card closed"}));
}

TEST(HouseAdProvider, TheBackKeyClosesACardThatCanBeClosed)
{
    House h;
    // No callbacks are given, so the provider has to cope with empty ones.
    auto interstitial = h.house->CreateInterstitial("unit", {});
    interstitial->Load({});
    h.runner.Step();
    interstitial->Show();
    // The extra 0.1 s is six frames of margin past the moment the card becomes closable.
    h.Seconds(platform::HouseAdProvider::CLOSE_AFTER_SECONDS + 0.1);
    h.runner.PressBack();
    h.runner.Step(2);
    EXPECT_FALSE(h.seen.card);
    EXPECT_FALSE(h.runner.GetEngine().Covered());
}

TEST(HouseAdProvider, TheVideoPaysAfterFiveSecondsAndClosingItBeforeForfeitsTheReward)
{
    // Each pass gets a fresh House, so a reward from the watched video cannot leak into the
    // forfeited one.
    for (const bool watched : {true, false}) {
        House h;
        platform::RewardEvents events;
        std::vector<std::string> told;
        events.started = [&] { told.push_back("started"); };
        events.rewarded = [&](const std::string& type, double amount) {
            told.push_back(type + " " + std::to_string(static_cast<int>(amount)));
        };
        events.closed = [&] { told.push_back("closed"); };
        platform::RewardedVideoAd& video = h.house->RewardedVideo();
        video.AddEvents(events);
        video.Load({}, "unit");
        h.runner.Step();
        video.Show();
        h.runner.Step();
        ASSERT_TRUE(h.seen.card);
        EXPECT_EQ(h.seen.card->kind, HouseCard::Kind::Video);
        // Unlike an interstitial, a video can be closed from its first frame; the price is the
        // reward.
        EXPECT_TRUE(h.seen.card->closable);
        // Stops a few frames short of the full length, so the reward must still be missing.
        h.Seconds(platform::HouseAdProvider::VIDEO_SECONDS - 0.1);
        EXPECT_EQ(told, std::vector<std::string>{"started"});
        if (watched) {
            // Twelve more frames carry the video past its end. The reward comes while the card is
            // still up, before the close.
            h.Seconds(0.2);
            EXPECT_TRUE(h.seen.card->rewarded);
            EXPECT_EQ(told, (std::vector<std::string>{"started", "booster 1"}));
        }
        h.view->PressClose();
        h.runner.Step();
        EXPECT_EQ(told.back(), "closed");
        // A watched video reports started, booster 1 and closed; one closed early lacks the reward
        // and reports two.
        EXPECT_EQ(told.size(), watched ? 3u : 2u);
        EXPECT_FALSE(h.runner.GetEngine().Covered());
    }
}

TEST(HouseAdProvider, TheGameComesBackEvenWhenTheAdvertisementWentWhileItsCardShowed)
{
    House h;
    auto interstitial = h.house->CreateInterstitial("unit", h.Events("card"));
    interstitial->Load({});
    h.runner.Step();
    interstitial->Show();
    h.runner.Step();
    // The card outlives the advertisement that opened it. It can still be closed and must uncover
    // the game, but "card closed" is no longer reported.
    interstitial.reset();
    h.Seconds(platform::HouseAdProvider::CLOSE_AFTER_SECONDS);
    h.view->PressClose();
    h.runner.Step();
    EXPECT_FALSE(h.runner.GetEngine().Covered());
    EXPECT_EQ(h.heard, (std::vector<std::string>{"card loaded", "card opened"}));
}

// What an interstitial asked for now gets: "card loaded" or "card no fill".
std::string Ask(House& h, std::unique_ptr<platform::InterstitialAd>& interstitial)
{
    // Cleared so that the last entry can only be the answer to this request.
    h.heard.clear();
    // The caller holds the advertisement, so it stays alive after the return and can be shown.
    interstitial = h.house->CreateInterstitial("unit", h.Events("card"));
    interstitial->Load({});
    h.runner.Step();
    return h.heard.empty() ? "nothing" : h.heard.back();
}

// A new player gets no interstitial before both the grace level is won and
// the grace time played, whichever comes later.
TEST(HouseAdProvider, AnInterstitialIsNotFilledInANewPlayersGracePeriod)
{
    using platform::AdPacing;
    // How a new player has played before asking, and the answer expected then.
    struct Case {
        bool won;
        float playedSeconds;
        const char* answer;
    };
    // The first row lacks the won level, the second falls 60 s short of the play time, and the
    // third meets both conditions.
    const Case cases[] = {
        {false, AdPacing::GRACE_PLAY_SECONDS + 60, "card no fill"},
        {true, AdPacing::GRACE_PLAY_SECONDS - 60, "card no fill"},
        {true, AdPacing::GRACE_PLAY_SECONDS + 1, "card loaded"},
    };
    for (const Case& c : cases) {
        House h(AdPacing::Rules{});
        std::unique_ptr<platform::InterstitialAd> interstitial;
        // A refusal at the very start must not spoil the later request.
        EXPECT_EQ(Ask(h, interstitial), "card no fill");
        h.graceLevelWon = c.won;
        h.Seconds(c.playedSeconds);
        EXPECT_EQ(Ask(h, interstitial), c.answer) << c.won << " " << c.playedSeconds;
        EXPECT_EQ(interstitial->IsLoaded(), std::string(c.answer) == "card loaded");
    }
}

// After the grace period, one interstitial a cap period of play: the seconds
// under a card do not count as play.
TEST(HouseAdProvider, InterstitialsAreCappedToOneACapPeriodOfPlay)
{
    using platform::AdPacing;
    House h(AdPacing::Rules{});
    h.graceLevelWon = true;
    h.Seconds(AdPacing::GRACE_PLAY_SECONDS);
    std::unique_ptr<platform::InterstitialAd> interstitial;
    ASSERT_EQ(Ask(h, interstitial), "card loaded");
    interstitial->Show();
    h.runner.Step();
    ASSERT_TRUE(h.seen.card);
    // A full cap period passes under the card. If it counted as play, the next request would be
    // filled.
    h.Seconds(AdPacing::CAP_PLAY_SECONDS);
    h.view->PressClose();
    h.runner.Step();
    EXPECT_EQ(Ask(h, interstitial), "card no fill");
    // Two seconds short of the cap, which leaves room for the few frames that closing and asking
    // take.
    h.Seconds(AdPacing::CAP_PLAY_SECONDS - 2);
    EXPECT_EQ(Ask(h, interstitial), "card no fill");
    // The play since the close now adds up to the cap period plus those few frames.
    h.Seconds(2);
    EXPECT_EQ(Ask(h, interstitial), "card loaded");
}

// Videos the player asks for fill and show inside the grace period, one after
// another, and never shorten the interstitials' wait.
TEST(HouseAdProvider, RewardedVideosAreNeverCapped)
{
    using platform::AdPacing;
    House h(AdPacing::Rules{});
    platform::RewardedVideoAd& video = h.house->RewardedVideo();
    int rewards = 0;
    platform::RewardEvents events;
    events.rewarded = [&](const std::string&, double) { ++rewards; };
    video.AddEvents(events);
    constexpr int VIDEOS = 3;
    for (int k = 0; k < VIDEOS; ++k) {
        video.Load({}, "unit");
        h.runner.Step();
        ASSERT_TRUE(video.IsLoaded()) << k;
        video.Show();
        h.Seconds(platform::HouseAdProvider::VIDEO_SECONDS + 0.1);
        h.view->PressClose();
        h.runner.Step();
    }
    EXPECT_EQ(rewards, VIDEOS);
    std::unique_ptr<platform::InterstitialAd> interstitial;
    // The grace level has not been won, and three rewarded videos do not stand in for it.
    EXPECT_EQ(Ask(h, interstitial), "card no fill");
}

} // namespace
