/*
 * Plays boss levels on a running play screen and checks what the opening shows, how matches become
 * damage, how the fight ends, the boss's attack and a restart. A BossFight opens the level and
 * keeps hold of the controller and the effect spawner; a test then lays jewels or calls the
 * controller, steps the game by frames or seconds, and reads the result from the health bar, the
 * log and the scene objects. The introduction holds the clock and the boss's attack, so tests of
 * the fight close it first. Landing times are checked from both sides: nothing just before the
 * moment, the full effect just after it.
 */
#include "board/CellObj.hpp"
#include "board/JewelObj.hpp"
#include "board/Supporter.hpp"
#include "engine/Animation.hpp"
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/BossIdentity.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/NormalPlayerProperties.hpp"
#include "rules/Timer.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/SoundController.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;
// A match's jewels score at the end of the frame 0.2 s after the swap.
constexpr int SCORE_FRAMES = 12;
// Counted from the frame on which the sparks are present: after 59 of these frames the bar still
// stands at 0, and the 60th brings the damage.
constexpr int HIT_FRAMES = 60;
// Both the bar's maximum and the first health text, so a damage of BOSS_POWER - 1 leaves the boss
// one hit from defeat.
constexpr int BOSS_POWER = 30;
constexpr int BOSS_NUMBER = 2;

// A null pointer counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when x was never set.
// Only the object's own flag is read, which is why the glass tests check the parent as well.
bool Shown(const eng::SceneObject* object)
{
    return object && object->ActiveSelf();
}

// A boss level of power 30 on a full board (or the given level text), opened
// with a fresh settings store.
struct BossFight {
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the two references below are taken from the screen that this fixture opens.
    PlayFixture play;
    // Bound once, at the first opening. After a reload of the screen a test has to go through the
    // static pointers again, as the restart test does with EffectSpawner::effect.
    GameController& controller;
    EffectSpawner& effects;

    // The 270 is the level's time in seconds, which the clock test reads back as GameTime while
    // the introduction is open.
    explicit BossFight(const std::string& levelText = PlayFixture::FullBoard(), int number = BOSS_NUMBER)
        : play({.level = "3", .levelText = PlayFixture::WithBoss(levelText, BOSS_POWER, 270, number)}),
          controller(Open(play)), effects(*EffectSpawner::effect)
    {
    }
    // Static because it runs inside the initialiser list, before the BossFight is complete. It
    // opens the screen before it reads GameController::action, and the initialiser of `effects`
    // after it relies on that opening too.
    static GameController& Open(PlayFixture& fixture)
    {
        fixture.OpenAndSettle();
        return *GameController::action;
    }
    // A destructor's body runs before its members are destroyed, so the current store is taken
    // away while the play screen still exists.
    ~BossFight() { eng::SettingsStore::SetCurrent(nullptr); }

    // The bar fills from 0 towards BOSS_POWER as the boss is hurt, while the text counts down:
    // three hits give a damage of 3 and a text of "27".
    float Damage() const { return controller.healthSlider->Value(); }
    std::string HealthText() const { return controller.healthBarText->text; }
    // Clicks the button component itself, with no touch sent through the screen. Until this is
    // done the clock stands still and the hints bring no attack.
    void CloseIntroduction()
    {
        Required(effects.BossLevelInfo->Find("Close")->GetComponent<eng::Button>()).Click();
    }
    // A line of three of kind 6 made by moving (3, 8) onto (2, 8).
    void MatchThree()
    {
        // The 6s at columns 0, 1 and 3 of the top row leave a gap at column 2, so nothing lines up
        // until the swap brings the third one in.
        play.LayJewels(PlayFixture::QuietDiagram({{0, 8, '6'}, {1, 8, '6'}, {3, 8, '6'}}));
        // Hands the two jewels straight to the rule check, moved jewel first, without a drag.
        controller.RuleChecker(play.JewelAt(3, 8)->Object(), play.JewelAt(2, 8)->Object());
    }
    void Seconds(double seconds) { play.Runner().StepSeconds(seconds); }
};

