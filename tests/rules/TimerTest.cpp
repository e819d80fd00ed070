/*
 * Steps a level of the play screen frame by frame and checks its countdown, pausing, winning,
 * losing, classic score counting, ways out of the screen and watch-ad rewards. A test builds a
 * Level, which installs a settings store, opens the screen through PlayFixture and binds the Timer
 * and GameController it finds there; the test then calls those directly and reads their fields
 * back. Much of the state is static (Timer::timer, GameController::action, PLayerInfo,
 * EffectSpawner::effect), so once the screen has been reopened it must be read through the statics
 * again, not through the references Level took.
 */
#include "board/JewelObj.hpp"
#include "engine/Animation.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "map/CameraMovement.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "rules/TimerUpdate.hpp"
#include "services/AdController.hpp"
#include "shell/ButtonActionController.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

// One step of the runner is one frame: the clock tests below expect 59 steps to leave the time
// alone and the 60th to change it.
constexpr int FRAMES_PER_SECOND = 60;

// Null counts as not shown, so EXPECT_FALSE(Shown(x)) holds for an absent object as well as for a
// hidden one; EXPECT_TRUE also proves that the object exists.
bool Shown(const eng::SceneObject* object)
{
    return object && object->ActiveSelf();
}

std::string LevelText(int level)
{
    // Levels 3, 6 and 720 of the tests below divide by three and get the board with a boss; 1, 2
    // and 4 get the plain one.
    const std::string board = PlayFixture::FullBoard();
    return level % 3 == 0 ? PlayFixture::WithBoss(board, 60, 270, 2) : board;
}

// The order of the fields matters, because members are initialised in that order: play first, then
// timer, whose initialiser Open() brings up the screen, then controller, which can be bound only
// once that screen has set GameController::action.
struct Level {
    PlayFixture play;
    Timer& timer;
    GameController& controller;

    // Level 4 suits most tests as the default: it has no boss, and its clock runs without a popup
    // having to be closed first.
    explicit Level(int number = 4, uint8_t mode = PLayerInfo::MAP_MODE)
        : play({.level = std::to_string(number), .levelText = LevelText(number), .mode = mode}),
          timer(Open(play)), controller(*GameController::action)
    {
    }
    // Called from the initialiser list, so the screen is open and settled before the constructor's
    // body runs. The Timer it returns belongs to that first screen.
    static Timer& Open(PlayFixture& fixture)
    {
        // The store has to be current before the screen opens, so that the level starts from empty
        // settings of its own and not from what an earlier test wrote.
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
        fixture.OpenAndSettle();
        return *Timer::timer;
    }
    // This body runs before the members are destroyed, so the store is withdrawn first and the
    // fixture is torn down after it.
    ~Level() { eng::SettingsStore::SetCurrent(nullptr); }

    // The whole label, with its "Time : " prefix; Timer::ClockText gives the bare figures.
    std::string Clock() const { return timer.timerText->text; }
    bool ClockShown() const { return timer.timerText->enabled; }
    void Seconds(int seconds) { play.Runner().Step(seconds * FRAMES_PER_SECOND); }
    // Navigation lives for the whole run; a test that leaves the screen makes one.
    ButtonActionController& Navigation()
    {
        // The fixture brings no navigation of its own: without this object Timer::Home() only logs
        // "No navigation object", as a test below checks.
        return play.Runner().GetWorld().Create("Navigation").AddComponent<ButtonActionController>();
    }
};

