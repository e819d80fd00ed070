/*
 * Turns level rows into comma-separated lines and back, and reads and writes whole tables of them.
 * Csv writes its columns in the order HEADER names them and Parse walks the same order with a
 * running index, so a changed column has to change in all three and in FIELDS. The table holds
 * rounded rates instead of the players' sums; Restore rebuilds the sums, so a row read back can
 * differ slightly from the one written.
 */
#include "tools/levelgen/LevelRow.hpp"

#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelFiles.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace glimmerix;

namespace {

constexpr const char* HEADER = "level,kind,made,cells,holes,layered_cells,layers,locks,ice,boss_power,boss_number,"
                               "seed,difficulty,target,expert_runs,expert_pass,median_runs,median_pass,expert_stars,"
                               "median_stars,expert_three_stars,expert_seconds_left,median_seconds_left,"
                               "median_attempts_per_win,fast_runs,fast_pass,slow_runs,slow_pass,population_runs,"
                               "population_pass,fresh_expert_runs,fresh_expert_pass,fresh_median_runs,fresh_median_pass,"
                               "pattern";
// The number of names in HEADER; Parse turns down a line with any other count.
constexpr int FIELDS = 35;
constexpr const char* BOSS = "boss";
constexpr const char* NORMAL = "normal";
constexpr const char* HANDMADE = "hand";
constexpr const char* GENERATED = "generated";

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Knows no quoting, so each comma ends a field. An empty last field adds no entry: "a,b," gives
// two.
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

std::string Rate(const PlayerRecord& record)
{
    return std::to_string(record.runs) + "," + Fixed(record.PassRate(), 3);
}

// Sets a record's sums back from the rates the table shows.
void Restore(PlayerRecord& record, int runs, double pass, double stars = 0, double threeStars = 0,
    double secondsLeft = 0)
{
    record.runs = runs;
    // Rounds to the nearest whole win: 3 runs at 0.333 give 0.999, so 1 win. Three decimals are
    // enough to bring back the exact count below 1000 runs.
    record.won = static_cast<int>(pass * runs + 0.5);
    record.stars = stars * runs;
    record.threeStars = static_cast<int>(threeStars * runs + 0.5);
    // Scales by the wins, not the runs, so `won` must be set first: 40 runs at 0.75 with 12.5
    // seconds left give 30 wins and 375 seconds.
    record.secondsLeft = secondsLeft * record.won;
}

} // namespace

bool LevelRow::Boss() const
{
    return DifficultyCurve::IsBoss(level);
}

std::string LevelRow::Header()
{
    return HEADER;
}

std::string LevelRow::Csv() const
{
    const PlayerRecord& e = played.expert;
    // The casual player's figures go out under the table's median columns.
    const PlayerRecord& c = played.casual;
    std::string line = std::to_string(level) + "," + (Boss() ? BOSS : NORMAL) + "," + (handmade ? HANDMADE : GENERATED);
    for (const int value : {facts.cells, facts.holes, facts.layeredCells, facts.layers, facts.locks, facts.ice,
             facts.bossPower, facts.bossNumber}) {
        line += "," + std::to_string(value);
    }
    line += "," + std::to_string(seed) + "," + std::to_string(difficulty) + "," + Fixed(target, 3);
    line += "," + std::to_string(e.runs) + "," + Fixed(e.PassRate(), 3) + "," + std::to_string(c.runs) + ","
            + Fixed(c.PassRate(), 3);
    line += "," + Fixed(e.MeanStars(), 2) + "," + Fixed(c.MeanStars(), 2) + "," + Fixed(e.ThreeStarRate(), 3) + ","
            + Fixed(e.MeanSecondsLeft(), 1) + "," + Fixed(c.MeanSecondsLeft(), 1);
    // A player who wins a share p of their tries needs 1 / p of them a win.
    line += "," + Fixed(c.won > 0 ? 1 / c.PassRate() : 0, 2);
    for (const PlayerRecord* record : {&played.fast, &played.slow, &played.population, &played.freshExpert,
             &played.freshCasual}) {
        line += "," + Rate(*record);
    }
    // The pattern is written as it stands, so Parse needs it to be non-empty and free of commas to
    // count the right fields.
    return line + "," + pattern;
}

std::optional<LevelRow> LevelRow::Parse(const std::string& line)
{
    const std::vector<std::string> f = Split(line);
    // The header has as many fields as a row, so only its first name tells it apart. The count is
    // tested first because an empty line has no f[0].
    if (f.size() != FIELDS || f[0] == "level") {
        return std::nullopt;
    }
    try {
        LevelRow row;
        size_t i = 0;
        row.level = std::stoi(f[i++]);
        // The kind is skipped, as Boss() works it out from the level number.
        ++i;
        row.handmade = f[i++] == HANDMADE;
        for (int* value : {&row.facts.cells, &row.facts.holes, &row.facts.layeredCells, &row.facts.layers,
                 &row.facts.locks, &row.facts.ice, &row.facts.bossPower, &row.facts.bossNumber}) {
            *value = std::stoi(f[i++]);
        }
        row.seed = std::stoull(f[i++]);
        row.difficulty = std::stoi(f[i++]);
        row.target = std::stod(f[i++]);
        // Both players' columns are interleaved, so they are gathered here before either record is
        // restored.
        const int expertRuns = std::stoi(f[i++]);
        const double expertPass = std::stod(f[i++]);
        const int casualRuns = std::stoi(f[i++]);
        const double casualPass = std::stod(f[i++]);
        const double expertStars = std::stod(f[i++]);
        const double casualStars = std::stod(f[i++]);
        const double threeStars = std::stod(f[i++]);
        const double expertLeft = std::stod(f[i++]);
        const double casualLeft = std::stod(f[i++]);
        Restore(row.played.expert, expertRuns, expertPass, expertStars, threeStars, expertLeft);
        // The table has no three-star rate for the casual player, so that count comes back as 0.
        Restore(row.played.casual, casualRuns, casualPass, casualStars, 0, casualLeft);
        // Skips the attempts per win, which Csv derives from the casual pass rate.
        ++i;
        for (PlayerRecord* record : {&row.played.fast, &row.played.slow, &row.played.population,
                 &row.played.freshExpert, &row.played.freshCasual}) {
            // Read in a statement of its own because the order in which a call's arguments are
            // evaluated is not fixed, and two i++ in one call could swap the columns.
            const int runs = std::stoi(f[i++]);
            Restore(*record, runs, std::stod(f[i++]));
        }
        row.pattern = f[i++];
        return row;
    } catch (const std::exception&) {
        // A number that does not parse or does not fit its type throws, and the whole line is
        // dropped.
        return std::nullopt;
    }
}

// Lines Parse turns down, the header among them, are passed over silently; a file that cannot be
// opened gives an empty table.
std::vector<LevelRow> LevelRow::ReadTable(const std::string& path)
{
    std::vector<LevelRow> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (std::optional<LevelRow> row = Parse(line)) {
            rows.push_back(*row);
        }
    }
    return rows;
}

bool LevelRow::WriteTable(const std::string& path, const std::vector<LevelRow>& rows)
{
    std::ostringstream out;
    out << Header() << "\n";
    for (const LevelRow& row : rows) {
        out << row.Csv() << "\n";
    }
    return LevelFiles::WriteWhole(path, out.str());
}
