#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Supporter.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Timer.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "support/PlayFixture.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace glimmerix;

// A level has one outcome, its panel always shows and works, and no input on
// any frame leaves the game frozen: each case plays the input on the frame
// where it once went wrong.
namespace {

constexpr int FRAMES_PER_SECOND = 60;
// Longer than any end sequence takes to bring up its panel.
constexpr int PANEL_FRAMES = 4 * FRAMES_PER_SECOND;
// As long as the stall detector waits before it calls a freeze a stall.
constexpr int FROZEN_FRAMES = 10 * FRAMES_PER_SECOND;
constexpr int LEVEL = 4;
constexpr const char* CLASSIC_LEVEL = "3";

enum class Input { BackKey, PauseButton };

const char* Name(Input input)
{
    return input == Input::BackKey ? "back key" : "pause button";
}

eng::Button& ButtonOn(const char* panel, const char* name)
{
    eng::Button* button = ScreenButtons::Find(panel, name);
    if (!button) {
        throw std::runtime_error(std::string("no pressable ") + name + " on " + panel);
    }
    return *button;
}

void StepTo(PlayFixture& play, uint64_t frame)
{
    while (PlayFixture::Frame() < frame) {
        play.Runner().Step();
    }
}

// Plays the input so that the game acts on it during `frame`: a key acts on
// the frame it is down, a button on the frame it is released.
void PauseOn(PlayFixture& play, Input input, uint64_t frame)
{
    if (input == Input::BackKey) {
        StepTo(play, frame - 1);
        play.Runner().PressBack();
    } else {
        StepTo(play, frame - 2);
        play.Runner().Tap(ScreenButtons::ScreenPoint(ButtonOn("Hud", "Pause")));
    }
    StepTo(play, frame);
}

// A tap on a shown button, and the frames until it is released.
void Press(PlayFixture& play, const char* panel, const char* name)
{
    play.Runner().Tap(ScreenButtons::ScreenPoint(ButtonOn(panel, name)));
    play.Runner().Step(2);
}

int32_t State()
{
    return GameController::action->GameState;
}

bool StepUntilShown(PlayFixture& play, eng::SceneObject* const& panel)
{
    return play.Runner().StepUntil([&] { return IsShown(panel); }, PANEL_FRAMES);
}

// A map level whose star stands one cell above its goal, on a jewel that a
// swap can take away: dragging (4, 0) onto (3, 0) lines up three 6s under the
// star, which then falls onto the bottom row and wins.
struct StarLevel {
    PlayFixture play;

    // `presented`: the star comes in with the flying star and its instruction.
    explicit StarLevel(bool presented = false)
        : play({.level = std::to_string(LEVEL), .levelText = PlayFixture::FullBoard()})
    {
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
        DataLoader::MyData.clear();
        play.RecordSounds();
        play.OpenAndSettle();
        play.LayJewels(PlayFixture::QuietDiagram({{1, 0, '6'}, {2, 0, '6'}, {4, 0, '6'}}));
        if (presented) {
            JewelSpawner::spawn->SpawnStar({3, 1});
        } else {
            play.LayJewels(PlayFixture::QuietDiagram({{1, 0, '6'}, {2, 0, '6'}, {4, 0, '6'}, {3, 1, 'S'}}));
        }
    }
    ~StarLevel()
    {
        DataLoader::MyData.clear();
        eng::SettingsStore::SetCurrent(nullptr);
    }
    StarLevel(const StarLevel&) = delete;
    StarLevel& operator=(const StarLevel&) = delete;

