/*
 * Tests the boosters from offer to use: arming them, the popup that offers a video for them,
 * spending them on a jewel, and the gifts of level one. The tests call the controller, timer and
 * ad controller directly on a board with a known layout, and a scripted network stands in for real
 * advertising. A press on an available booster arms it, and a press on an unavailable one opens
 * the popup, whose reward makes the booster available or adds time. Settings has to be created
 * before Level, because the booster flags are read from and written to the current store.
 */
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Button.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "platform/ScriptedAdProvider.hpp"
#include "play/GameController.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/StarMove.hpp"
#include "rules/Timer.hpp"
#include "rules/WatchAdBooster.hpp"
#include "services/AdController.hpp"
#include "shell/Shown.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;
using Booster = GameController::BoosterType;

// The settings outlive the play screens of one test, as they outlive a player's games.
struct Settings {
    Settings() { eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory()); }
    ~Settings() { eng::SettingsStore::SetCurrent(nullptr); }
    // A flag that was never written reads as 0, the same as one not yet set.
    static int Flag(std::string_view key) { return eng::SettingsStore::Current().GetInt(key, 0); }
};

// A level on a scripted advertising network that fills every request unless told otherwise.
struct Level {
    // The member order matters, since members are initialised in the order they are declared:
    // opening `play` comes first, and only then do GameController::action, Timer::timer and the
    // world used for `ads` exist for the references below.
    PlayFixture play;
    GameController& controller;
    Timer& timer;
    AdController& ads;
    platform::ScriptedAdProvider& network;
    BoosterInstruction& hints;

    explicit Level(int number = 4, platform::ScriptedAdProvider::Answer answer = platform::ScriptedAdProvider::Answer::Fill)
        : play({.level = std::to_string(number), .levelText = PlayFixture::FullBoard()}), controller(Open(play)),
          timer(*Timer::timer), ads(play.Runner().GetWorld().Create("Ads").AddComponent<AdController>()),
          network(Connect(ads, answer)), hints(*controller.boosterInstruction)
    {
        // Lays a fixed board over the opened one, so that the tests know what stands on the
        // positions they touch.
        play.LayJewels(PlayFixture::QuietDiagram());
        // The controller starts and its first loads are answered.
        play.Runner().Step(2);
    }
    static GameController& Open(PlayFixture& fixture)
    {
        // The static controller pointer may be read only after the level has opened.
        fixture.OpenAndSettle();
        return *GameController::action;
    }
    static platform::ScriptedAdProvider& Connect(AdController& ads, platform::ScriptedAdProvider::Answer answer)
    {
        auto scripted = std::make_unique<platform::ScriptedAdProvider>();
        // Taken before the pointer is moved away; the move changes the owner but not the object's
        // address, so the reference holds as long as the ad controller keeps the provider.
        platform::ScriptedAdProvider& network = *scripted;
        // Set before the provider is handed over, so that even the first load requests get this
        // answer.
        network.answer = answer;
        ads.Use(std::move(scripted));
        return network;
    }
    // Clicks the button component itself, with no touch on the screen; Required guards against a
    // button without that component.
    void Press(const char* button) { Required(timer.watchAdUI->Find(button)->GetComponent<eng::Button>()).Click(); }
    const std::string& Note() const { return timer.watchAdBooster->NoVideoText->text; }

    bool PopupOpen() const { return IsShown(timer.watchAdUI); }
    bool HintShown() const { return IsShown(&hints.Object()); }
    static bool ArrowShown(const eng::SceneObject* button)
    {
        return IsShown(button->Child(BoosterInstruction::ARROW_CHILD));
    }
    // The cast drops a part of a frame: 0.05 seconds are 3 frames, 0.02 seconds only 1.
    void Seconds(double seconds) { play.Runner().Step(static_cast<int>(seconds * FRAMES_PER_SECOND)); }
    // A touch that goes down on a board position and lifts a frame later.
    void Touch(int x, int y)
    {
        play.Runner().Tap(play.ScreenPointOf(x, y));
        // Tap only queues its frames, so they are run here and the touch has been handled when
        // this returns.
        play.Runner().Step(static_cast<int>(play.Runner().QueuedFrames()));
    }
    // Makes the booster available first, because a press on an unavailable one would open the
    // video offer instead. Any value other than Raw arms the multicolor booster.
    void Arm(Booster booster)
    {
        if (booster == Booster::Raw) {
            controller.isRawAvailable = true;
            controller.EnableRawBooster();
        } else {
            controller.isMultiColorAvailable = true;
            controller.EnableMultiColor();
        }
    }
};

