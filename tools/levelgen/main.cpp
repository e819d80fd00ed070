// Makes and checks the levels of the map. See the README, "Levels".
//   levelgen make  --resources DIR [--from A] [--to B] [--only normal|boss|outside] [--jobs N]
//   levelgen check --resources DIR [--from A] [--to B] [--only normal|boss|outside] [--jobs N] [--table FILE]
//   levelgen merge --resources DIR --table FILE
//   levelgen curve --resources DIR --picture FILE
//   levelgen sheet --resources DIR --picture FILE
//   levelgen show  --level L --seed S --difficulty P
//   levelgen play  --resources DIR --level L

#include "tools/levelgen/BoardSheet.hpp"
#include "tools/levelgen/CurvePicture.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelCheck.hpp"
#include "tools/levelgen/LevelFiles.hpp"
#include "tools/levelgen/LevelMaker.hpp"
#include "tools/levelgen/LevelRow.hpp"
#include "tools/levelgen/LevelSearch.hpp"
#include "tools/levelgen/LevelValidator.hpp"
#include "tools/levelgen/WorkerPool.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

constexpr int DEFAULT_JOBS = 6;
// Lies directly in the resources folder; make and merge rewrite it, and curve draws from it.
constexpr const char* TABLE = "levels.csv";
constexpr const char* USAGE =
    "usage: levelgen make  --resources DIR [--from A] [--to B] [--only normal|boss|outside] [--jobs N]\n"
    "       levelgen check --resources DIR [--from A] [--to B] [--only normal|boss|outside] [--jobs N] [--table FILE]\n"
    "       levelgen merge --resources DIR --table FILE\n"
    "       levelgen curve --resources DIR --picture FILE\n"
    "       levelgen sheet --resources DIR --picture FILE\n"
    "       levelgen show  --level L --seed S --difficulty P\n"
    "       levelgen play  --resources DIR --level L\n";

struct Args {
    std::string command;
    std::filesystem::path resources;
    int from = 1;
    int to = DifficultyCurve::LEVELS;
    int jobs = DEFAULT_JOBS;
    std::string table;
    std::string picture;
    // "normal" or "boss" keeps only those levels of the range; "outside" only
    // those whose row in the table is outside the making band.
    std::string only;
    int level = 0;
    uint64_t seed = 0;
    int difficulty = 0;
};