    void BringTheStarDown() { play.Runner().Drag(play.ScreenPointOf(4, 0), play.ScreenPointOf(3, 0)); }
    // Frames from the swap's first input to the win, when nothing comes between.
    static uint64_t FramesToWin()
    {
        StarLevel probe;
        const uint64_t start = PlayFixture::Frame();
        probe.BringTheStarDown();
        probe.play.Runner().StepUntil([] { return State() == Timer::WIN; }, PANEL_FRAMES);
        return PlayFixture::Frame() - start;
    }
    int Played(int clip) { return play.Runner().Audio().CountPlayed(PlayFixture::SoundName(clip)); }
    bool Stored() const { return eng::SettingsStore::Current().HasKey(StoredKeys::LEVEL_COMPLETE); }
    void ExpectWonOnce()
    {
        ASSERT_TRUE(StepUntilShown(play, Timer::timer->WinUI));
        EXPECT_EQ(State(), Timer::WIN);
        EXPECT_FLOAT_EQ(eng::Time::Scale(), 1);
        EXPECT_EQ(play.Log().Count(Timer::WIN_LOG), 1);
        EXPECT_EQ(play.Log().Count(Timer::LOSE_LOG), 0);
        EXPECT_EQ(eng::SettingsStore::Current().GetInt(StoredKeys::LEVEL_COMPLETE), LEVEL);
    }
};

TEST(OneOutcome, APauseInTheLastFramesOfTheStarsFallHoldsTheStarTillResumeWhichWins)
{
    const uint64_t toWin = StarLevel::FramesToWin();
    for (const Input input : {Input::BackKey, Input::PauseButton}) {
        for (const uint64_t early : {1u, 2u, 4u}) {
            SCOPED_TRACE(std::string(Name(input)) + ", " + std::to_string(early) + " frames before the landing");
            StarLevel level;
            const eng::Ref<eng::SceneObject> star = level.play.JewelAt(3, 1)->Object();
            level.BringTheStarDown();
            PauseOn(level.play, input, PlayFixture::Frame() + toWin - early);
            level.play.Runner().Step(FROZEN_FRAMES);
            EXPECT_EQ(State(), Timer::PAUSE);
            EXPECT_FLOAT_EQ(eng::Time::Scale(), 0);
            EXPECT_TRUE(IsShown(Timer::timer->PauseUI));
            ASSERT_TRUE(star);
            EXPECT_GT(star->LocalPosition().y, 0);
            EXPECT_EQ(level.play.Log().Count(Timer::WIN_LOG), 0);

            Press(level.play, "PauseUI", "Resume");
            level.ExpectWonOnce();
            EXPECT_FALSE(IsShown(Timer::timer->PauseUI));
        }
    }
}

TEST(OneOutcome, TheStarInstructionHoldsAStarAboutToLandTillGotItWhichWins)
{
    uint64_t toInstruction = 0;
    {
        StarLevel probe(true);
        const uint64_t presented = PlayFixture::Frame();
        probe.play.Runner().StepUntil([] { return IsShown(Timer::timer->StarInstruction); }, PANEL_FRAMES);
        toInstruction = PlayFixture::Frame() - presented;
    }
    const uint64_t toWin = StarLevel::FramesToWin();
    for (const uint64_t late : {1u, 3u}) {
        SCOPED_TRACE("the star would land " + std::to_string(late) + " frames after the instruction");
        StarLevel level(true);
        const uint64_t instructionFrame = PlayFixture::Frame() + toInstruction;
        StepTo(level.play, instructionFrame + late - toWin);
        level.BringTheStarDown();
        StepTo(level.play, instructionFrame);
        ASSERT_TRUE(IsShown(Timer::timer->StarInstruction));
        level.play.Runner().Step(FROZEN_FRAMES);
        EXPECT_EQ(State(), Timer::PAUSE);
        EXPECT_FLOAT_EQ(eng::Time::Scale(), 0);
        EXPECT_EQ(level.play.Log().Count(Timer::WIN_LOG), 0);

        Press(level.play, "StarInstruction", "Close");
        level.ExpectWonOnce();
    }
}

TEST(OneOutcome, AnOutcomeDecidedUnderAPauseEndsThePauseAndShowsItsPanel)
{
    enum class Hold { PausePanel, Instruction };
    for (const Hold hold : {Hold::PausePanel, Hold::Instruction}) {
        for (const bool win : {true, false}) {
            SCOPED_TRACE(std::string(hold == Hold::PausePanel ? "pause panel" : "instruction") + (win ? ", won" : ", lost"));
            StarLevel level(hold == Hold::Instruction);
            Timer& timer = *Timer::timer;
            if (hold == Hold::PausePanel) {
                PauseOn(level.play, Input::BackKey, PlayFixture::Frame() + 1);
            } else {
                level.play.Runner().StepUntil([] { return IsShown(Timer::timer->StarInstruction); }, PANEL_FRAMES);
            }
            eng::SceneObject* instruction = timer.StarInstruction;
            win ? timer.Win() : timer.Lost();
            EXPECT_FLOAT_EQ(eng::Time::Scale(), 1);
            EXPECT_FALSE(IsShown(timer.PauseUI));
            EXPECT_FALSE(IsShown(instruction));
            EXPECT_TRUE(StepUntilShown(level.play, win ? timer.WinUI : timer.LoseUI));
            EXPECT_FALSE(IsShown(win ? timer.LoseUI : timer.WinUI));
        }
    }
}

TEST(OneOutcome, APauseOnTheFrameTheLevelOpensStandsAndResumeStartsTheClock)
{
    uint64_t opening = 0;
    {
        PlayFixture probe({.level = std::to_string(LEVEL), .levelText = PlayFixture::FullBoard()});
        probe.OpenAndSettle();
        opening = PlayFixture::Frame();
    }
    for (const Input input : {Input::BackKey, Input::PauseButton}) {
        // Level 1 also opens its first-level popup on that frame.
        for (const int number : {LEVEL, 1}) {
            SCOPED_TRACE(std::string(Name(input)) + ", level " + std::to_string(number));
            PlayFixture play({.level = std::to_string(number), .levelText = PlayFixture::FullBoard()});
            play.Open();
            PauseOn(play, input, opening);
            ASSERT_TRUE(Timer::timer->TimerRoutine) << "the level opened on another frame";
            Timer& timer = *Timer::timer;
            EXPECT_EQ(State(), Timer::PAUSE);
            EXPECT_TRUE(IsShown(timer.PauseUI));
            EXPECT_TRUE(IsShown(timer.NoSelect));
            play.Runner().Step(FROZEN_FRAMES);
            EXPECT_EQ(timer.timerText->text, "Time : 4:30");
            EXPECT_FLOAT_EQ(eng::Time::Scale(), 0);

            Press(play, "PauseUI", "Resume");
            EXPECT_EQ(State(), Timer::PLAYING);
            EXPECT_FLOAT_EQ(eng::Time::Scale(), 1);
            EXPECT_EQ(IsShown(timer.NoSelect), number == 1);
            play.Runner().Step(FRAMES_PER_SECOND);
            EXPECT_EQ(timer.timerText->text, number == 1 ? "Time : 4:30" : "Time : 4:29");
        }
    }
}

TEST(OneOutcome, TheFirstOfTheClockRunningOutAndTheStarLandingDecidesTheLevel)
{
    const uint64_t toWin = StarLevel::FramesToWin();
    // Frames from the last clock step to the landing: before it, on the frame
    // after and later.
    for (const int64_t afterTimeUp : {-2, -1, 1, 2}) {
        SCOPED_TRACE("the star lands " + std::to_string(afterTimeUp) + " frames after the time is up");
        StarLevel level;
        Timer& timer = *Timer::timer;
        const eng::Ref<eng::SceneObject> star = level.play.JewelAt(3, 1)->Object();
        // The clock steps every second from the opening; the step after the
        // one that shows 0:00 ends the level.
        const int32_t before = timer.GameTime;
        level.play.Runner().StepUntil([&] { return timer.GameTime != before; }, 2 * FRAMES_PER_SECOND);
        timer.GameTime = 0;
        const uint64_t timeUp = PlayFixture::Frame() + FRAMES_PER_SECOND;
        StepTo(level.play, timeUp + static_cast<uint64_t>(afterTimeUp) - toWin);
        level.BringTheStarDown();
        level.play.Runner().Step(static_cast<int>(toWin) + PANEL_FRAMES);

        const bool won = afterTimeUp < 0;
        EXPECT_EQ(State(), won ? Timer::WIN : Timer::LOST);
        EXPECT_EQ(IsShown(timer.WinUI), won);
        EXPECT_EQ(IsShown(timer.LoseUI), !won);
        EXPECT_EQ(level.play.Log().Count(Timer::WIN_LOG), won ? 1 : 0);
        EXPECT_EQ(level.play.Log().Count(Timer::LOSE_LOG), won ? 0 : 1);
        EXPECT_EQ(level.Played(SoundController::WIN_CLIP), won ? 1 : 0);
        EXPECT_EQ(level.Played(SoundController::LOSE_CLIP), won ? 0 : 1);
        EXPECT_EQ(level.Stored(), won);
        // A star that lands on a lost level stays where it landed.
        EXPECT_EQ(static_cast<bool>(star), !won);
    }
}

// A classic board under locks along the top row, so refills bring nothing:
// the board holds what the test lays. Dragging (3, 0) onto (2, 0) lines up
// three 6s on the bottom row; dragging (6, 4) onto (6, 5) lines up three on
// row 5 and, with the score at its target, passes the level. After both,
// no move is left.
struct ClassicLevel {
    PlayFixture play;