TEST(BossSetUp, AFreshBossLevelShowsItsBossBarAndIntroductionAndHoldsTheClockUntilItCloses)
{
    BossFight fight;
    EffectSpawner& effects = fight.effects;
    // Shows that the level took the path of a fresh start and not that of a resumed fight, which
    // writes RESUME_LOG.
    EXPECT_EQ(fight.play.Log().Count(EffectSpawner::NOT_RESUME_LOG), 1);
    EXPECT_TRUE(effects.isInfoShowing);
    EXPECT_TRUE(Shown(effects.BossLevelInfo));
    EXPECT_TRUE(Shown(Timer::timer->NoSelect));
    // Boss number 2 is the second boss, named in the introduction.
    ASSERT_EQ(effects.currentBossIdentity, effects.Bosses[1]);
    EXPECT_EQ(effects.BossInfoName->text, effects.currentBossIdentity->bossName);
    EXPECT_TRUE(Shown(&effects.currentBossIdentity->Object()));
    EXPECT_TRUE(Shown(effects.currentBossIdentity->TopBackground));
    EXPECT_FALSE(Shown(&effects.Bosses[0]->Object()));
    EXPECT_TRUE(Shown(effects.sliderObject));
    EXPECT_FALSE(Shown(effects.NormalPlayersParent));
    EXPECT_FALSE(Shown(effects.staticNormal1));
    EXPECT_EQ(fight.Damage(), 0);
    EXPECT_EQ(fight.controller.healthSlider->maxValue, BOSS_POWER);
    EXPECT_EQ(fight.HealthText(), "30");

    // Three seconds behind the open introduction take nothing off the 270. Once it is closed, two
    // seconds bring the clock to 268.
    fight.Seconds(3);
    EXPECT_EQ(Timer::timer->GameTime, 270);
    fight.CloseIntroduction();
    EXPECT_FALSE(effects.isInfoShowing);
    EXPECT_FALSE(Shown(effects.BossLevelInfo));
    EXPECT_FALSE(Shown(Timer::timer->NoSelect));
    fight.Seconds(2);
    EXPECT_EQ(Timer::timer->GameTime, 268);
}

TEST(BossSetUp, BossNumbersTakeTheFourBossesInTurn)
{
    // Numbers count from one and indexes from zero, so 4 gives 3 and 5 wraps round to 0. The last
    // two pairs check wrapping below one: 0 gives 3 and -1 gives 2, where a bare C++ remainder of
    // number - 1 would be negative.
    for (const auto& [number, index] : {std::pair{1, 0}, {4, 3}, {5, 0}, {8, 3}, {0, 3}, {-1, 2}}) {
        EXPECT_EQ(EffectSpawner::BossIndex(number), index) << number;
    }
}

TEST(BossSetUp, ANormalLevelShowsTheFriendlyCharacterFacingLeftAndNoHealthBar)
{
    PlayFixture play({.level = "4", .levelText = PlayFixture::FullBoard()});
    play.OpenAndSettle();
    const EffectSpawner& effects = *EffectSpawner::effect;
    EXPECT_FALSE(GameController::action->isBossLevel);
    EXPECT_FALSE(Shown(effects.sliderObject));
    EXPECT_TRUE(Shown(effects.NormalPlayersParent));
    EXPECT_TRUE(Shown(effects.staticNormal1));
    EXPECT_TRUE(Shown(&effects.p1Properties->Object()));
    // A negative x scale is the mirror image. The original scale stays at 1, so the character can
    // be turned back from it later.
    EXPECT_LT(effects.p1Properties->Object().LocalScale().x, 0);
    EXPECT_EQ(effects.p1Properties->originalScale.x, 1);
    EXPECT_FALSE(effects.isInfoShowing);
    EXPECT_EQ(play.Log().Count(EffectSpawner::NOT_RESUME_LOG), 0);
}