TEST(Clock, ShowsEverySecondFromTheFirstStepAndEndsTheLevelOnTheStepBelowZero)
{
    Level level;
    const uint64_t opened = PlayFixture::Frame();
    // One of the level's 270 seconds is already gone when the screen has settled: 269 = 4 * 60 +
    // 29, and the bar stands at 269 / 270.
    EXPECT_EQ(level.Clock(), "Time : 4:29");
    EXPECT_FLOAT_EQ(level.timer.Timebar->fillAmount, 269.0f / 270.0f);
    EXPECT_TRUE(level.timer.update->Enabled());

    level.play.Runner().Step(FRAMES_PER_SECOND - 1);
    EXPECT_EQ(level.Clock(), "Time : 4:29");
    level.play.Runner().Step();
    EXPECT_EQ(level.Clock(), "Time : 4:28");

    // The limit of 300 seconds only stops a stuck clock from running on. The exact length is
    // checked next: 269 seconds from the settled frame to zero are 269 * 60 = 16140 frames.
    level.play.Runner().StepUntil([&] { return level.timer.GameTime == 0; }, 300 * FRAMES_PER_SECOND);
    EXPECT_EQ(PlayFixture::Frame() - opened, 269u * FRAMES_PER_SECOND);
    EXPECT_EQ(level.Clock(), "Time : 0:00");
    EXPECT_FLOAT_EQ(level.timer.Timebar->fillAmount, 0);
    // Zero stays on the clock for a full second. After 59 more frames the level is still being
    // played, and the 60th, the tick that would go below zero, loses it.
    level.play.Runner().Step(FRAMES_PER_SECOND - 1);
    EXPECT_EQ(level.controller.GameState, Timer::PLAYING);
    EXPECT_TRUE(level.ClockShown());

    level.play.Runner().Step();
    EXPECT_EQ(level.controller.GameState, Timer::LOST);
    // The losing tick leaves the time at 0, not at -1.
    EXPECT_EQ(level.timer.GameTime, 0);
    EXPECT_FALSE(level.ClockShown());
    EXPECT_TRUE(Shown(level.timer.NoSelect));
    EXPECT_EQ(level.play.Log().Count(Timer::LOSE_LOG), 1);
    // The stars come up in the same step as the loss and the panel itself one step later; the win
    // panel keeps the same order.
    EXPECT_TRUE(Shown(level.timer.StarsUILose));
    EXPECT_FALSE(Shown(level.timer.LoseUI));
    level.play.Runner().Step();
    EXPECT_TRUE(Shown(level.timer.LoseUI));
}

TEST(Clock, ReadsMinutesWithoutLeadingZerosAndSecondsInTwoDigits)
{
    // 605 is 10 * 60 + 5, so the seconds are padded to "05"; 59 has no full minute and still shows
    // a single 0 before the colon.
    for (const auto& [seconds, text] : {std::pair{605, "10:05"}, {59, "0:59"}, {5, "0:05"}, {270, "4:30"}, {0, "0:00"}}) {
        EXPECT_EQ(Timer::ClockText(seconds), text);
    }
    Level level;
    // Writing the field leaves the label alone until the next tick, which takes one second off:
    // 606 becomes 605 and reads 10:05.
    level.timer.GameTime = 606;
    level.Seconds(1);
    EXPECT_EQ(level.Clock(), "Time : 10:05");
}

TEST(Clock, HoldsWhilePausedWhileAPopupShowsAndWhileAWatchAdOfferIsOpen)
{
    enum class Hold { Paused, Popup, WatchAd };
    for (const Hold hold : {Hold::Paused, Hold::Popup, Hold::WatchAd}) {
        // Level 1 opens under the first-level popup and level 4 does not, so each round has a
        // single reason for the clock to stand still.
        Level level(hold == Hold::Popup ? 1 : 4);
        AdController& ads = level.play.Runner().GetWorld().Create("Ads").AddComponent<AdController>();
        if (hold == Hold::Paused) {
            level.timer.Pause();
        } else if (hold == Hold::WatchAd) {
            ads.isRewardAd = true;
        }
        // Read after the hold has begun, so the seconds spent while opening don't count. The
        // number in a failure message is the case: 0 paused, 1 popup, 2 watch-ad.
        const int32_t held = level.timer.GameTime;
        level.play.Runner().Step(5 * FRAMES_PER_SECOND);
        EXPECT_EQ(level.timer.GameTime, held) << static_cast<int>(hold);

        if (hold == Hold::Paused) {
            level.timer.Resume();
        } else if (hold == Hold::Popup) {
            level.controller.HideFirstLevelPopup();
        } else {
            ads.isRewardAd = false;
        }
        // No time is made up after the hold: three seconds of play take exactly three off the held
        // value.
        level.Seconds(3);
        EXPECT_EQ(level.timer.GameTime, held - 3) << static_cast<int>(hold);
    }
}

TEST(Clock, AWinAtZeroKeepsTheLevelWon)
{
    Level level;
    // One second brings the clock to zero, and Win() comes before the next tick, which would
    // otherwise lose the level.
    level.timer.GameTime = 1;
    level.Seconds(1);
    EXPECT_EQ(level.Clock(), "Time : 0:00");
    level.timer.Win();
    // Five seconds run well past that tick, so a clock still counting after the win would show up
    // as a loss here.
    level.Seconds(5);
    EXPECT_EQ(level.controller.GameState, Timer::WIN);
    EXPECT_EQ(level.Clock(), "Time : 0:00");
    EXPECT_EQ(level.play.Log().Count(Timer::LOSE_LOG), 0);
}

