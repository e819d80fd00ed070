/*
 * Turns the program's arguments into Options, or into one line saying what was wrong. Parse looks
 * each argument up in the table and lets that row's function check and store the value, stopping
 * at the first error. The names seen are collected on the way, because the checks that follow need
 * all of them: first which options exclude or need one another, then whether the folders on disk
 * fit. Usage prints the same table, so a new row is parsed and listed in the help at once.
 */
#include "app/CommandLine.hpp"

#include "engine/Log.hpp"
#include "progress/PlayerUtils.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace glimmerix {

namespace {

// Both limits are themselves allowed: 16x16 and 8192x8192 pass, 15x800 does not.
constexpr int MAX_SIDE = 8192;
constexpr int MIN_SIDE = 16;

// Takes the text only if all of it is one number that fits T: from_chars skips no spaces, accepts
// no plus sign and reports overflow as an error, and the test of the end refuses leftovers. For
// "12x" it has already written 12 to `out` when it returns false, so callers parse into a local
// variable and copy it after success.
template <class T>
bool ParseNumber(std::string_view text, T& out)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && !text.empty();
}

bool ParsePositive(std::string_view text, int& out)
{
    int value = 0;
    if (!ParseNumber(text, value) || value <= 0) {
        return false;
    }
    out = value;
    return true;
}

bool ParseSize(std::string_view text, int& width, int& height)
{
    const size_t x = text.find('x');
    int w = 0;
    int h = 0;
    // The test for a missing x must come first. With npos, x + 1 wraps round to 0, both parts
    // would be the whole text, and "600" would pass as 600x600. For "480x800" x is 3 and the parts
    // are "480" and "800"; in "480x800x2" the second part is "800x2" and fails.
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) ||
        w < MIN_SIDE || h < MIN_SIDE || w > MAX_SIDE || h > MAX_SIDE) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

// "MIN-MAX" milliseconds, MIN <= MAX, neither above a second.
bool ParseMsRange(std::string_view text, int& low, int& high)
{
    constexpr int MAX_MS = 1000;
    const size_t dash = text.find('-');
    int lo = 0;
    int hi = 0;
    // "100-300" gives 100 and 300. In "-5-10" the first dash is at 0, so the lower part is empty
    // and refused; in "5--10" the upper part reads as -10, which is below 5. As with the size, the
    // test for npos keeps a lone "100" from being read as both ends.
    if (dash == std::string_view::npos || !ParseNumber(text.substr(0, dash), lo)
        || !ParseNumber(text.substr(dash + 1), hi) || lo < 0 || hi < lo || hi > MAX_MS) {
        return false;
    }
    low = lo;
    high = hi;
    return true;
}

} // namespace