TEST(BossSetUp, ABossWithoutAnAnimatedBackgroundShowsItsStillPictureAndHidesItAgain)
{
    PlayFixture play({.level = "4", .levelText = PlayFixture::FullBoard()});
    play.OpenAndSettle();
    eng::World& world = play.Runner().GetWorld();
    eng::SceneObject& still = world.Create("StillBackground");
    auto& picture = still.AddComponent<eng::Image>();
    // Both backgrounds and the boss start inactive, so whatever is active after ShowPlayer was
    // switched on by that call.
    still.SetActive(false);
    eng::SceneObject& animated = world.Create("AnimatedBackground");
    animated.SetActive(false);
    eng::SceneObject& object = world.Create("Boss");
    auto& boss = object.AddComponent<BossIdentity>();
    // Selects the still picture: the sprite name goes onto the image of staticBackgroundObject,
    // and TopBackground has to stay inactive even though it is set.
    boss.AnimatedBG = false;
    boss.staticBackgroundObject = &still;
    boss.TopBackground = &animated;
    boss.backgrondSprite = "background_2";
    object.SetActive(false);
    boss.ShowPlayer();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(still.ActiveSelf());
    EXPECT_EQ(picture.sprite, "background_2");
    EXPECT_FALSE(animated.ActiveSelf());
    boss.HidePlayer();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(still.ActiveSelf());
}

TEST(NormalPlayer, FacingLeftMirrorsARightFacingCharacterOnlyAndResetPutsItBack)
{
    using Face = NormalPlayerProperties::FaceDirection;
    struct Case {
        Face direction;
        int dir;
        float scaleX;
    };
    PlayFixture play({.level = "4", .levelText = PlayFixture::FullBoard()});
    play.OpenAndSettle();
    // The sign of dir is the side to face, -1 for left and 1 for right. A character drawn facing
    // that side keeps a scale of 1, and one drawn facing the other side gets -1, so Right with -1
    // and Left with 1 are both mirrored. Forward with -1 stays at 1.
    for (const Case& c : {Case{Face::Right, -1, -1}, Case{Face::Left, -1, 1}, Case{Face::Left, 1, -1},
             Case{Face::Right, 1, 1}, Case{Face::Forward, -1, 1}}) {
        eng::SceneObject& object = play.Runner().GetWorld().Create("Character");
        object.SetLocalPosition({1, 2, 0});
        auto& character = object.AddComponent<NormalPlayerProperties>();
        character.direction = c.direction;
        // Called while the scale is still untouched, so that the reset further down has the value
        // 1 to go back to.
        character.GetOriginalScale();
        object.SetActive(false);
        character.ShowPlayer(c.dir);
        EXPECT_EQ(object.LocalScale().x, c.scaleX) << static_cast<int>(c.direction) << " " << c.dir;
        EXPECT_EQ(object.LocalScale().z, 1);
        EXPECT_TRUE(object.ActiveSelf());
        // Moved away from {1, 2, 0} so that the reset has to restore the position as well as the
        // scale.
        object.SetLocalPosition({3, 3, 0});
        character.ResetPlayer();
        EXPECT_EQ(object.LocalScale().x, 1);
        EXPECT_EQ(object.LocalPosition(), (eng::Vec3{1, 2, 0}));
        EXPECT_FALSE(object.ActiveSelf());
    }
    // The log is shared by all five cases, and just one of them faces Forward.
    EXPECT_EQ(play.Log().Count(NormalPlayerProperties::FORWARD_LOG), 1);
}

TEST(BossHits, ALineOfThreeSendsThreeHitsThatLandASecondLater)
{
    BossFight fight;
    fight.CloseIntroduction();
    fight.MatchThree();
    fight.play.Runner().Step(SCORE_FRAMES);
    // One spark for each jewel of the line. The check on MiniStar below shows that a boss level
    // sends these in place of the stars, not in addition to them.
    EXPECT_EQ(PlayFixture::CountChildren(fight.effects.parent, "HitBoss"), 3);
    EXPECT_EQ(PlayFixture::CountChildren(fight.effects.StarParents, "MiniStar"), 0);
    // Stops one frame short of the landing. The single step further down then brings all three
    // hits at once, taking the text from 30 to 27.
    fight.play.Runner().Step(HIT_FRAMES - 1);
    EXPECT_EQ(fight.Damage(), 0);
    EXPECT_EQ(fight.HealthText(), "30");
    fight.play.Runner().Step();
    EXPECT_EQ(fight.Damage(), 3);
    EXPECT_EQ(fight.HealthText(), "27");
    EXPECT_EQ(fight.controller.healthOnText, 27);
    EXPECT_TRUE(fight.effects.currentBossIdentity->animator->IsPlaying("Hit"));
    // The sparks are gone 1.2 s after they set off.
    fight.play.Runner().Step(FRAMES_PER_SECOND / 5);
    EXPECT_EQ(PlayFixture::CountChildren(fight.effects.parent, "HitBoss"), 0);
}