TEST(PlayFlow, PauseAndResumeFreezeTimeAndShowThePanel)
{
    Level level;
    level.timer.Pause();
    EXPECT_EQ(level.controller.GameState, Timer::PAUSE);
    // The time scale is static and outlives this level's objects, so Resume() has to put it back
    // to 1.
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 0);
    EXPECT_TRUE(Shown(level.timer.PauseUI));
    EXPECT_TRUE(Shown(level.timer.NoSelect));
    // A second Pause() changes nothing; it does not work as a switch back to playing.
    level.timer.Pause();
    EXPECT_EQ(level.controller.GameState, Timer::PAUSE);

    level.timer.Resume();
    EXPECT_EQ(level.controller.GameState, Timer::PLAYING);
    EXPECT_FLOAT_EQ(eng::Time::Scale(), 1);
    EXPECT_FALSE(Shown(level.timer.PauseUI));
    EXPECT_FALSE(Shown(level.timer.NoSelect));

    // Pause() and Resume() must both leave a finished level alone: otherwise Resume() would turn
    // the win back into PLAYING.
    level.timer.Win();
    level.timer.Pause();
    level.timer.Resume();
    EXPECT_EQ(level.controller.GameState, Timer::WIN);
    EXPECT_FALSE(Shown(level.timer.PauseUI));
}

TEST(PlayFlow, ResumingUnderTheFirstLevelPopupKeepsTheBoardBlocked)
{
    Level level(1);
    level.timer.Pause();
    level.timer.Resume();
    // NoSelect blocks the board for the pause panel and for the popup alike, so Resume() may lift
    // it only when the popup has gone too.
    EXPECT_TRUE(Shown(level.timer.NoSelect));
    level.controller.HideFirstLevelPopup();
    EXPECT_FALSE(Shown(level.timer.NoSelect));
}

TEST(PlayFlow, TheWinShowsItsPanelThreeSecondsLaterWithEveryJewelButTheStarGone)
{
    Level level;
    level.play.LayJewels(PlayFixture::QuietDiagram({{3, 5, 'S'}}));
    // Both pointers are taken before the win and read after the clearing. That works because a
    // cleared jewel is shrunk to almost nothing, not destroyed, which is also why its scale is
    // measured.
    const JewelObj* star = level.play.JewelAt(3, 5);
    const JewelObj* other = level.play.JewelAt(0, 0);
    const uint64_t won = PlayFixture::Frame();
    level.timer.Win();
    EXPECT_TRUE(level.controller.isWin);
    EXPECT_EQ(level.controller.GameState, Timer::WIN);
    EXPECT_TRUE(Shown(level.timer.NoSelect));
    EXPECT_EQ(level.play.Log().Count(Timer::WIN_LOG), 1);
    // The board clears in the screen's finale, from the top row down, before the panel.
    const auto shown = [](const JewelObj* jewel) { return jewel->render->Object().LocalScale().x; };

    // The limit of 400 frames leaves room beyond the expected 3 * 60 = 180, so a late panel fails
    // on the count below and not on the wait.
    level.play.Runner().StepUntil([&] { return Shown(level.timer.StarsUIWin); }, 400);
    EXPECT_EQ(PlayFixture::Frame() - won, 3u * FRAMES_PER_SECOND);
    EXPECT_LT(shown(other), 0.01f);
    EXPECT_FLOAT_EQ(shown(star), 1);
    EXPECT_FALSE(Shown(level.timer.WinUI));
    level.play.Runner().Step();
    EXPECT_TRUE(Shown(level.timer.WinUI));
}

TEST(PlayFlow, ALossDisablesEveryJewelTheStarToo)
{
    Level level;
    level.play.LayJewels(PlayFixture::QuietDiagram({{3, 5, 'S'}}));
    level.timer.Lost();
    // The win spares the star and the loss does not, so the star is the jewel to look at here.
    EXPECT_TRUE(Required(level.play.JewelAt(3, 5)->render->Object().GetComponent<eng::Animation>()).IsPlaying(
        JewelObj::CLIP_DISABLE));
    EXPECT_EQ(EffectSpawner::effect->Score->text, "Score : 0");
}

