/*
 * These tests let the bot play a real screen, alternating one call of Think with one frame of the
 * runner, and then read its counters and the state of the game. Think may queue input that later
 * frames play out, so the order of the two calls matters. The cases cover popups, a blocked board,
 * gift boosters, boosters paid for with a video, and the delay of a casual player. Tests that
 * spend boosters install a fresh in-memory settings store for each pass.
 */
#include "bot/BotPlayer.hpp"
#include "bot/CasualPlayer.hpp"
#include "bot/PlayState.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "layouts/SharedObjects.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "rules/WatchAdBooster.hpp"
#include "services/AdController.hpp"
#include "BotBoards.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

// Counted in frames: one second at 1/60 s a frame.
constexpr int PATIENCE = 60;

// The condition is tested before each Think, so a goal already met costs the bot no action. The
// last call of done() takes in the effect of the final frame.
bool RunBot(PlayFixture& play, BotPlayer& bot, const std::function<bool()>& done)
{
    for (int frame = 0; frame < PATIENCE; ++frame) {
        if (done()) {
            return true;
        }
        bot.Think();
        play.Runner().Step();
    }
    return done();
}

TEST(BotPlayer, ClosesTheFirstLevelPopupWithItsButton)
{
    PlayOptions options = botboards::Level();
    // Only the level number changes. The cells stay those of the plain test level, so the popup is
    // what the bot has to deal with.
    options.level = "1";
    PlayFixture play(options);
    play.OpenAndSettle();
    ASSERT_TRUE(GameController::action->FirstLevelPopup->ActiveSelf());
    BotPlayer bot(play.Runner());
    EXPECT_TRUE(RunBot(play, bot, [] { return !GameController::action->FirstLevelPopup->ActiveSelf(); }));
    // Exactly one answer: the bot must not press the button again while the popup is on its way
    // out.
    EXPECT_EQ(bot.PopupsAnswered(), 1);
    EXPECT_FALSE(PlayState::BlockerUp());
}

TEST(BotPlayer, WaitsWhileTheBoardIsBlocked)
{
    PlayFixture play(botboards::Level());
    play.OpenAndSettle();
    // Row 0 already has a 1 at column 1, so dropping the 1 from (2, 1) onto (2, 0) makes 1 1 1.
    // With a move on offer, the raised blocker is what keeps the bot still.
    play.LayJewels(botboards::Diagram().Set(0, 0, '1').Set(2, 1, '1').Text());
    Timer::timer->NoSelect->SetActive(true);
    BotPlayer bot(play.Runner());
    for (int frame = 0; frame < PATIENCE; ++frame) {
        bot.Think();
        // Read between Think and Step, so that anything Think queued is noticed before a frame can
        // play it.
        EXPECT_EQ(play.Runner().QueuedFrames(), 0u);
        play.Runner().Step();
    }
    EXPECT_EQ(bot.Moves(), 0);
}

TEST(BotPlayer, SpendsTheLevelOneGiftsOnlyWhenAskedTo)
{
    constexpr int GIFTS = 2;
    constexpr int FRAMES = 1200;
    for (const bool useBoosters : {false, true}) {
        // Each pass gets its own empty store, so gifts spent in one pass cannot be missing in the
        // next.
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
        PlayOptions options = botboards::Level();
        options.level = "1";
        PlayFixture play(options);
        play.OpenAndSettle();
        BotPlayer bot(play.Runner(), useBoosters);
        // Without boosters the count stays at 0 and the loop runs its full 1200 frames, giving the
        // bot ample chance to spend a gift wrongly.
        for (int frame = 0; frame < FRAMES && bot.BoostersUsed() < GIFTS; ++frame) {
            bot.Think();
            play.Runner().Step();
        }
        const GameController& controller = *GameController::action;
        EXPECT_EQ(bot.BoostersUsed(), useBoosters ? GIFTS : 0);
        // The flags must end up opposite to useBoosters: still true when the bot may not spend the
        // gifts, false once both are gone.
        EXPECT_NE(controller.isMultiColorAvailable, useBoosters);
        EXPECT_NE(controller.isRawAvailable, useBoosters);
        // A booster left selected would mean that the bot picked one up without finishing its use.
        EXPECT_EQ(controller.currentBooster, GameController::BoosterType::None);
        eng::SettingsStore::SetCurrent(nullptr);
    }
}