TEST(BossHits, APauseHoldsTheHitsInFlight)
{
    BossFight fight;
    fight.CloseIntroduction();
    fight.MatchThree();
    // Twelve frames until the jewels score and thirty more put the sparks halfway through their
    // flight.
    fight.play.Runner().Step(SCORE_FRAMES + HIT_FRAMES / 2);
    Timer::timer->Pause();
    // Five seconds is far more than the half second of flight that is left, so hits that ignored
    // the pause would have landed by now.
    fight.play.Runner().Step(5 * FRAMES_PER_SECOND);
    EXPECT_EQ(fight.Damage(), 0);
    EXPECT_EQ(PlayFixture::CountChildren(fight.effects.parent, "HitBoss"), 3);
    Timer::timer->Resume();
    // The flight goes on where it stopped: 30 frames before the pause, 29 here and one more make
    // up the same 60 as without a pause.
    fight.play.Runner().Step(HIT_FRAMES / 2 - 1);
    EXPECT_EQ(fight.Damage(), 0);
    fight.play.Runner().Step();
    EXPECT_EQ(fight.Damage(), 3);
}

TEST(BossHits, TheLastHitWinsOnceAndLaterHitsOnlyMoveTheBar)
{
    BossFight fight;
    fight.CloseIntroduction();
    // Brings the damage to 29 of 30, the highest whole number that must not yet win.
    fight.controller.ReduceHealth(BOSS_POWER - 1);
    EXPECT_EQ(fight.controller.GameState, Timer::PLAYING);
    // The end of a spark's flight delivers one hit, which takes the damage from 29 to 30 and wins.
    fight.effects.HideHitEffect();
    EXPECT_EQ(fight.controller.GameState, Timer::WIN);
    EXPECT_TRUE(fight.effects.currentBossIdentity->animator->IsPlaying("Defeat"));
    EXPECT_TRUE(fight.controller.isWin);
    EXPECT_EQ(fight.HealthText(), "0");
    // Hits still in flight land on a full bar and an empty health text.
    fight.controller.healthSlider->SetValue(BOSS_POWER - 2);
    // The bar was set back to 28, so this hit fills it a second time. The level is already won, so
    // no second win may be logged. The next hit would make 31, but the bar stays at its maximum of
    // 30.
    fight.controller.ReduceHealth(2);
    fight.controller.ReduceHealth(1);
    EXPECT_EQ(fight.Damage(), BOSS_POWER);
    EXPECT_EQ(fight.HealthText(), "0");
    EXPECT_EQ(fight.play.Log().Count(Timer::WIN_LOG), 1);
    // Half a second beyond the delay, so the check does not hang on the exact frame on which the
    // panel comes up.
    fight.Seconds(Timer::WIN_PANEL_DELAY + 0.5);
    EXPECT_TRUE(Shown(Timer::timer->WinUI));
}

TEST(BossHits, TheClockRunningOutWithHealthLeftLosesAndALateHitDoesNotWin)
{
    BossFight fight;
    fight.CloseIntroduction();
    // One point of health is left, so the late hit below would win if the level were still
    // running.
    fight.controller.ReduceHealth(BOSS_POWER - 1);
    Timer::timer->GameTime = 1;
    // The clock needs two steps, one from 1 to 0 and another that ends the level, and 2.5 seconds
    // leave room for both.
    fight.Seconds(2.5);
    EXPECT_EQ(fight.controller.GameState, Timer::LOST);
    EXPECT_EQ(fight.play.Log().Count(Timer::LOSE_LOG), 1);
    // The hit still fills the bar to 30, but a lost level stays lost: neither the state, nor
    // isWin, nor the log may change.
    fight.controller.ReduceHealth(1);
    EXPECT_EQ(fight.Damage(), BOSS_POWER);
    EXPECT_EQ(fight.controller.GameState, Timer::LOST);
    EXPECT_FALSE(fight.controller.isWin);
    EXPECT_EQ(fight.play.Log().Count(Timer::WIN_LOG), 0);
}

