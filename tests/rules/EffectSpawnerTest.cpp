/*
 * Checks what happens when a jewel scores: points that grow with the combo, the energy bar, the
 * bonus power and the small effects that fly off. Scoring opens a normal level; the tests either
 * swap jewels to score through the rules or call ScoreInc directly to count exactly. Some effects
 * happen within that call and others over later frames, so many checks sit on either side of a
 * single frame.
 */
#include "board/JewelObj.hpp"
#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/WorldText.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "shell/MusicController.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace glimmerix;

namespace {

struct Scoring {
    // Declared first because effects is initialised by opening this fixture, and controller reads
    // a static pointer that is bound after that.
    PlayFixture play;
    EffectSpawner& effects;
    GameController& controller;

    Scoring() : play({.level = "4", .levelText = PlayFixture::FullBoard()}), effects(Open(play)),
                controller(*GameController::action)
    {
    }
    static EffectSpawner& Open(PlayFixture& fixture)
    {
        fixture.OpenAndSettle();
        return *EffectSpawner::effect;
    }
    int32_t Score() const { return PLayerInfo::Info->Score; }
    void ScoreJewels(int count)
    {
        for (int i = 0; i < count; ++i) {
            effects.ScoreInc({0, 0, 0});
        }
    }
    float Fill() const { return effects.Energy->fillAmount; }
    void Swap(int x1, int y1, int x2, int y2)
    {
        controller.RuleChecker(play.JewelAt(x1, y1)->Object(), play.JewelAt(x2, y2)->Object());
    }
};

TEST(Combo, SuccessiveMatchesWithinTwoSecondsScoreTenTwentyAndThirtyAJewel)
{
    Scoring game;
    // Lines of three of kind 6, each made by moving (3, row) onto (2, row).
    game.play.LayJewels(PlayFixture::QuietDiagram({{0, 8, '6'}, {1, 8, '6'}, {3, 8, '6'}, {0, 5, '6'}, {1, 5, '6'},
        {3, 5, '6'}, {0, 2, '6'}, {1, 2, '6'}, {3, 2, '6'}}));

    // Each match's jewels score at the end of the frame 0.2 s after it.
    constexpr int SCORE_FRAMES = 12;
    // Swaps come 18 frames, or 0.3 s, apart: late enough for the previous match to score at frame
    // 12 and well inside the two-second combo window.
    constexpr int GAP_FRAMES = 18;
    int32_t expected = 0;
    for (const auto& [row, points] : {std::pair{8, 10}, {5, 20}, {2, 30}}) {
        game.Swap(3, row, 2, row);
        game.play.Runner().Step(SCORE_FRAMES - 1);
        EXPECT_EQ(game.Score(), expected) << row;
        game.play.Runner().Step();
        // Three jewels a line give 30, then 60, then 90 points, which add up to the 180 in the
        // text.
        expected += 3 * points;
        EXPECT_EQ(game.Score(), expected) << row;
        game.play.Runner().Step(GAP_FRAMES - SCORE_FRAMES);
    }
    EXPECT_EQ(game.effects.Score->text, "Score : 180");
}

TEST(Combo, TheWindowRunsDownTwoSecondsAfterTheLastScoreAndHoldsWhilePaused)
{
    Scoring game;
    game.effects.ComboCount = 3;
    game.effects.ContinueCombo();
    Timer::timer->Pause();
    // 200 frames are over three seconds, longer than the whole window, so a countdown that ran
    // during the pause would have cleared the combo.
    game.play.Runner().Step(200);
    EXPECT_EQ(game.effects.ComboCount, 3);
    Timer::timer->Resume();
    game.play.Runner().StepUntil([&] { return game.effects.ComboCount == 0; }, 200);
    EXPECT_NEAR(game.effects.ComboCountdown, 0, 1.0f / 60);
}

TEST(Energy, TwentyOneJewelsFillTheBarTenStepsEachAndAFullBarEmptiesAtTheNextStep)
{
    Scoring game;
    const uint64_t start = PlayFixture::Frame();
    game.ScoreJewels(21);
    // The first step is taken inside the scoring call, before any frame runs. Nine more frames
    // make the ten steps of one jewel.
    EXPECT_FLOAT_EQ(game.Fill(), EffectSpawner::ENERGY_STEP);
    EXPECT_TRUE(game.effects.isEnergyInc);
    game.play.Runner().Step(9);
    EXPECT_FLOAT_EQ(game.Fill(), EffectSpawner::ENERGY_PER_JEWEL);
    game.play.Runner().StepUntil([&] { return game.Fill() == 1.0f; }, 400);
    // 21 jewels of ten steps make 210, and the first was taken at frame 0, so the last falls on
    // frame 209.
    EXPECT_EQ(PlayFixture::Frame() - start, 209u);
    EXPECT_TRUE(game.effects.isEnergyInc);
    game.play.Runner().Step();
    EXPECT_EQ(game.Fill(), 0);
    EXPECT_FALSE(game.effects.isEnergyInc);
    EXPECT_EQ(game.effects.EnergyStack, 0);

    // A full bar left by one routine stays full through the next one's first step.
    game.effects.Energy->SetFillAmount(1);
    game.ScoreJewels(1);
    // The step inside the call leaves the full bar as it is; the following frame starts again from
    // empty with one step.
    EXPECT_EQ(game.Fill(), 1.0f);
    game.play.Runner().Step();
    EXPECT_FLOAT_EQ(game.Fill(), EffectSpawner::ENERGY_STEP);
}

TEST(Energy, EveryThirtySecondJewelAsksForTheBonusPower)
{
    Scoring game;
    game.ScoreJewels(31);
    EXPECT_FALSE(game.controller.isAddPower);
    game.ScoreJewels(1);
    EXPECT_TRUE(game.controller.isAddPower);
    // The power count starts over at the 32nd jewel, while ThunderCount keeps the running total.
    EXPECT_EQ(game.effects.PowerCount, 0);
    EXPECT_EQ(game.effects.ThunderCount, 32);
}

TEST(Scoring, AJewelShowsItsPointsAndSendsAMiniStarToTheEnergyBar)
{
    Scoring game;
    // A combo of 2 stands for the third match in a row, worth (2 + 1) x 10 = 30 points.
    game.effects.ComboCount = 2;
    game.effects.ScoreInc({1, 1, 0});
    EXPECT_EQ(game.Score(), 30);
    EXPECT_EQ(game.effects.Score->text, "Score : 30");
    ASSERT_EQ(PlayFixture::CountChildren(game.effects.parent, "ScoreEff"), 1);
    const eng::SceneObject* points = game.effects.parent->Children().back();
    EXPECT_EQ(Required(points->Child(0)->GetComponent<eng::WorldText>()).text, "30");
    EXPECT_EQ(PlayFixture::CountChildren(game.effects.StarParents, "MiniStar"), 1);
    // The points disappear on the 30th frame. The mini star is still there after 60 and goes on
    // the 61st.
    game.play.Runner().Step(29);
    EXPECT_EQ(PlayFixture::CountChildren(game.effects.parent, "ScoreEff"), 1);
    game.play.Runner().Step();
    EXPECT_EQ(PlayFixture::CountChildren(game.effects.parent, "ScoreEff"), 0);
    game.play.Runner().Step(30);
    EXPECT_EQ(PlayFixture::CountChildren(game.effects.StarParents, "MiniStar"), 1);
    game.play.Runner().Step();
    EXPECT_EQ(PlayFixture::CountChildren(game.effects.StarParents, "MiniStar"), 0);
}

TEST(Scoring, AfterTheWinJewelsAddNothingButStillShowTheirEffects)
{
    Scoring game;
    // Only the score depends on the state: the energy count and both effects carry on after the
    // win.
    game.controller.GameState = Timer::WIN;
    game.ScoreJewels(2);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_EQ(game.effects.ThunderCount, 2);
    EXPECT_EQ(PlayFixture::CountChildren(game.effects.parent, "ScoreEff"), 2);
    EXPECT_EQ(PlayFixture::CountChildren(game.effects.StarParents, "MiniStar"), 2);
}

TEST(Scoring, ThePlayScreensMusicStartsWithIt)
{
    PlayFixture play({.level = "4", .levelText = PlayFixture::FullBoard()});
    auto& music = play.Runner().GetWorld().Create("Music").AddComponent<MusicController>();
    music.audiosource = &music.Object().AddComponent<eng::AudioSource>();
    auto track = std::make_shared<eng::AudioClip>();
    track->name = "music_play";
    // The track must be in place before Open, since the music is expected to start with the
    // screen.
    music.MusicClips[MusicController::PLAY_TRACK] = track;
    play.Open();
    EXPECT_EQ(play.Runner().Audio().CountPlayed("music_play"), 1);
}

} // namespace