TEST(PlayFlow, TheTimeUpOnlyEndsALevelBeingPlayed)
{
    Level level;
    level.timer.Pause();
    // The call is ignored while paused. After Resume() the same call loses the level and sets the
    // remaining time to zero.
    level.timer.TimeUp();
    EXPECT_EQ(level.controller.GameState, Timer::PAUSE);
    level.timer.Resume();
    level.timer.TimeUp();
    EXPECT_EQ(level.controller.GameState, Timer::LOST);
    EXPECT_EQ(level.timer.GameTime, 0);
}

TEST(ClassicCounting, CountsTenAFrameAndStopsAtTheLevelsTarget)
{
    Level level(3, PLayerInfo::CLASSIC_MODE);
    // Classic mode has no countdown, so the clock's update stays switched off.
    EXPECT_FALSE(level.timer.update->Enabled());
    PLayerInfo& info = *PLayerInfo::Info;
    info.Score = 14990;
    // The points go onto ScoreStack and the first ten are counted at once: 40 go in, the score
    // rises from 14990 to 15000 and 30 stay on the stack. 15000 is this level's target, so
    // counting stops there with points left over.
    level.timer.ScoreBarProcess(40);
    EXPECT_EQ(info.Score, 15000);
    EXPECT_EQ(level.timer.ScoreStack, 30);
    EXPECT_FALSE(level.timer.startplus);

    info.Score = 0;
    // Drops the 30 points left from the first half, which would otherwise be counted along with
    // the new ones.
    level.timer.ScoreStack = 0;
    level.timer.ScoreBarProcess(30);
    EXPECT_EQ(info.Score, 10);
    // Counting is already under way, so this call only adds to the stack: 30 - 10 + 20 = 40, and
    // the score is still 10.
    level.timer.ScoreBarProcess(20);
    EXPECT_EQ(level.timer.ScoreStack, 40);
    // Four steps count the 40 points, ten each, from 10 up to 50; the fifth finds the stack empty
    // and changes nothing.
    for (const int32_t expected : {20, 30, 40, 50, 50}) {
        level.play.Runner().Step();
        EXPECT_EQ(info.Score, expected);
    }
    EXPECT_FALSE(level.timer.startplus);
    EXPECT_EQ(EffectSpawner::effect->Score->text, "Score : 50");
}

TEST(ClassicCounting, HoldsWhileTheGameIsNotPlaying)
{
    Level level(2, PLayerInfo::CLASSIC_MODE);
    level.controller.HideFirstLevelPopup();
    level.timer.Pause();
    // While paused the points are kept on the stack in full, but not even the first ten are
    // counted and counting doesn't start.
    level.timer.ScoreBarProcess(100);
    EXPECT_EQ(PLayerInfo::Info->Score, 0);
    EXPECT_EQ(level.timer.ScoreStack, 100);
    EXPECT_FALSE(level.timer.startplus);
}

TEST(ClassicCounting, APassedLevelReopensTheScreenOnTheNextOneASecondLater)
{
    Level level(1, PLayerInfo::CLASSIC_MODE);
    level.controller.HideFirstLevelPopup();
    level.Navigation();
    // Puts the score right at level 1's target, so the next ScoreInc() passes the level; the score
    // itself stays at the target.
    PLayerInfo::Info->Score = Timer::ClassicBaseScore;
    const uint64_t passed = PlayFixture::Frame();
    EffectSpawner::effect->ScoreInc({0, 0, 0});
    EXPECT_EQ(level.controller.GameState, Timer::WIN);
    EXPECT_EQ(PLayerInfo::Info->Score, Timer::ClassicBaseScore);
    // The next level is chosen 60 frames after the pass, and the screen for it needs one more
    // step. From there on GameController::action has to be read, because level.controller belonged
    // to the screen that closed.
    level.play.Runner().StepUntil([] { return PLayerInfo::MapPlayer->Level == 2; }, 200);
    EXPECT_EQ(PlayFixture::Frame() - passed, 1u * FRAMES_PER_SECOND);
    EXPECT_EQ(PLayerInfo::MODE, PLayerInfo::CLASSIC_MODE);
    level.play.Runner().Step();
    EXPECT_EQ(GameController::action->GameState, Timer::PLAYING);
    EXPECT_EQ(PLayerInfo::Info->Score, 0);
}