TEST(BossHits, ClearingEveryLayerBringsNoStar)
{
    // The cell set at column 0, row 8 is the only one that CellNotEmpty counts on this board, so a
    // single line can bring the count to 0.
    BossFight fight(PlayFixture::FullBoardWith({{0, 8, 2}}));
    fight.CloseIntroduction();
    EXPECT_EQ(fight.controller.CellNotEmpty, 1);
    // The layered cell in the top-left corner is cleared by the line along the top row.
    fight.play.LayJewels(PlayFixture::QuietDiagram({{0, 8, '6'}, {1, 8, '6'}, {3, 8, '6'}}));
    fight.controller.RuleChecker(fight.play.JewelAt(3, 8)->Object(), fight.play.JewelAt(2, 8)->Object());
    fight.Seconds(3);
    EXPECT_EQ(fight.controller.CellNotEmpty, 0);
    EXPECT_FALSE(fight.controller.JewelStar);
    // At least once, because the test does not depend on how often the message is written. An
    // emptied board does not end a boss level, so play goes on while the boss has health.
    EXPECT_GE(fight.play.Log().Count("Boss level no need to show star"), 1);
    EXPECT_EQ(fight.controller.GameState, Timer::PLAYING);
}

TEST(BossHits, TwentyOneScoredJewelsReleaseTheHelpAndEmptyTheEnergy)
{
    // The value 15 gives the bottom-left cell a CellEffect other than 0, which makes the release
    // of the help visible.
    BossFight fight(PlayFixture::FullBoardWith({{0, 0, 15}}));
    fight.CloseIntroduction();
    // Stops one jewel short of the threshold. The effect on the cell must still be there, so that
    // the next ScoreInc alone can be seen to break it.
    for (int i = 0; i < EffectSpawner::ENERGY_JEWELS - 1; ++i) {
        fight.effects.ScoreInc({0, 0, 0});
    }
    EXPECT_EQ(fight.effects.ThunderCount, EffectSpawner::ENERGY_JEWELS - 1);
    EXPECT_NE(fight.play.CellAt(0, 0)->cell.CellEffect, 0);
    fight.effects.ScoreInc({0, 0, 0});
    EXPECT_EQ(fight.effects.ThunderCount, 0);
    EXPECT_EQ(fight.effects.EnergyStack, 0);
    EXPECT_EQ(fight.effects.Energy->fillAmount, 0);
    // The help broke the only effect on the board.
    EXPECT_EQ(fight.play.CellAt(0, 0)->cell.CellEffect, 0);
}

TEST(BossAttack, TheHintOfABossLevelCracksTheGlassAfterTheWindUpForAMoment)
{
    BossFight fight;
    BossIdentity& boss = *fight.effects.currentBossIdentity;
    // Without this stop, the Shown checks that expect no crack would also pass for a boss that has
    // no glass.
    ASSERT_NE(boss.CrackedGlass, nullptr);
    // The hints behind the open introduction bring no attack.
    EXPECT_FALSE(fight.play.Runner().StepUntil(
        [&boss] { return boss.animator->IsPlaying("Attack") || Shown(boss.CrackedGlass); }, 5 * FRAMES_PER_SECOND));
    fight.CloseIntroduction();
    // The hint countdown starts afresh, so no hint of its own comes during the test.
    Supporter::sp->RefreshTime();
    Supporter::sp->isNoMoreMove();
    Supporter::sp->PlaySuggestionAnim();
    EXPECT_TRUE(boss.animator->IsPlaying("Attack"));
    // The crack is bracketed: not there 0.05 s before BreakTime, there 0.05 s after it.
    fight.Seconds(boss.BreakTime - 0.05);
    EXPECT_FALSE(Shown(boss.CrackedGlass));
    fight.Seconds(0.1);
    EXPECT_TRUE(Shown(boss.CrackedGlass));
    EXPECT_TRUE(Shown(boss.CrackedGlass->Parent()));
    // A second hint while the glass is cracked starts no second attack,
    // whose crack would still show when the first has gone.
    Supporter::sp->PlaySuggestionAnim();
    // The crack has already stood for about 0.05 s, so this wait ends just past the end of it.
    fight.Seconds(EffectSpawner::CRACK_TIME);
    EXPECT_FALSE(Shown(boss.CrackedGlass));
    EXPECT_FALSE(Shown(boss.CrackedGlass->Parent()));
    EXPECT_EQ(fight.controller.GameState, Timer::PLAYING);
}