// Built on the first call and unchanged afterwards, so the pointers Find returns stay valid, and
// the names and help texts are views of string literals. An empty second column makes a row a
// flag: Parse then refuses a value and passes an empty one, which the flag's function ignores. The
// assignments in the flag rows return the true they store, which doubles as success.
const std::vector<CommandLine::Option>& CommandLine::Table()
{
    static const std::vector<Option> table = {
        {"--help", "", "show this help and exit", [](Options& o, std::string_view) { return o.help = true; }},
        {"-h", "", "the same as --help", [](Options& o, std::string_view) { return o.help = true; }},
        {"--version", "", "show the version and exit", [](Options& o, std::string_view) { return o.version = true; }},
        {"--verbose", "", "print every log line on the terminal, not only warnings and errors",
         [](Options& o, std::string_view) { return o.verbose = true; }},
        {"--seed", "S", "seed the random numbers, to replay a game",
         [](Options& o, std::string_view v) {
             // Any unsigned 64-bit number will do, 0 included, since the seed is an optional and 0
             // does not mean absent. "-1" is refused because from_chars reads no minus sign for an
             // unsigned type.
             uint64_t seed = 0;
             if (!ParseNumber(v, seed)) {
                 return false;
             }
             o.seed = seed;
             return true;
         }},
        {"--data-dir", "DIR", "keep settings, progress and glimmerix.log in DIR",
         [](Options& o, std::string_view v) {
             o.dataDir = std::filesystem::path(v);
             // "--data-dir=" arrives here as an empty value. It has to be refused, because an
             // empty path elsewhere means that the option was not given.
             return !v.empty();
         }},
        {"--resources", "DIR", "read levels and other game data from DIR",
         [](Options& o, std::string_view v) {
             o.resources = std::filesystem::path(v);
             return !v.empty();
         }},
        {"--frames", "N", "stop after N frames", [](Options& o, std::string_view v) { return ParsePositive(v, o.frames); }},
        {"--screenshot", "FILE", "write the last frame as a PNG (stops after 30 frames unless --frames says otherwise)",
         [](Options& o, std::string_view v) {
             o.screenshot = std::filesystem::path(v);
             return !v.empty();
         }},
        {"--size", "WxH", "window size in pixels (default 480x800)",
         [](Options& o, std::string_view v) { return o.sizeChosen = ParseSize(v, o.width, o.height); }},
        {"--headless", "", "run without a window (fixed 1/60 s frames)",
         [](Options& o, std::string_view) { return o.headless = true; }},
        {"--art-sheet", "", "show every picture of the game in a labelled grid",
         [](Options& o, std::string_view) { return o.artSheet = true; }},
        {"--level", "N", "play level N of the map straight away (1 to 720)",
         [](Options& o, std::string_view v) {
             int level = 0;
             if (!ParsePositive(v, level) || level > PlayerUtils::LEVEL_COUNT) {
                 return false;
             }
             o.level = level;
             return true;
         }},
        {"--classic", "", "start a classic game straight away",
         [](Options& o, std::string_view) { return o.classic = true; }},
        {"--map", "", "open the level map straight away",
         [](Options& o, std::string_view) { return o.map = true; }},
        {"--renderer", "gl|software", "draw with OpenGL or SDL's software renderer (default: software when the OpenGL driver is itself a software rasteriser)",
         [](Options& o, std::string_view v) {
             o.renderer = std::string(v);
             return v == "gl" || v == "software";
         }},
        {"--bot", "", "the bot plays --level N (default 1) or --classic, headless unless --window, and prints each result",
         [](Options& o, std::string_view) { return o.bot = true; }},
        {"--runs", "K", "with --bot: play K runs, seeds S, S+1, ... (default 1)",
         [](Options& o, std::string_view v) { return ParsePositive(v, o.runs); }},
        {"--boosters", "", "with --bot: the bot arms and spends boosters when they help, and counts them",
         [](Options& o, std::string_view) { return o.boosters = true; }},
        {"--player", "expert|casual", "with --bot: the expert (best swap at once) or the casual player (default expert)",
         [](Options& o, std::string_view v) {
             const std::optional<PlayerKind> kind = ParsePlayerKind(v);
             // An unknown kind leaves the player as it was; the false returned below makes it an
             // error.
             o.player = kind.value_or(o.player);
             return kind.has_value();
         }},
        {"--json", "", "with --bot or --monkey: print one JSON object per line",
         [](Options& o, std::string_view) { return o.json = true; }},
        {"--ads", "house|none", "advertising: the game's own offline promotions (default) or a network that never fills",
         [](Options& o, std::string_view v) {
             if (v != "house" && v != "none") {
                 return false;
             }
             o.ads = v == "house" ? Options::Ads::House : Options::Ads::None;
             return true;
         }},
        {"--no-ads", "", "no banners or interstitials (rewarded videos the player asks for still play)",
         [](Options& o, std::string_view) { return o.noAds = true; }},
        {"--ad-preview", "interstitial|video", "show that advertisement as soon as it has loaded (to look at it)",
         [](Options& o, std::string_view v) {
             if (v != "interstitial" && v != "video") {
                 return false;
             }
             o.adPreview = v == "video" ? Options::AdPreview::Video : Options::AdPreview::Interstitial;
             return true;
         }},
        {"--save-progress", "", "with --bot: play on the progress in the data folder and save each win, as a player would",
         [](Options& o, std::string_view) { return o.saveProgress = true; }},
        {"--session", "MINUTES",
         "with --bot: a new player's first MINUTES from the home screen on, through the map and the end panels, "
         "counting the advertising cards",
         [](Options& o, std::string_view v) { return ParsePositive(v, o.sessionMinutes); }},
        {"--monkey", "", "random touches, drags, back keys and button presses for --frames N (default 100000), headless unless --window",
         [](Options& o, std::string_view) { return o.monkey = true; }},
        {"--window", "",
         "with --bot or --monkey: play in a real window, through real mouse, touch and key events at a person's pace",
         [](Options& o, std::string_view) { return o.window = true; }},
        {"--slow-frames", "MIN-MAX",
         "with --window: every frame takes MIN to MAX ms more, as on a loaded machine (e.g. 100-300)",
         [](Options& o, std::string_view v) { return ParseMsRange(v, o.slowFramesMinMs, o.slowFramesMaxMs); }},
    };
    return table;
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args)
{
    Result result;
    // Holds the names from the table, not the arguments as typed, and serves both the test for
    // repeats and CheckTogether. -h and --help are separate rows, so giving both is no repeat.
    std::vector<std::string_view> given;
    for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool hasInline = false;
        // Only the first equals sign splits, so "--data-dir=/a=b" keeps "/a=b" as its value. An
        // argument without one may take its value from the next argument instead.
        if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        const Option* option = Find(arg);
        if (!option) {
            result.error = "Unknown option: " + eng::Log::Quote(args[i]) + " (see --help)";
        } else if (std::find(given.begin(), given.end(), option->name) != given.end()) {
            result.error = std::string(arg) + " is given twice";
        } else if (option->value.empty() && hasInline) {
            result.error = std::string(arg) + " takes no value";
        } else if (!option->value.empty() && !hasInline && i + 1 >= args.size()) {
            // The option is the last argument, so there is no next one to read; this test is what
            // keeps args[++i] below within the list.
            result.error = NeedsValue(*option);
        } else {
            if (!option->value.empty() && !hasInline) {
                // Moving i on here keeps the loop from treating the value as an option of its own.
                value = args[++i];
            }
            given.push_back(option->name);
            result.error = Apply(*option, value, result.options);
        }
    }
    if (result.error.empty()) {
        // Runs only on a list that parsed in full, so that the first mistake typed is the one
        // reported.
        result.error = CheckTogether(given);
    }
    if (result.error.empty()) {
        result.error = CheckFolders(result.options);
    }
    return result;
}