// A row of layered cells the row booster would clear at once, well above the
// one swap the board offers: the bot asks for a video for it. The house
// network's video pays and the booster is spent; a network that never fills
// leaves the bot to close the offer and play on.
TEST(BotPlayer, AsksForAVideoForABoosterWorthMuchMoreThanTheBestSwap)
{
    constexpr int FRAMES = 60 * 20;
    constexpr int LAYERED = 3;
    std::vector<botboards::Code> layers;
    // All seven cells of row 6 are layered, while the swap on offer clears three plain cells of
    // row 0.
    for (int x = 0; x < 7; ++x) {
        layers.push_back({x, 6, LAYERED});
    }
    for (const bool house : {true, false}) {
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
        PlayFixture play(botboards::Level(layers));
        play.OpenAndSettle();
        play.LayJewels(botboards::Diagram().Set(0, 0, '1').Set(2, 1, '1').Text());
        AdController& ads = play.Runner().GetWorld().Create("Ads").AddComponent<AdController>();
        ads.Use((house ? HouseAds() : NoAds())(ads.Object()));
        play.Runner().Step(2);
        BotPlayer bot(play.Runner(), true);
        for (int frame = 0; frame < FRAMES && bot.BoostersUsed() == 0; ++frame) {
            bot.Think();
            play.Runner().Step();
        }
        EXPECT_EQ(bot.BoostersUsed(), house ? 1 : 0) << house;
        // With no network each offer ends in one logged refusal, so the count shows that the bot
        // stops asking after VIDEO_OFFERS attempts.
        EXPECT_EQ(play.Log().Count(WatchAdBooster::NO_VIDEO_LOG), house ? 0 : BotPlayer::VIDEO_OFFERS) << house;
        EXPECT_FALSE(Timer::timer->watchAdUI->ActiveSelf()) << house;
        // In the pass without a network no booster is used, so this asks for at least one swap:
        // the bot must go on playing after the refusals.
        EXPECT_GE(bot.Moves() + bot.BoostersUsed(), 1) << house;
        eng::SettingsStore::SetCurrent(nullptr);
    }
}

TEST(BotPlayer, ClosesTheBossIntroductionWithItsButton)
{
    PlayOptions options = botboards::Level();
    options.level = "6";
    options.levelText = PlayFixture::WithBoss(options.levelText, 100, 270, 1);
    PlayFixture play(options);
    play.OpenAndSettle();
    // The pointer is captured by value in the condition below and is read on each frame, so the
    // screen must stay open until RunBot returns.
    const eng::SceneObject* introduction = EffectSpawner::effect->BossLevelInfo;
    ASSERT_TRUE(introduction->ActiveSelf());
    BotPlayer bot(play.Runner());
    EXPECT_TRUE(RunBot(play, bot, [introduction] { return !introduction->ActiveSelf(); }));
    EXPECT_EQ(bot.PopupsAnswered(), 1);
    EXPECT_FALSE(PlayState::BlockerUp());
}

// The casual player looks at the still board for its think time (fixed here)
// before its hand moves; the expert drags at once.
TEST(BotPlayer, TheCasualPlayerLooksForItsThinkTimeBeforeItDrags)
{
    constexpr double THINK_SECONDS = 2;
    CasualParams params;
    params.minThinkSeconds = THINK_SECONDS;
    params.maxThinkSeconds = THINK_SECONDS;
    for (const bool casualPlays : {false, true}) {
        PlayFixture play(botboards::Level());
        play.OpenAndSettle();
        play.LayJewels(botboards::Diagram().Set(0, 0, '1').Set(2, 1, '1').Text());
        CasualPlayer casual(1, params);
        BotPlayer bot(play.Runner(), false, casualPlays ? &casual : nullptr);
        int frames = 0;
        // The queue is read after the step, so the loop ends once a drag is under way with frames
        // still to play. The cap of 240 frames is twice the 120 that a think time of 2 s takes.
        for (; frames < 4 * PATIENCE && play.Runner().QueuedFrames() == 0; ++frames) {
            bot.Think();
            play.Runner().Step();
        }
        // The expert queues its drag in the first Think, so the count is 1. The casual player
        // needs about 2 / (1/60) = 120 frames more. The tolerance of one frame absorbs float
        // rounding in the division.
        const int expected = casualPlays ? static_cast<int>(THINK_SECONDS / play.Runner().FrameTime()) : 0;
        EXPECT_NEAR(frames, expected + 1, 1) << (casualPlays ? "casual" : "expert");
    }
}

} // namespace
