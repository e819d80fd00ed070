// The command line on any arguments (the input split at NUL bytes): it never
// crashes, an error is one line, and options it accepts hold together.
#include "app/CommandLine.hpp"
#include "fuzz/FuzzChecks.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

// True when an option took the next option as its value, as "--data" would in place of a path. An
// empty path gives false, so a value that was not given passes.
bool StartsWithOption(const std::filesystem::path& value)
{
    return value.string().starts_with("--");
}

// An option that was not given can only be told by its resting value here: runs 1, minutes and
// milliseconds 0, an empty path. The rules that tie one option to another compare with those
// values.
void CheckAccepted(const Options& o)
{
    fuzz::Require(!(o.level && o.classic), "--level and --classic are not taken together");
    fuzz::Require(!(o.bot && o.monkey), "--bot and --monkey are not taken together");
    fuzz::Require(!o.artSheet || !(o.level || o.classic || o.bot || o.monkey), "--art-sheet is taken alone");
    // A run count of 1 looks the same whether it was typed or left out, so it passes without
    // --bot; 2 does not.
    fuzz::Require((o.runs == 1 && !o.boosters && !o.saveProgress) || o.bot,
        "--runs, --boosters and --save-progress are taken only with --bot");
    fuzz::Require(!o.json || o.bot || o.monkey, "--json is taken only with --bot or --monkey");
    fuzz::Require(!o.window || ((o.bot || o.monkey) && !o.headless && o.sessionMinutes == 0),
                  "--window is taken only with --bot or --monkey, and not with --headless or --session");
    fuzz::Require((o.slowFramesMinMs == 0 && o.slowFramesMaxMs == 0) || o.window,
                  "--slow-frames is taken only with --window");
    // 0 to 0 passes as no range given, and equal ends such as 5 to 5 pass too; 9 to 5 fails.
    fuzz::Require(o.slowFramesMinMs >= 0 && o.slowFramesMinMs <= o.slowFramesMaxMs,
                  "a slow frame's range runs upwards");
    fuzz::Require(!o.level || (*o.level >= 1 && *o.level <= 720), "a level is on the map");
    fuzz::Require(o.frames >= 0 && o.runs >= 1, "counts are positive");
    fuzz::Require(!StartsWithOption(o.dataDir) && !StartsWithOption(o.resources) && !StartsWithOption(o.screenshot),
        "no value is the next option");
    // With an error code passed in, a path that cannot be examined gives false instead of
    // throwing, so it breaks the rule rather than escaping as an exception.
    std::error_code error;
    fuzz::Require(o.resources.empty() || std::filesystem::is_directory(o.resources, error),
        "the resources folder exists");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    std::vector<std::string> args;
    std::string current;
    // Each NUL ends an argument, even an empty one, and the rest after the loop is the last. So n
    // NULs give n + 1 arguments: "a", NUL, "b" gives two, and empty input gives one empty
    // argument.
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(std::move(current));
            // A moved-from string holds an unspecified value, so it is emptied before the next
            // argument is gathered.
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(std::move(current));

    const CommandLine::Result result = CommandLine::Parse(args);
    if (result.error.empty()) {
        CheckAccepted(result.options);
        return 0;
    }
    fuzz::Require(result.error.find('\n') == std::string::npos, "an error is one line");
    // Made before the write, because it covers only the lines logged while it lives.
    const fuzz::LogLinesCheck log;
    eng::Log::Write(result.error);
    return 0;
}