TEST(BoosterButtons, AnAvailableBoosterArmsWithItsHintAndWhileOneIsArmedNoButtonDoesAnything)
{
    Settings settings;
    Level level;
    level.Arm(Booster::Raw);
    EXPECT_EQ(level.controller.currentBooster, Booster::Raw);
    // Arming uses up the availability at once, before any jewel is touched.
    EXPECT_FALSE(level.controller.isRawAvailable);
    EXPECT_TRUE(level.HintShown());
    EXPECT_EQ(level.hints.hintText->text, BoosterInstruction::ROW_HINT);
    EXPECT_EQ(Settings::Flag(StoredKeys::RAW_BOOSTER), 1);
    EXPECT_EQ(Settings::Flag(StoredKeys::MULTI_BOOSTER), 0);

    // The multicolor and extra time boosters are unavailable here and would normally open the
    // offer; an armed booster must block that too.
    level.controller.EnableMultiColor();
    level.controller.EnableExtraTimeBooster();
    level.controller.EnableRawBooster();
    EXPECT_FALSE(level.PopupOpen());
    level.controller.isMultiColorAvailable = true;
    level.controller.EnableMultiColor();
    EXPECT_EQ(level.controller.currentBooster, Booster::Raw);
    // The ignored press must not cost the player the booster that was available.
    EXPECT_TRUE(level.controller.isMultiColorAvailable);
    EXPECT_EQ(Settings::Flag(StoredKeys::MULTI_BOOSTER), 0);
}

TEST(BoosterButtons, AnUnavailableBoosterOpensNoPopupWhilePausedOrAfterTheLevelEnded)
{
    enum class End { Paused, Won, Lost };
    using Press = void (GameController::*)();
    // Runs all nine pairs of ending and button, each on a level of its own, since a paused or
    // ended level can't serve the next pair.
    for (const End end : {End::Paused, End::Won, End::Lost}) {
        for (const Press press :
            {&GameController::EnableMultiColor, &GameController::EnableRawBooster, &GameController::EnableExtraTimeBooster}) {
            Settings settings;
            Level level;
            if (end == End::Paused) {
                level.timer.Pause();
            } else if (end == End::Won) {
                level.timer.Win();
            } else {
                level.timer.Lost();
            }
            (level.controller.*press)();
            EXPECT_FALSE(level.PopupOpen()) << static_cast<int>(end);
            EXPECT_FALSE(level.ads.isRewardAd);
            // The time scale is static and outlives the level, so it is put back to normal speed
            // for the next round.
            eng::Time::SetScale(1);
        }
    }
}