    ClassicLevel()
        : play({.level = CLASSIC_LEVEL,
            .levelText = PlayFixture::FullBoardWith({{0, 8, 14}, {1, 8, 14}, {2, 8, 14}, {3, 8, 14}, {4, 8, 14},
                {5, 8, 14}, {6, 8, 14}}),
            .mode = PLayerInfo::CLASSIC_MODE})
    {
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
        play.Runner().GetWorld().Create("Navigation").AddComponent<ButtonActionController>();
        play.OpenAndSettle();
        play.LayJewels(PlayFixture::QuietDiagram(
            {{0, 0, '6'}, {1, 0, '6'}, {3, 0, '6'}, {4, 5, '6'}, {5, 5, '6'}, {6, 4, '6'}}));
    }
    ~ClassicLevel() { eng::SettingsStore::SetCurrent(nullptr); }
    ClassicLevel(const ClassicLevel&) = delete;
    ClassicLevel& operator=(const ClassicLevel&) = delete;
};

TEST(OneOutcome, ANoMoveCheckInsideTheClassicLevelUpLosesNothingAndTheNextLevelOpens)
{
    ClassicLevel level;
    PlayFixture& play = level.play;
    const JewelObj* bottom = play.JewelAt(0, 0);
    play.Runner().Drag(play.ScreenPointOf(3, 0), play.ScreenPointOf(2, 0));
    ASSERT_TRUE(play.Runner().StepUntil([&] { return !play.JewelAt(0, 0); }, FRAMES_PER_SECOND));
    // Its refill brings nothing; its no-move check comes half a second later.
    ASSERT_TRUE(play.Runner().StepUntil([&] { return play.JewelAt(0, 0); }, FRAMES_PER_SECOND));
    EXPECT_NE(play.JewelAt(0, 0), bottom);
    PLayerInfo::Info->Score = PLayerInfo::MapPlayer->Level * Timer::ClassicBaseScore;
    play.Runner().Drag(play.ScreenPointOf(6, 4), play.ScreenPointOf(6, 5));
    ASSERT_TRUE(play.Runner().StepUntil([] { return State() == Timer::WIN; }, FRAMES_PER_SECOND));
    // The first swap's no-move check is due within the level-up's second and finds no move.
    EXPECT_FALSE(Supporter::sp->isNoMoreMove());

    play.Runner().StepUntil([] { return PLayerInfo::MapPlayer->Level == 4 && GameController::action; }, PANEL_FRAMES);
    EXPECT_EQ(PLayerInfo::MapPlayer->Level, 4);
    EXPECT_EQ(play.Log().Count(Timer::LOSE_LOG), 0);
    EXPECT_FALSE(eng::SettingsStore::Current().HasKey(StoredKeys::CLASSIC_HIGH_SCORE));
    play.Runner().Step(FRAMES_PER_SECOND);
    EXPECT_EQ(State(), Timer::PLAYING);
    EXPECT_FALSE(IsShown(Timer::timer->LoseUI));
}

} // namespace
