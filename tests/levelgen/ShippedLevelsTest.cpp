#include "board/Cell.hpp"
#include "board/GribManager.hpp"
#include "board/LevelFile.hpp"
#include "board/Supporter.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Introductions.hpp"
#include "support/PlayFixture.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelFiles.hpp"
#include "tools/levelgen/LevelMaker.hpp"
#include "tools/levelgen/LevelRow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

BoardGrid<int32_t> Codes(int level)
{
    const LevelFile::Result parsed = LevelFile::Parse(std::to_string(level), LevelText(level));
    return parsed.content ? parsed.content->codes : BoardGrid<int32_t>{};
}

// Which cells are holes, as one string.
std::string Outline(const BoardGrid<int32_t>& codes)
{
    std::string outline;
    for (const auto& column : codes) {
        for (const int32_t code : column) {
            outline += code == LevelFile::HOLE ? 'x' : '.';
        }
    }
    return outline;
}

std::set<std::string> Arrangements(const LevelRow& row)
{
    std::set<std::string> names;
    std::stringstream in(row.pattern);
    for (std::string name; std::getline(in, name, '+');) {
        names.insert(name);
    }
    return names;
}

constexpr int STRETCH = 60;
constexpr int FAMILY_LEVELS = 20;
constexpr int FAMILIES = 10;

// The figures the map promises for its boards: outlines of their own, hardly
// a plain rectangle, never the outline of the level before, many patterns
// used often, and something new in every stretch of the map.
TEST(ShippedLevels, BoardsVaryAcrossTheMap)
{
    std::set<std::string> outlines;
    int rectangles = 0;
    std::string before;
    for (int level = 1; level <= DifficultyCurve::LEVELS; ++level) {
        const std::string outline = Outline(Codes(level));
        EXPECT_NE(outline, before) << "level " << level << " has the outline of the level before";
        rectangles += outline.find('x') == std::string::npos ? 1 : 0;
        outlines.insert(outline);
        before = outline;
    }
    EXPECT_GE(outlines.size(), 450u);
    EXPECT_LE(rectangles, DifficultyCurve::LEVELS / 20);

    std::map<std::string, int> uses;
    std::map<std::string, int> first;
    for (const auto& [level, row] : Table()) {
        for (const std::string& name : Arrangements(row)) {
            ++uses[name];
            first.emplace(name, level);
        }
    }
    const auto often = std::count_if(uses.begin(), uses.end(), [](const auto& use) { return use.second >= FAMILY_LEVELS; });
    EXPECT_GE(often, FAMILIES);
    std::set<int> stretches;
    for (const auto& [name, level] : first) {
        stretches.insert((level - 1) / STRETCH);
    }
    for (int stretch = 0; stretch < DifficultyCurve::LEVELS / STRETCH; ++stretch) {
        EXPECT_EQ(stretches.count(stretch), 1u) << "nothing new in levels " << stretch * STRETCH + 1 << " to "
                                                << (stretch + 1) * STRETCH;
    }
}

// What a cell code shows, as the introductions name it.
bool Shows(std::string_view ingredient, int32_t code)
{
    const Cell cell = GribManager::SetCell(code, 0, 0);
    const bool layered = cell.CellType > Cell::PLAIN;
    if (ingredient == "two_layers") {
        return cell.CellType == Cell::PLAIN + 2;
    }
    if (ingredient == "three_layers") {
        return cell.CellType == Cell::PLAIN + 3;
    }
    if (ingredient == "ice" || ingredient == "ice_on_layers") {
        return cell.CellEffect == Cell::ICE && (ingredient == "ice" || layered);
    }
    return cell.CellEffect == Cell::LOCK && (ingredient == "locks" || layered);
}

// Nothing comes before its card: every ingredient and arrangement first
// appears on the level whose card introduces it, in the table's order.
TEST(ShippedLevels, EachIngredientAndArrangementFirstComesWithItsCard)
{
    const std::map<int, LevelRow> rows = Table();
    int previous = 0;
    for (const Introduction& intro : Introductions::ALL) {
        SCOPED_TRACE(std::string(intro.name));
        EXPECT_GT(intro.level, previous);
        previous = intro.level;
        const bool ingredient = intro.level <= DifficultyCurve::HANDMADE
                                || intro.name.find("layers") != std::string_view::npos;
        int firstLevel = 0;
        for (int level = 1; level <= DifficultyCurve::LEVELS && firstLevel == 0; ++level) {
            const BoardGrid<int32_t> codes = Codes(level);
            const auto it = rows.find(level);
            const bool shows = ingredient ? std::any_of(codes.begin(), codes.end(),
                                                [&](const auto& column) {
                                                    return std::any_of(column.begin(), column.end(),
                                                        [&](int32_t code) { return Shows(intro.name, code); });
                                                })
                                          : it != rows.end() && Arrangements(it->second).count(std::string(intro.name)) > 0;
            firstLevel = shows ? level : 0;
        }
        EXPECT_EQ(firstLevel, intro.level);
    }
}

// Bosses grow smoothly with the map: from level 12 on the median player
// needs at least a minute of the clock on every one, and no boss has 60 %
// more power than the boss before or after it (a search free to trade power
// against the board let neighbours differ by a factor of two).
TEST(ShippedLevels, BossesGrowSmoothlyAlongTheMap)
{
    constexpr int FIRST_HARD_BOSS = 12;
    constexpr double LEAST_CLOCK = 60;
    constexpr double NEIGHBOUR_RATIO = 1.6;
    const std::map<int, LevelRow> rows = Table();
    std::vector<const LevelRow*> bosses;
    for (const auto& [level, row] : rows) {
        if (level >= FIRST_HARD_BOSS && row.Boss()) {
            bosses.push_back(&row);
        }
    }
    ASSERT_FALSE(bosses.empty());
    const auto clock = [](const LevelRow& row) {
        return GribManager::LEVEL_TIME - row.played.casual.MeanSecondsLeft();
    };
    for (size_t i = 0; i < bosses.size(); ++i) {
        const LevelRow& boss = *bosses[i];
        SCOPED_TRACE("level " + std::to_string(boss.level));
        EXPECT_GE(clock(boss), LEAST_CLOCK);
        if (i > 0) {
            const double before = bosses[i - 1]->facts.bossPower;
            const double power = boss.facts.bossPower;
            EXPECT_LE(std::max(power, before) / std::min(power, before), NEIGHBOUR_RATIO);
        }
    }
}

} // namespace