TEST(WatchAdPopup, EachBoosterFillsThePopupAsItsOfferReads)
{
    struct Offer {
        void (GameController::*press)();
        const char* log;
        const char* picture;
        const char* headline;
        const char* name;
        const char* description;
        // True for extra time only: that offer shows the clock text and hides the booster's name,
        // and the other two do the reverse.
        bool timeShown;
    };
    for (const Offer& offer : {
             Offer{&GameController::EnableRawBooster, WatchAdBooster::RAW_LOG, "booster_row",
                   WatchAdBooster::BOOSTER_HEADLINE, WatchAdBooster::RAW_NAME, WatchAdBooster::RAW_LINE, false},
             Offer{&GameController::EnableMultiColor, WatchAdBooster::MULTICOLOR_LOG, "booster_multicolor",
                   WatchAdBooster::BOOSTER_HEADLINE, WatchAdBooster::MULTICOLOR_NAME, WatchAdBooster::MULTICOLOR_LINE,
                   false},
             Offer{&GameController::EnableExtraTimeBooster, WatchAdBooster::EXTRA_TIME_LOG, "booster_time",
                   WatchAdBooster::TIME_HEADLINE, "", WatchAdBooster::TIME_DESCRIPTION, true},
         }) {
        Settings settings;
        Level level;
        (level.controller.*offer.press)();
        ASSERT_TRUE(level.PopupOpen()) << offer.log;
        EXPECT_TRUE(IsShown(level.timer.NoSelect));
        EXPECT_TRUE(level.ads.isRewardAd);
        // The log belongs to this round's own play screen, so one entry means that one press
        // opened one offer.
        EXPECT_EQ(level.play.Log().Count(offer.log), 1);
        const WatchAdBooster& popup = *level.timer.watchAdBooster;
        EXPECT_EQ(popup.boosterLogo->sprite, offer.picture);
        EXPECT_EQ(popup.MainText->text, offer.headline);
        EXPECT_EQ(popup.DescriptionText->text, offer.description);
        EXPECT_EQ(popup.TimeText->enabled, offer.timeShown);
        EXPECT_EQ(popup.NameText->text, offer.name);
        EXPECT_EQ(popup.NameText->enabled, !offer.timeShown);

        // Closing must undo everything that opening set: the popup, the blocker over the board,
        // the reward flag and the chosen booster type.
        level.timer.HideWatchVid();
        EXPECT_FALSE(level.PopupOpen());
        EXPECT_FALSE(IsShown(level.timer.NoSelect));
        EXPECT_FALSE(level.ads.isRewardAd);
        EXPECT_EQ(popup.whichBoosterType, WatchAdBooster::NONE);
    }
}

TEST(WatchAdPopup, TwoExtraTimeVideosAddTenSecondsAndTheClockHoldsUntilThePopupCloses)
{
    Settings settings;
    Level level;
    level.controller.EnableExtraTimeBooster();
    const int32_t before = level.timer.GameTime;
    // Pays the reward directly, without playing a video, so only the effect on the clock is under
    // test.
    level.ads.CheckReward(AdController::EXTRA_TIME_REWARD);
    level.Seconds(2);
    level.ads.CheckReward(AdController::EXTRA_TIME_REWARD);
    EXPECT_TRUE(level.PopupOpen());
    EXPECT_EQ(level.timer.GameTime, before + 2 * Timer::WATCH_AD_EXTRA_TIME);
    // Three more seconds with the popup still open must not count down.
    level.Seconds(3);
    EXPECT_EQ(level.timer.GameTime, before + 2 * Timer::WATCH_AD_EXTRA_TIME);
    // Two videos add 5 seconds each, so an offer opened at 60 has to show the clock text for 70.
    EXPECT_EQ(level.timer.watchAdTimeText->text, Timer::ClockText(before + 10));

    level.timer.HideWatchVid();
    level.Seconds(1);
    // With the popup closed the clock runs again: 60 becomes 70 with the rewards and 69 after one
    // second.
    EXPECT_EQ(level.timer.GameTime, before + 2 * Timer::WATCH_AD_EXTRA_TIME - 1);
}

TEST(WatchAdPopup, ABoosterVideoMakesTheBoosterAvailableShowsItsArrowAndClosesThePopup)
{
    // Each reward runs on a new level, and the checks below compare both boosters, so a reward
    // that also gave the other one would fail.
    for (const int32_t reward : {AdController::MULTICOLOR_REWARD, AdController::ROW_REWARD}) {
        Settings settings;
        Level level;
        const bool multicolor = reward == AdController::MULTICOLOR_REWARD;
        (level.controller.*(multicolor ? &GameController::EnableMultiColor : &GameController::EnableRawBooster))();
        level.ads.CheckReward(reward);
        EXPECT_FALSE(level.PopupOpen());
        EXPECT_FALSE(level.ads.isRewardAd);
        EXPECT_EQ(level.controller.isMultiColorAvailable, multicolor);
        EXPECT_EQ(level.controller.isRawAvailable, !multicolor);
        EXPECT_EQ(Level::ArrowShown(level.controller.MultiColorBoosterButton), multicolor);
        EXPECT_EQ(Level::ArrowShown(level.controller.RawDestroyBoosterButton), !multicolor);
    }
}

