/*
 * Checks the level generator and the difficulty curve without opening a screen. Make turns a level
 * number, a seed and a difficulty into level text together with facts about it. The tests compare
 * that text between runs, parse it back to recount the facts, and compare the facts of easy and
 * hard versions.
 */
#include "board/LevelFile.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelMaker.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

constexpr int LEVELS[] = {7, 50, 99, 361, 719, 720};

TEST(LevelMaker, TheSameSeedAndDifficultyMakeTheSameFile)
{
    for (const int level : LEVELS) {
        const uint64_t seed = LevelMaker::SeedFor(level);
        EXPECT_EQ(LevelMaker::Make(level, seed, 500).text, LevelMaker::Make(level, seed, 500).text) << level;
        // Level and seed are the same on both sides, so only the difficulty can make the texts
        // differ.
        EXPECT_NE(LevelMaker::Make(level, seed, 100).text, LevelMaker::Make(level, seed, 900).text) << level;
    }
}

TEST(LevelMaker, MadeLevelsReadAsTheFactsSay)
{
    for (const int level : LEVELS) {
        for (const int difficulty : {0, 500, LevelMaker::MAX_PERMILLE}) {
            SCOPED_TRACE("level " + std::to_string(level) + " difficulty " + std::to_string(difficulty));
            const MadeLevel made = LevelMaker::Make(level, LevelMaker::SeedFor(level), difficulty);
            const LevelFile::Result parsed = LevelFile::Parse(std::to_string(level), made.text);
            ASSERT_TRUE(parsed.content) << parsed.error;
            // The facts are counted again from the parsed text, so a generator that reports
            // something other than what it wrote is caught.
            const LevelFacts facts = LevelFacts::Count(parsed.content->codes);
            EXPECT_EQ(facts.cells, made.facts.cells);
            EXPECT_EQ(facts.layers, made.facts.layers);
            EXPECT_EQ(facts.locks, made.facts.locks);
            EXPECT_EQ(facts.ice, made.facts.ice);
            EXPECT_GE(facts.cells, LevelMaker::MIN_CELLS);
            EXPECT_EQ(parsed.content->isBoss, DifficultyCurve::IsBoss(level));
            EXPECT_EQ(parsed.content->bossPower, made.facts.bossPower);
            if (!parsed.content->isBoss) {
                EXPECT_GT(facts.layeredCells, 0);
            }
        }
    }
}

TEST(LevelMaker, MoreDifficultyPutsMoreIn)
{
    const int level = 600;
    const MadeLevel easy = LevelMaker::Make(level, LevelMaker::SeedFor(level), 100);
    const MadeLevel hard = LevelMaker::Make(level, LevelMaker::SeedFor(level), 900);
    EXPECT_LT(easy.facts.layers, hard.facts.layers);
    EXPECT_LT(easy.facts.ice + easy.facts.locks, hard.facts.ice + hard.facts.locks);
    // Boss power is compared on level 603 with that level's own seed, again changing nothing but
    // the difficulty.
    const MadeLevel easyBoss = LevelMaker::Make(level + 3, LevelMaker::SeedFor(level + 3), 100);
    const MadeLevel hardBoss = LevelMaker::Make(level + 3, LevelMaker::SeedFor(level + 3), 900);
    EXPECT_LT(easyBoss.facts.bossPower, hardBoss.facts.bossPower);
}

// Ingredients come one at a time: none before its level.
TEST(LevelMaker, NoIngredientBeforeItsLevel)
{
    // This is the last level before two layers are introduced. At the highest difficulty, only the
    // order of introductions can keep the later ingredients out.
    const int before = DifficultyCurve::INTRODUCED[DifficultyCurve::TWO_LAYERS] - 1;
    const MadeLevel made = LevelMaker::Make(before, LevelMaker::SeedFor(before), LevelMaker::MAX_PERMILLE);
    EXPECT_EQ(made.facts.ice, 0);
    EXPECT_EQ(made.facts.locks, 0);
    // Equal totals mean one layer for each layered cell.
    EXPECT_EQ(made.facts.layers, made.facts.layeredCells);
}

TEST(DifficultyCurve, FallsFromNearlyAllToAboutAThirdWithASawTooth)
{
    EXPECT_NEAR(DifficultyCurve::Target(1), 0.95, 0.03);
    EXPECT_NEAR(DifficultyCurve::Target(719), 0.35, 0.03);
    // A harder step every tenth level, a breather after it.
    EXPECT_LT(DifficultyCurve::Target(410), DifficultyCurve::Target(408));
    EXPECT_GT(DifficultyCurve::Target(411), DifficultyCurve::Target(410));
    // The target also falls between ordinary neighbours, away from the tenth-level step.
    EXPECT_LT(DifficultyCurve::Target(395), DifficultyCurve::Target(394));
    const int intro = DifficultyCurve::INTRODUCED[DifficultyCurve::LOCKS];
    EXPECT_TRUE(DifficultyCurve::Teaches(intro));
    // A level that teaches something is easier than the one three levels later, which has the same
    // place in the cycle of a boss every third level.
    EXPECT_GT(DifficultyCurve::Target(intro), DifficultyCurve::Target(intro + 3));
}

} // namespace