TEST(LeavingTheScreen, RestartReopensTheSameRecordAndHomeAndNextGoToTheMap)
{
    Level level;
    level.Navigation();
    const auto record = PLayerInfo::MapPlayer;
    PLayerInfo::Info->Score = 500;
    level.timer.Restart();
    EXPECT_EQ(PLayerInfo::Info->Score, 0);
    // Restart() clears the score at once, while the new screen comes up over the next steps. Only
    // the address of the old controller is compared, never its contents.
    level.play.Runner().Step(2);
    EXPECT_NE(&level.controller, GameController::action);
    EXPECT_EQ(PLayerInfo::MapPlayer, record);

    // Timer::timer is the reopened screen's, unlike level.timer. Next() after level 4 leaves a
    // move of index 4 for the map, and Home() cancels it.
    Timer::timer->Next();
    EXPECT_EQ(CameraMovement::StarPointMoveIndex, 4);
    Timer::timer->Home();
    EXPECT_EQ(CameraMovement::StarPointMoveIndex, CameraMovement::NO_MOVE);
}

TEST(LeavingTheScreen, AfterTheLastLevelTheMapMarkerStays)
{
    // There is no level after 720, so Next() must not leave a move for the map.
    Level level(720);
    level.Navigation();
    level.timer.Next();
    EXPECT_EQ(CameraMovement::StarPointMoveIndex, CameraMovement::NO_MOVE);
}

TEST(LeavingTheScreen, RestartingABossLevelKeepsItsBossAndClassicRestartsAtLevelOne)
{
    {
        // The inner scope closes this level and withdraws its store before the classic one below
        // installs its own.
        Level level(6);
        level.Navigation();
        level.timer.Restart();
        // The default of -1 tells a key that was never written from a stored boss number.
        EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::BOSS_NUMBER, -1), 2);
    }
    Level classic(3, PLayerInfo::CLASSIC_MODE);
    classic.Navigation();
    classic.timer.Restart();
    EXPECT_EQ(PLayerInfo::MapPlayer->Level, 1);
    EXPECT_EQ(PLayerInfo::MODE, PLayerInfo::CLASSIC_MODE);
}

TEST(LeavingTheScreen, ThePausePanelsMusicButtonSwitchesTheStoredFlag)
{
    Level level;
    level.Navigation();
    level.timer.Pause();
    eng::Button& music = Required(level.timer.PauseUI->Find("Music")->GetComponent<eng::Button>());
    music.Click();
    // Read from the store and not from the button: the first click writes 1, the second 0.
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::MUSIC), 1);
    music.Click();
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::MUSIC), 0);
}

TEST(LeavingTheScreen, WithoutNavigationThePanelStaysWithOneLogLine)
{
    Level level;
    level.timer.Home();
    EXPECT_EQ(level.play.Log().Count("No navigation object"), 1);
}

TEST(WatchAdRewards, ArriveWhileTheClockIsEnabledAndStopWhenTheScreenGoes)
{
    {
        Level level;
        const int32_t before = level.timer.GameTime;
        // The event is static and not tied to a level, so the timer has to subscribe and
        // unsubscribe by itself. The log line below fixes the reward at five seconds.
        AdController::onVideoCompleted.Raise(AdController::EXTRA_TIME_REWARD);
        EXPECT_EQ(level.timer.GameTime, before + Timer::WATCH_AD_EXTRA_TIME);
        EXPECT_EQ(level.play.Log().Count("Gametime after watch ad " + std::to_string(before + 5)), 1);
        AdController::onVideoCompleted.Raise(AdController::ROW_REWARD);
        AdController::onVideoCompleted.Raise(AdController::MULTICOLOR_REWARD);
        EXPECT_TRUE(level.controller.isRawAvailable);
        EXPECT_TRUE(level.controller.isMultiColorAvailable);
        // A disabled timer no longer listens, so the same reward adds nothing.
        level.timer.SetEnabled(false);
        AdController::onVideoCompleted.Raise(AdController::EXTRA_TIME_REWARD);
        EXPECT_EQ(level.timer.GameTime, before + Timer::WATCH_AD_EXTRA_TIME);
    }
    // The level is gone by now. A subscription left behind would call into a destroyed timer here.
    AdController::onVideoCompleted.Raise(AdController::EXTRA_TIME_REWARD);
}

} // namespace