// Reads name and value pairs after the command. An unknown name, or a number that does not parse
// or fit, gives no arguments at all, and main answers with the usage text. Which options a command
// needs is decided in main.
std::optional<Args> ParseArgs(int argc, char** argv)
{
    if (argc < 2) {
        return std::nullopt;
    }
    Args args;
    args.command = argv[1];
    try {
        for (int i = 2; i + 1 < argc; i += 2) {
            const std::string name = argv[i];
            const std::string value = argv[i + 1];
            if (name == "--resources") {
                args.resources = value;
            } else if (name == "--from") {
                args.from = std::stoi(value);
            } else if (name == "--to") {
                args.to = std::stoi(value);
            } else if (name == "--jobs") {
                // WorkerPool::Run needs at least one place, or it would loop without ever starting
                // a child.
                args.jobs = std::max(1, std::stoi(value));
            } else if (name == "--table") {
                args.table = value;
            } else if (name == "--only") {
                args.only = value;
            } else if (name == "--picture") {
                args.picture = value;
            } else if (name == "--level") {
                args.level = std::stoi(value);
            } else if (name == "--seed") {
                args.seed = std::stoull(value);
            } else if (name == "--difficulty") {
                args.difficulty = std::stoi(value);
            } else {
                return std::nullopt;
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The program name, the command and whole pairs make an even count. For `show --level` argc is
    // 3: the name has no value, so the loop above passed over it.
    if (argc % 2 != 0) {
        return std::nullopt;
    }
    // Cuts the range to the levels there are, so `--from 0` starts at 1. A start beyond the end is
    // let through and gives an empty list in Levels. The single level of show and play is not cut.
    args.from = std::max(args.from, 1);
    args.to = std::min(args.to, DifficultyCurve::LEVELS);
    return args;
}

// A level without a row counts as outside, so `make --only outside` also makes levels the table
// does not hold yet. Make applies the same band to its new rows.
bool OutsideTheBand(const std::map<int, LevelRow>& table, int level)
{
    const auto it = table.find(level);
    return it == table.end()
           || !LevelSearch::InBand(level, it->second.played, DifficultyCurve::MAKE_BAND, DifficultyCurve::EXPERT_MAKE_PASS);
}

// Keyed by level, so going through the map gives the rows in level order; of two rows for one
// level the later one stands.
std::map<int, LevelRow> ReadTable(const Args& args)
{
    std::map<int, LevelRow> rows;
    for (const LevelRow& row : LevelRow::ReadTable((args.resources / TABLE).string())) {
        rows[row.level] = row;
    }
    return rows;
}

// Lists the levels of the range that --only keeps, in rising order. The table is read just for
// "outside", and a word other than the three known ones keeps no level.
std::vector<int> Levels(const Args& args)
{
    const std::map<int, LevelRow> table = args.only == "outside" ? ReadTable(args) : std::map<int, LevelRow>{};
    std::vector<int> levels;
    for (int level = args.from; level <= args.to; ++level) {
        const bool boss = DifficultyCurve::IsBoss(level);
        const bool kept = args.only.empty() || args.only == (boss ? "boss" : "normal")
                          || (args.only == "outside" && OutsideTheBand(table, level));
        if (kept) {
            levels.push_back(level);
        }
    }
    return levels;
}

// A private folder for a worker's candidate files.
std::filesystem::path Scratch()
{
    // MakeOne calls this inside a worker, where getpid gives the child's own number, so workers
    // running side by side do not share a folder.
    return std::filesystem::temp_directory_path() / ("levelgen-" + std::to_string(getpid()));
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A hand-made level keeps its file; it is played like the others. So is a
// file tried by hand with `play`.
LevelRow PlayFileAsIs(const Args& args, int level)
{
    // This validator reads from the resources folder itself. Neither PlayFile nor Complete calls
    // Write, so the level's file stays as it is.
    LevelValidator validator(args.resources);
    LevelRow row;
    row.level = level;
    row.handmade = true;
    row.facts = LevelFacts::Read(level, LevelFiles::Read(args.resources, level)).value_or(LevelFacts{});
    row.target = DifficultyCurve::Target(level);
    row.pattern = "hand";
    row.played = validator.PlayFile(level);
    // PlayFile has to come first: it plays the expert, which Complete does not, and the median
    // player's first 48 seeds, from which Complete goes on.
    validator.Complete(level, row.played);
    return row;
}

// Runs in a worker and returns the level's table row as CSV. Levels up to HANDMADE are only
// played; for the others candidates go to a scratch folder, and just the level found is written to
// the resources. An empty string stands for a file that could not be written.
std::string MakeOne(const Args& args, int level)
{
    if (level <= DifficultyCurve::HANDMADE) {
        return PlayFileAsIs(args, level).Csv();
    }
    const std::filesystem::path scratch = Scratch();
    FoundLevel found;
    {
        // The block ends the validator, and with it the override to the scratch folder, before
        // that folder is removed.
        LevelValidator validator(scratch);
        LevelSearch search(validator);
        found = search.Find(level);
    }
    std::filesystem::remove_all(scratch);
    if (!LevelFiles::Write(args.resources, level, found.text)) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", LevelFiles::Path(args.resources, level).c_str());
        return "";
    }
    return found.row.Csv();
}

// Starts from the whole table, so rows of levels outside this run are kept when it is written
// back. The first function runs in the workers and the second here in the parent, so only the
// second can usefully change `rows` and `outOfBand`.
int Make(const Args& args)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string tablePath = (args.resources / TABLE).string();
    std::map<int, LevelRow> rows = ReadTable(args);
    int outOfBand = 0;
    WorkerPool::Run(Levels(args), args.jobs, [&](int level) { return MakeOne(args, level); },
        [&](int level, const std::string& line) {
            // Without a readable row the level's old row, if there is one, stays in the table, and
            // the level is counted with those out of band.
            const std::optional<LevelRow> row = LevelRow::Parse(line);
            if (!row) {
                ++outOfBand;
                return;
            }
            rows[level] = *row;
            const bool in = LevelSearch::InBand(level, row->played, DifficultyCurve::MAKE_BAND,
                DifficultyCurve::EXPERT_MAKE_PASS);
            outOfBand += in ? 0 : 1;
            std::printf("%s%s\n", line.c_str(), in ? "" : "  (out of band)");
            std::fflush(stdout);
        });
    std::vector<LevelRow> table;
    for (const auto& [level, row] : rows) {
        table.push_back(row);
    }
    if (!LevelRow::WriteTable(tablePath, table)) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", tablePath.c_str());
        return 1;
    }
    std::printf("levelgen make: levels %d to %d in %.0f s, %d outside the making band\n", args.from, args.to,
        Seconds(start), outOfBand);
    return 0;
}

// Hands each level with its shipped row, or null when the table has none, to LevelCheck::Run in a
// worker and rebuilds the verdict from the line that comes back. Exit code 0 needs both no failed
// level and a passing summary. The "all pass" of the last line speaks of the levels alone, so it
// can still go with exit code 1.
int Check(const Args& args)
{
    const auto start = std::chrono::steady_clock::now();
    const std::map<int, LevelRow> shipped = ReadTable(args);
    std::vector<LevelRow> rows;
    std::vector<std::string> failures;
    WorkerPool::Run(Levels(args), args.jobs,
        [&](int level) {
            const auto it = shipped.find(level);
            return LevelCheck::Run(args.resources, level, it == shipped.end() ? nullptr : &it->second).Line();
        },
        [&](int level, const std::string& line) {
            const LevelCheck::Verdict verdict = LevelCheck::Verdict::FromLine(line);
            if (!verdict.problem.empty()) {
                failures.push_back("level " + std::to_string(level) + ": " + verdict.problem);
                std::printf("FAIL level %d: %s\n", level, verdict.problem.c_str());
                // Workers forked later would write out a copy of anything still buffered.
                std::fflush(stdout);
            }
            if (verdict.row) {
                rows.push_back(*verdict.row);
            }
        });
    // The rows came in the order the workers ended; the summary and the table get them in level
    // order.
    std::sort(rows.begin(), rows.end(), [](const LevelRow& a, const LevelRow& b) { return a.level < b.level; });
    if (!args.table.empty()) {
        LevelRow::WriteTable(args.table, rows);
    }
    const std::string summary = LevelCheck::Summary(rows);
    std::printf("%s\n", summary.c_str());
    const int levels = static_cast<int>(Levels(args).size());
    std::printf("levelgen check: %d levels in %.0f s with %d jobs: %s\n", levels, Seconds(start), args.jobs,
        failures.empty() ? "all pass" : (std::to_string(failures.size()) + " fail").c_str());
    return failures.empty() && LevelCheck::SummaryPasses(rows) ? 0 : 1;
}

int Curve(const Args& args)
{
    const std::vector<LevelRow> rows = LevelRow::ReadTable((args.resources / TABLE).string());
    if (rows.empty() || !CurvePicture::Write(rows, args.picture)) {
        std::fprintf(stderr, "levelgen: cannot draw %s from %s\n", args.picture.c_str(),
            (args.resources / TABLE).c_str());
        return 1;
    }
    return 0;
}

// Copies the fresh seeds' figures of a check's table into the level table.
int Merge(const Args& args)
{
    const std::string tablePath = (args.resources / TABLE).string();
    std::map<int, LevelRow> rows = ReadTable(args);
    const std::vector<LevelRow> checked = LevelRow::ReadTable(args.table);
    // A checked level that the table lacks is passed over, and all other figures of a row stay as
    // they were.
    for (const LevelRow& row : checked) {
        const auto it = rows.find(row.level);
        if (it != rows.end()) {
            it->second.played.freshExpert = row.played.freshExpert;
            it->second.played.freshCasual = row.played.freshCasual;
        }
    }
    std::vector<LevelRow> table;
    for (const auto& [level, row] : rows) {
        table.push_back(row);
    }
    // The empty test comes first, so a check's table that gives no rows leaves the level table
    // untouched.
    if (checked.empty() || !LevelRow::WriteTable(tablePath, table)) {
        std::fprintf(stderr, "levelgen: cannot merge %s into %s\n", args.table.c_str(), tablePath.c_str());
        return 1;
    }
    return 0;
}

// Prints what LevelMaker makes from the level, seed and difficulty, the text first and the pattern
// below it. No validator is involved, so nothing is played.
int Show(const Args& args)
{
    const MadeLevel made = LevelMaker::Make(args.level, args.seed, args.difficulty);
    std::fputs(made.text.c_str(), stdout);
    std::fprintf(stdout, "\n%s\n", made.pattern.c_str());
    return 0;
}

} // namespace