// Reduced motion takes the lunge, the crack and the board's flash away and
// keeps the attack's timing and sound.
TEST(BossAttack, WithReducedMotionTheAttackKeepsItsTimingWithoutLungeCrackOrFlash)
{
    BossFight fight;
    fight.play.RecordSounds();
    // Written when the level is already open, so the setting has to work without the screen being
    // opened again.
    eng::SettingsStore::Current().SetInt(StoredKeys::REDUCED_MOTION, 1);
    BossIdentity& boss = *fight.effects.currentBossIdentity;
    fight.CloseIntroduction();
    Supporter::sp->RefreshTime();
    Supporter::sp->isNoMoreMove();
    Supporter::sp->PlaySuggestionAnim();
    EXPECT_FALSE(boss.animator->IsPlaying("Attack"));
    const std::string glass = PlayFixture::SoundName(SoundController::GLASS_BREAK_CLIP);
    // With the crack hidden, the sound of the glass marks the moment: not played 0.05 s before
    // BreakTime, played once 0.05 s after it.
    fight.Seconds(boss.BreakTime - 0.05);
    EXPECT_EQ(fight.play.Runner().Audio().CountPlayed(glass), 0);
    fight.Seconds(0.1);
    EXPECT_EQ(fight.play.Runner().Audio().CountPlayed(glass), 1);
    EXPECT_FALSE(Shown(boss.CrackedGlass));
    EXPECT_FALSE(Shown(boss.CrackedGlass->Parent()));

    fight.MatchThree();
    const eng::Animation& flash = Required(fight.effects.redglass);
    // StepUntil returns false when its condition was not met within the limit, so this covers the
    // frames on the way and not just the last one.
    EXPECT_FALSE(fight.play.Runner().StepUntil([&flash] { return flash.enabled; }, HIT_FRAMES));
}

TEST(BossRestart, ARestartedBossLevelFightsAtOnceAndForgetsTheStoredBoss)
{
    // Number 3 differs from the default of 2, so the restarted level cannot pass by falling back
    // on BOSS_NUMBER.
    BossFight fight(PlayFixture::FullBoard(), 3);
    fight.CloseIntroduction();
    fight.play.Runner().GetWorld().Create("Navigation").AddComponent<ButtonActionController>();
    Timer::timer->Restart();
    // Restart leaves the number in the settings for the next opening to find. The fallback of -1
    // would show up here if nothing had been stored.
    EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::BOSS_NUMBER, -1), 3);
    // The screen is reloaded a frame after the restart.
    ASSERT_TRUE(fight.play.Runner().StepUntil(
        [&fight] { return fight.play.Log().Count("Level number - 3") == 2; }, FRAMES_PER_SECOND));
    ASSERT_TRUE(fight.play.Runner().StepUntil(
        [] { return Timer::timer && static_cast<bool>(Timer::timer->TimerRoutine); }, PlayFixture::OPEN_FRAMES_LIMIT));
    // Read afresh because `fight.effects` was bound to the screen that stood before the restart.
    const EffectSpawner& effects = *EffectSpawner::effect;
    EXPECT_EQ(fight.play.Log().Count(EffectSpawner::RESUME_LOG), 1);
    // Still the one entry from the first opening, so the second opening took the resuming path
    // alone. The stored number is used up by it, as the next check shows.
    EXPECT_EQ(fight.play.Log().Count(EffectSpawner::NOT_RESUME_LOG), 1);
    EXPECT_FALSE(eng::SettingsStore::Current().HasKey(StoredKeys::BOSS_NUMBER));
    EXPECT_EQ(effects.bossNumber, 3);
    EXPECT_EQ(effects.currentBossIdentity, effects.Bosses[2]);
    EXPECT_FALSE(effects.isInfoShowing);
    EXPECT_FALSE(Shown(effects.BossLevelInfo));
    EXPECT_FALSE(Shown(Timer::timer->NoSelect));
    EXPECT_TRUE(Shown(effects.sliderObject));
    EXPECT_TRUE(Shown(&effects.currentBossIdentity->Object()));
    fight.Seconds(2);
    // The clock runs from the level's opening: 269, then a second less each second.
    EXPECT_EQ(Timer::timer->GameTime, 267);
}

} // namespace
