/*
 * These tests damage a settled board on purpose and expect the checker to name the rule that was
 * broken. Some rules fail at once in Check; others tolerate a state for a number of frames and are
 * driven through Step. Each test first opens a fresh screen, because the damage goes straight into
 * the live tables, counters and clock.
 */
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "bot/InvariantChecker.hpp"
#include "bot/PlayState.hpp"
#include "engine/SceneObject.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"
#include "BotBoards.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace glimmerix;

namespace {

using botboards::Code;

// Pairs a rule's text, which the violation must begin with, with the change that breaks it. The
// change runs on the open screen, so it may use the game's static instances.
struct Breakage {
    const char* rule;
    std::function<void()> breakIt;
};

// (3, 8) is a hole.
PlayOptions Board()
{
    return botboards::Level({{3, 8, 0}});
}

// Both tables and the jewel's recorded position change together, so that a jewel put on the hole
// breaks only the rule about holes. The old cell must be read before the position is overwritten.
// Whatever stood at the target is replaced without a check.
void MoveIntoTables(JewelObj& jewel, int x, int y)
{
    JewelSpawner& spawner = *JewelSpawner::spawn;
    const eng::Vec2 from = jewel.jewel.JewelPosition;
    spawner.JewelGrib[static_cast<int>(from.x)][static_cast<int>(from.y)] = nullptr;
    spawner.JewelGribScript[static_cast<int>(from.x)][static_cast<int>(from.y)] = nullptr;
    spawner.JewelGrib[x][y] = &jewel.Object();
    spawner.JewelGribScript[x][y] = &jewel;
    jewel.jewel.JewelPosition = {static_cast<float>(x), static_cast<float>(y)};
}

TEST(InvariantChecker, NamesEachBrokenRuleInOneLogLine)
{
    const Breakage breakages[] = {
        {InvariantChecker::TABLES_DISAGREE, [] { JewelSpawner::spawn->JewelGrib[1][1] = nullptr; }},
        {InvariantChecker::TABLES_DISAGREE,
            [] { JewelSpawner::spawn->JewelGrib[1][1] = JewelSpawner::spawn->JewelGrib[2][2]; }},
        {InvariantChecker::JEWEL_ON_HOLE, [] { MoveIntoTables(*PlayState::JewelAt({2, 8}), 3, 8); }},
        {InvariantChecker::POSITION_NOT_RECORDED, [] { PlayState::JewelAt({4, 4})->jewel.JewelPosition = {4, 5}; }},
        {InvariantChecker::LAYER_COUNTER, [] { ++GameController::action->CellNotEmpty; }},
        {InvariantChecker::NEGATIVE_CLOCK, [] { Timer::timer->GameTime = -1; }},
    };
    for (const Breakage& b : breakages) {
        PlayFixture play(Board());
        play.OpenAndSettle();
        InvariantChecker checker;
        // The untouched board has to pass first; otherwise the failure below would prove nothing
        // about the change.
        ASSERT_TRUE(checker.Check()) << b.rule;
        b.breakIt();
        EXPECT_FALSE(checker.Check()) << b.rule;
        // The second call must fail again but add no second log line, which the count of 1 below
        // confirms.
        EXPECT_FALSE(checker.Check()) << b.rule;
        // rfind with position 0 matches only at the very start, so this means "begins with the
        // rule"; details may follow.
        EXPECT_EQ(checker.FirstViolation().rfind(b.rule, 0), 0u) << checker.FirstViolation();
        EXPECT_EQ(play.Log().Count(InvariantChecker::LOG_PREFIX), 1) << b.rule;
        EXPECT_TRUE(play.Log().Contains(std::string(InvariantChecker::LOG_PREFIX) + b.rule)) << b.rule;
    }
}

TEST(InvariantChecker, TheBlockerMayStayUpOnlyBrieflyWithNothingOpen)
{
    PlayFixture play(Board());
    play.OpenAndSettle();
    InvariantChecker checker;
    Timer::timer->NoSelect->SetActive(true);
    // The colour clear holds it 0.2 s.
    EXPECT_TRUE(checker.Step(play.Runner(), 15));
    // The first 15 frames, 0.25 s, are within the allowance. After 25 frames, about 0.42 s, the
    // blocker counts as stuck.
    EXPECT_FALSE(checker.Step(play.Runner(), 10));
    EXPECT_EQ(checker.FirstViolation().rfind(InvariantChecker::BLOCKER_UP, 0), 0u);
}

TEST(InvariantChecker, AJewelTheTablesLostIsFoundOnceItHasHadTimeToLeave)
{
    PlayFixture play(Board());
    play.OpenAndSettle();
    InvariantChecker checker;
    // Out of both tables, yet neither destroyed nor drawn into a power jewel.
    JewelSpawner::spawn->JewelGrib[4][4] = nullptr;
    JewelSpawner::spawn->JewelGribScript[4][4] = nullptr;
    // After 55 frames the jewel might still be leaving the board; by frame 65 it must have been
    // reported.
    EXPECT_TRUE(checker.Step(play.Runner(), 55));
    EXPECT_FALSE(checker.Step(play.Runner(), 10));
    EXPECT_EQ(checker.FirstViolation().rfind(InvariantChecker::JEWEL_OUTSIDE_TABLES, 0), 0u);
}

TEST(InvariantChecker, TheFirstLevelPopupRaisesTheBlockerRightly)
{
    PlayOptions options = Board();
    options.level = "1";
    PlayFixture play(options);
    play.OpenAndSettle();
    ASSERT_TRUE(PlayState::BlockerUp());
    InvariantChecker checker;
    // The open popup justifies the blocker, so 120 frames pass, far more than the 25 that fail
    // with nothing open.
    EXPECT_TRUE(checker.Step(play.Runner(), 120));
}

} // namespace