// Exit code 0 means done, 1 that the command failed or the check did not pass, 2 that the command
// line or the resources folder is wrong. A command short of an option tested below, such as
// `merge` without --table or `play` without --level, matches no branch and falls through to the
// usage text.
int main(int argc, char** argv)
{
    const std::optional<Args> args = ParseArgs(argc, argv);
    if (!args) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const bool needsResources = args->command != "show";
    // Without --resources the path is empty, and this looks for Maps in the working directory.
    if (needsResources && !std::filesystem::is_directory(args->resources / "Maps")) {
        std::fprintf(stderr, "levelgen: %s has no Maps folder\n", args->resources.c_str());
        return 2;
    }
    if (args->command == "make") {
        return Make(*args);
    }
    if (args->command == "check") {
        return Check(*args);
    }
    if (args->command == "merge" && !args->table.empty()) {
        return Merge(*args);
    }
    if (args->command == "curve" && !args->picture.empty()) {
        return Curve(*args);
    }
    if (args->command == "sheet" && !args->picture.empty()) {
        if (!BoardSheet::Write(args->resources, args->picture)) {
            std::fprintf(stderr, "levelgen: cannot draw %s\n", args->picture.c_str());
            return 1;
        }
        return 0;
    }
    if (args->command == "show" && args->level > 0) {
        return Show(*args);
    }
    if (args->command == "play" && args->level > 0) {
        // The row is printed and not stored, so trying a file by hand leaves the table alone.
        std::printf("%s\n%s\n", LevelRow::Header().c_str(), PlayFileAsIs(*args, args->level).Csv().c_str());
        return 0;
    }
    std::fputs(USAGE, stderr);
    return 2;
}