// Matches whole names only, with no abbreviations; null means an unknown option.
const CommandLine::Option* CommandLine::Find(std::string_view name)
{
    const std::vector<Option>& table = Table();
    const auto found = std::find_if(table.begin(), table.end(), [name](const Option& o) { return o.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// Stores one value through its row and turns a refusal into the error line. The test for a leading
// "--" also covers the inline form, so "--data-dir=--x" is refused too. A single dash gets
// through: "--runs -5" reaches the row's own check and fails there as a bad value.
std::string CommandLine::Apply(const Option& option, std::string_view value, Options& options)
{
    // A missing value would otherwise swallow the option after it
    // (--data-dir --headless would make a folder named --headless).
    if (!option.value.empty() && value.starts_with(OPTION_START)) {
        return NeedsValue(option);
    }
    if (!option.apply(options, value)) {
        return "Bad value for " + std::string(option.name) + ": " + eng::Log::Quote(value);
    }
    return {};
}

std::string CommandLine::NeedsValue(const Option& option)
{
    return std::string(option.name) + " needs a value: " + std::string(option.value);
}

// Works on the names given and not on the Options, where a value equal to its default could not be
// told from an option left out: "--runs 1" without --bot is refused although 1 is the default. The
// order on the command line does not matter; the first rule broken in table order is the one
// reported.
std::string CommandLine::CheckTogether(const std::vector<std::string_view>& given)
{
    const auto has = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    for (const auto& [first, second] : EXCLUSIVE) {
        if (has(first) && has(second)) {
            return std::string(first) + " and " + std::string(second) + " cannot be used together";
        }
    }
    for (const auto& [option, needed] : NEEDS) {
        // An empty name only fills the second place in the pair and must not count as present. For
        // --json alone the message names "--bot or --monkey"; for --runs the empty second name
        // leaves just "--bot".
        const bool missing = std::none_of(needed.begin(), needed.end(),
            [&has](std::string_view name) { return !name.empty() && has(name); });
        if (has(option) && missing) {
            return std::string(option) + " only goes with " + std::string(needed.front())
                + (needed.back().empty() ? "" : " or " + std::string(needed.back()));
        }
    }
    return {};
}

std::string CommandLine::CheckFolders(const Options& options)
{
    // With an error_code the file system calls return false on failure instead of throwing. A data
    // folder that does not exist yet passes, since the launcher makes it later; a resources folder
    // must already be there.
    std::error_code error;
    if (!options.dataDir.empty() && std::filesystem::exists(options.dataDir, error)
        && !std::filesystem::is_directory(options.dataDir, error)) {
        return "--data-dir names a file, not a folder: " + eng::Log::Quote(options.dataDir.string());
    }
    if (!options.resources.empty() && !std::filesystem::is_directory(options.resources, error)) {
        return "--resources names no folder: " + eng::Log::Quote(options.resources.string());
    }
    return {};
}

std::string CommandLine::Usage()
{
    std::string text = "Usage: glimmerix [options]\n\nOptions:\n";
    constexpr size_t COLUMN = 22;
    for (const Option& option : Table()) {
        std::string left = "  " + std::string(option.name);
        if (!option.value.empty()) {
            left += " " + std::string(option.value);
        }
        // Pads the left part to 22 characters, or by one space if it is longer, so the help text
        // never touches it: "  --help" grows from 8 to 22, "  --ad-preview interstitial|video"
        // from 33 to 34.
        left.resize(std::max(left.size() + 1, COLUMN), ' ');
        text += left + std::string(option.help) + "\n";
    }
    return text;
}

} // namespace glimmerix