TEST(WatchAdPopup, TheWatchButtonPlaysAVideoWhosePayoutGivesTheBooster)
{
    Settings settings;
    Level level;
    level.controller.EnableMultiColor();
    level.Press("Watch");
    EXPECT_EQ(level.network.Count("show video"), 1);
    EXPECT_EQ(level.Note(), "");
    // The payout's name and amount don't say which booster was meant; the offer that was open when
    // "Watch" was pressed decides it.
    level.network.SendReward("coins", 1);
    level.play.Runner().Step();
    EXPECT_TRUE(level.controller.isMultiColorAvailable);
    EXPECT_FALSE(level.PopupOpen());
}

TEST(WatchAdPopup, WithoutAVideoThePopupSaysSoAndStillClosesAndTheClockGoesOn)
{
    Settings settings;
    // Every load request fails here, so no video is ready when "Watch" is pressed.
    Level level(4, platform::ScriptedAdProvider::Answer::Fail);
    int notices = 0;
    // Swaps the static notice callback for a counter. The lambda refers to the local `notices`, so
    // the old callback has to be back before this test returns; an ASSERT between here and that
    // line could leave a dangling reference behind.
    const auto kept = std::exchange(AdController::tellPlayer, [&](const std::string&, const std::string&) { ++notices; });
    level.controller.EnableExtraTimeBooster();
    const int32_t before = level.timer.GameTime;
    level.Press("Watch");
    EXPECT_EQ(level.Note(), WatchAdBooster::NO_VIDEO);
    EXPECT_EQ(level.network.Count("show video"), 0);
    EXPECT_EQ(level.play.Log().Count("Promo - not loaded video"), 1);
    // Said once, in the popup; the general notice is still there for others.
    EXPECT_EQ(notices, 0);
    // Asked for outside the popup's button, the missing video is reported through the general
    // notice.
    level.ads.showRewardVideo(AdController::EXTRA_TIME_REWARD);
    EXPECT_EQ(notices, 1);
    AdController::tellPlayer = kept;
    level.Seconds(2);
    EXPECT_TRUE(level.PopupOpen());
    // A failed video doesn't release the clock; it is the closing of the popup that does.
    EXPECT_EQ(level.timer.GameTime, before);

    level.Press("Close");
    EXPECT_FALSE(level.PopupOpen());
    level.Seconds(2);
    EXPECT_EQ(level.timer.GameTime, before - 2);
    level.controller.EnableRawBooster();
    // The next offer must not open with the old "no video" note.
    EXPECT_EQ(level.Note(), "");
}

TEST(WatchAdPopup, AnOfferLeftOpenWithTheScreenHoldsNoLaterClock)
{
    Settings settings;
    Level level;
    level.controller.EnableRawBooster();
    ASSERT_TRUE(level.ads.isRewardAd);
    // Destroys the timer while its offer is open. The ad controller sits on another object and
    // lives on, so its reward flag has to be cleared as the timer goes; the step lets the
    // destruction take effect.
    level.play.Runner().GetWorld().Destroy(&level.timer.Object());
    level.play.Runner().Step();
    EXPECT_FALSE(level.ads.isRewardAd);
}

TEST(WatchAdPopup, ClosedUnderTheStarsInstructionItLeavesTheBoardBlockedUntilThatCloses)
{
    Settings settings;
    Level level;
    level.controller.EnableRawBooster();
    // The star's flight ends while the offer is open.
    JewelSpawner::spawn->StarEffect->SetActive(true);
    StarMove& flyingStar = Required(JewelSpawner::spawn->StarEffect->GetComponent<StarMove>());
    // Ends the flight at once, which brings up the stars instruction and pauses the game under the
    // open offer.
    flyingStar.FinishAnim();
    level.play.Runner().Step();
    ASSERT_EQ(level.controller.GameState, Timer::PAUSE);
    level.timer.HideWatchVid();
    // The offer and the instruction share this one blocker. Closing the offer must leave it up
    // while the instruction still needs it.
    EXPECT_TRUE(IsShown(level.timer.NoSelect));
    StarMove::closeInstruction(flyingStar.Instruction, level.timer.NoSelect);
    EXPECT_FALSE(IsShown(level.timer.NoSelect));
}

