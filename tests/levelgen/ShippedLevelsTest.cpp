/*
 * Goes through the level files and the table that ship with the game. One test parses each level
 * and opens it in a real game to check for a move, a goal and the right boss. The other makes the
 * generated levels again from the seed and difficulty in their table row and expects the very same
 * text, so a change to the generator calls for new files as well.
 */
#include "board/LevelFile.hpp"
#include "board/Supporter.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "support/PlayFixture.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelFiles.hpp"
#include "tools/levelgen/LevelMaker.hpp"
#include "tools/levelgen/LevelRow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace glimmerix;

namespace {

const std::filesystem::path RESOURCES = GLIMMERIX_RESOURCES_DIR;

std::string LevelText(int level)
{
    return LevelFiles::Read(RESOURCES, level);
}

std::map<int, LevelRow> Table()
{
    std::map<int, LevelRow> rows;
    for (const LevelRow& row : LevelRow::ReadTable((RESOURCES / "levels.csv").string())) {
        // A second row for the same level would replace the first, leaving the map smaller than
        // the number of levels, which the size check below notices.
        rows[row.level] = row;
    }
    return rows;
}

// One table over the whole map: every level reads, builds a board with a move
// and, every third level, fights the boss its file names.
TEST(ShippedLevels, EveryLevelBuildsABoardWithAMoveAndItsBoss)
{
    for (int level = 1; level <= DifficultyCurve::LEVELS; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::string text = LevelText(level);
        const LevelFile::Result parsed = LevelFile::Parse(std::to_string(level), text);
        ASSERT_TRUE(parsed.content) << parsed.error;
        PlayOptions options;
        options.level = std::to_string(level);
        // Only the level number is set here and no level text is handed in.
        PlayFixture play(options);
        play.OpenAndSettle();
        ASSERT_NE(Supporter::sp, nullptr);
        // True is read here as a move being left, the reverse of what the name suggests.
        EXPECT_TRUE(Supporter::sp->isNoMoreMove());
        // Worked out from the level number alone, so it checks the game's own flag independently.
        const bool boss = level % LevelFile::BOSS_LEVEL_EVERY == 0;
        EXPECT_EQ(GameController::action->isBossLevel, boss);
        if (boss) {
            EXPECT_GT(parsed.content->bossPower, 0);
            EXPECT_EQ(GameController::action->bossHealth, parsed.content->bossPower);
            EXPECT_EQ(EffectSpawner::effect->bossNumber, parsed.content->bossNumber);
        } else {
            // A level without a boss needs at least one cell to clear.
            EXPECT_GT(GameController::action->CellNotEmpty, 0);
        }
    }
}

TEST(ShippedLevels, EveryGeneratedLevelComesBackFromItsSeed)
{
    const std::map<int, LevelRow> rows = Table();
    ASSERT_EQ(rows.size(), static_cast<size_t>(DifficultyCurve::LEVELS));
    for (const auto& [level, row] : rows) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(row.handmade, level <= DifficultyCurve::HANDMADE);
        if (!row.handmade) {
            // Whole texts are compared, so even a change in spacing or line order counts as a
            // difference.
            EXPECT_EQ(LevelMaker::Make(level, row.seed, row.difficulty).text, LevelText(level));
        }
    }
}

} // namespace