TEST(WatchAdPopup, ThePopupStaysOverAPauseAndItsBlockerWithIt)
{
    Settings settings;
    Level level;
    level.controller.EnableRawBooster();
    level.timer.Pause();
    level.timer.Resume();
    EXPECT_TRUE(level.PopupOpen());
    // Resuming from the pause must not take the blocker away from an offer that is still open, or
    // the board behind it could be touched.
    EXPECT_TRUE(IsShown(level.timer.NoSelect));
}

TEST(SpendingBoosters, TheRowBoosterOnAColumnPowerJewelClearsTheRowAndFiresTheColumn)
{
    Settings settings;
    Level level;
    // Each entry replaces one cell as x, y and jewel, so a star stands at the end of column 3.
    level.play.LayJewels(PlayFixture::QuietDiagram({{3, 8, 'S'}}));
    level.play.JewelAt(3, 4)->jewel.JewelPower = GameController::COLLUMN_LIGHTING;
    level.Arm(Booster::Raw);
    level.Touch(3, 4);
    EXPECT_EQ(level.controller.currentBooster, Booster::None);
    EXPECT_FALSE(level.HintShown());
    EXPECT_FALSE(level.controller.Pointer);
    EXPECT_FALSE(level.controller.Selector->ActiveSelf());
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(level.play.JewelAt(x, 4), nullptr) << x;
    }
    // Only the row is gone so far. The rest of column 3 still stands, because the touched jewel's
    // power fires after JewelObj::DELAY.
    EXPECT_NE(level.play.JewelAt(3, 0), nullptr);

    // The touched jewel's power fires as it goes; the star stays.
    level.Seconds(JewelObj::DELAY + 0.05);
    // Stops at y 7, since the star at y 8 is checked on its own below.
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(level.play.JewelAt(3, y), nullptr) << y;
    }
    EXPECT_NE(level.play.JewelAt(3, 8), nullptr);
}

TEST(SpendingBoosters, ARefusedTargetKeepsTheBoosterArmedForTheNextTouch)
{
    struct Case {
        Booster booster;
        char jewel;
        int power;
        bool logged;
    };
    // Neither booster takes a multicolor jewel, and the row booster also refuses a jewel that
    // already has the row power. Stars are refused too, but without a log entry.
    for (const Case& c : {Case{Booster::MultiColor, 'M', 8, true}, Case{Booster::Raw, 'M', 8, true},
             Case{Booster::Raw, '0', GameController::ROW_LIGHTING, true}, Case{Booster::Raw, 'S', 0, false},
             Case{Booster::MultiColor, 'S', 0, false}}) {
        Settings settings;
        Level level;
        level.play.LayJewels(PlayFixture::QuietDiagram({{2, 2, c.jewel}}));
        JewelObj* target = level.play.JewelAt(2, 2);
        // Set on the jewel after laying it, which lets an ordinary '0' carry the row power.
        target->jewel.JewelPower = c.power;
        level.Arm(c.booster);
        level.Touch(2, 2);
        // Leaves time for a delayed effect to show, so the checks would also catch a target that
        // is cleared late.
        level.Seconds(1);
        EXPECT_EQ(level.controller.currentBooster, c.booster) << c.jewel;
        EXPECT_EQ(level.play.JewelAt(2, 2), target) << c.jewel;
        EXPECT_EQ(level.play.Log().Count(GameController::BOOSTER_REFUSED_LOG), c.logged ? 1 : 0) << c.jewel;
        // A neighbour in the target's row; it would be gone if the row booster had fired after
        // all.
        EXPECT_NE(level.play.JewelAt(0, 2), nullptr) << c.jewel;
    }
}

TEST(SpendingBoosters, TheMulticolorBoosterTurnsTheTouchedJewelIntoAMulticolorJewel)
{
    Settings settings;
    Level level;
    level.play.LayJewels(PlayFixture::QuietDiagram({{2, 2, 'M'}}));
    level.Arm(Booster::MultiColor);
    EXPECT_EQ(level.hints.hintText->text, BoosterInstruction::MULTICOLOR_HINT);
    EXPECT_EQ(Settings::Flag(StoredKeys::MULTI_BOOSTER), 1);
    level.Touch(2, 2);
    // The refused touch keeps the booster armed but does close the hint, so the next touch works
    // without it.
    EXPECT_EQ(level.controller.currentBooster, Booster::MultiColor);
    EXPECT_FALSE(level.HintShown());

    const JewelObj* plain = level.play.JewelAt(4, 5);
    level.Touch(4, 5);
    EXPECT_EQ(level.controller.currentBooster, Booster::None);
    EXPECT_EQ(level.play.JewelAt(4, 5), nullptr);
    // The touched jewel goes first and the new one follows some frames later, so this waits up to
    // 60 frames for it.
    level.play.Runner().StepUntil([&] { return level.play.JewelAt(4, 5) != nullptr; }, FRAMES_PER_SECOND);
    const JewelObj* made = level.play.JewelAt(4, 5);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, plain);
    EXPECT_EQ(made->jewel.JewelType, 8);
    EXPECT_EQ(made->jewel.JewelPower, GameController::MAGIC);
    // The new jewel ignores touches until POWER_JEWEL_TOUCH_DELAY has passed; the 0.02 seconds
    // added below carry the wait just beyond that.
    EXPECT_FALSE(Required(made->Object().GetComponent<eng::Collider2D>()).enabled);
    level.Seconds(GameController::POWER_JEWEL_TOUCH_DELAY + 0.02);
    EXPECT_TRUE(Required(made->Object().GetComponent<eng::Collider2D>()).enabled);
}

TEST(LevelOneGifts, BothBoostersComeWithArrowsUntilEachWasArmedOnce)
{
    Settings settings;
    {
        // This level ends with the inner block while the settings stay, as when a player leaves a
        // level and comes back.
        Level level(1);
        // The gifts come when the first popup closes, not when the level opens.
        EXPECT_FALSE(level.controller.isMultiColorAvailable);
        level.controller.HideFirstLevelPopup();
        EXPECT_TRUE(level.controller.isMultiColorAvailable);
        EXPECT_TRUE(level.controller.isRawAvailable);
        EXPECT_TRUE(Level::ArrowShown(level.controller.MultiColorBoosterButton));
        EXPECT_TRUE(Level::ArrowShown(level.controller.RawDestroyBoosterButton));

        level.controller.EnableMultiColor();
        EXPECT_FALSE(Level::ArrowShown(level.controller.MultiColorBoosterButton));
        // Spends the multicolor booster. While it was still armed, the press on the row booster's
        // button below would do nothing.
        level.Touch(3, 3);
        level.controller.EnableRawBooster();
        EXPECT_FALSE(Level::ArrowShown(level.controller.RawDestroyBoosterButton));
    }
    EXPECT_EQ(Settings::Flag(StoredKeys::MULTI_BOOSTER), 1);
    EXPECT_EQ(Settings::Flag(StoredKeys::RAW_BOOSTER), 1);
    // Both flags are set by now, so neither a replay of level 1 nor level 2 gives a booster or
    // shows an arrow.
    for (const int number : {1, 2}) {
        Level level(number);
        level.controller.HideFirstLevelPopup();
        EXPECT_FALSE(level.controller.isMultiColorAvailable) << number;
        EXPECT_FALSE(level.controller.isRawAvailable) << number;
        EXPECT_FALSE(Level::ArrowShown(level.controller.MultiColorBoosterButton)) << number;
        EXPECT_FALSE(Level::ArrowShown(level.controller.RawDestroyBoosterButton)) << number;
    }
}

} // namespace
