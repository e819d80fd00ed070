#pragma once

#include "bot/PlayerKind.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimmerix {

// What the player asked for on the command line.
struct Options {
    bool help = false;
    bool version = false;
    // Every log line on the terminal, not only the warnings and errors.
    bool verbose = false;
    std::optional<uint64_t> seed;
    std::filesystem::path dataDir;
    std::filesystem::path resources;
    // 0: run until the window closes (or, headless, until the game quits).
    int frames = 0;
    std::filesystem::path screenshot;
    bool headless = false;
    bool artSheet = false;
    // Open this level of the map straight away.
    std::optional<int> level;
    // Start a classic game straight away.
    bool classic = false;
    // Open the level map straight away.
    bool map = false;
    // "gl" or "software" forces that renderer; empty lets the window choose.
    std::string renderer;
    // The bot plays the chosen level (or classic game) `runs` times, headless,
    // one line per run and a summary, as text or JSON.
    bool bot = false;
    int runs = 1;
    PlayerKind player = PlayerKind::Expert;
    bool json = false;
    // With --bot: the bot spends the boosters it has when they help.
    bool boosters = false;
    // The bot's runs use the stored progress instead of a fresh one in memory.
    bool saveProgress = false;
    // With --bot: minutes of a new player's session through the screens, counting the cards; 0 plays runs.
    int sessionMinutes = 0;
    // Random input on every screen for --frames frames, headless.
    bool monkey = false;
    // The bot's or the monkey's runs in a real window, through real events.
    bool window = false;
    // With --window: each frame takes this many milliseconds more (a loaded machine).
    int slowFramesMinMs = 0;
    int slowFramesMaxMs = 0;
    int width = 480;
    int height = 800;
    // The advertising network: the game's own offline promotions, or none that ever fills.
    enum class Ads { House, None };
    Ads ads = Ads::House;
    // No banners and no interstitials; rewarded videos the player asks for still play.
    bool noAds = false;
    // Show one interstitial or rewarded video as soon as one has loaded.
    enum class AdPreview { None, Interstitial, Video };
    AdPreview adPreview = AdPreview::None;
    bool sizeChosen = false;
};

// Parses the options. Each option is one row of a table (name, value, help
// line, what it sets), so adding one is adding a row.
class CommandLine {
public:
    struct Result {
        Options options;
        // One line saying what was wrong; empty when all was understood.
        std::string error;
    };

    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();

private:
    struct Option {
        std::string_view name;
        // Empty for a flag without a value.
        std::string_view value;
        std::string_view help;
        // Returns false when the value is not acceptable.
        std::function<bool(Options&, std::string_view)> apply;
    };

    // What the value of an option may not start with: the next option.
    static constexpr std::string_view OPTION_START = "--";
    // Options that ask for two different runs.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> EXCLUSIVE = {{
        {"--level", "--classic"},
        {"--map", "--level"},
        {"--map", "--classic"},
        {"--art-sheet", "--map"},
        {"--art-sheet", "--level"},
        {"--art-sheet", "--classic"},
        {"--art-sheet", "--bot"},
        {"--art-sheet", "--monkey"},
        {"--bot", "--monkey"},
        {"--screenshot", "--bot"},
        {"--screenshot", "--monkey"},
        {"--window", "--headless"},
        {"--window", "--session"},
    }};
    // Options that mean something only beside one of the other two (an empty
    // name is no option).
    static constexpr std::array<std::pair<std::string_view, std::array<std::string_view, 2>>, 7> NEEDS = {{
        {"--runs", {"--bot", ""}},
        {"--session", {"--bot", ""}},
        {"--boosters", {"--bot", ""}},
        {"--save-progress", {"--bot", ""}},
        {"--json", {"--bot", "--monkey"}},
        {"--window", {"--bot", "--monkey"}},
        {"--slow-frames", {"--window", ""}},
    }};

    static const std::vector<Option>& Table();
    static const Option* Find(std::string_view name);
    // An error line, empty when the value is taken.
    static std::string Apply(const Option& option, std::string_view value, Options& options);
    static std::string NeedsValue(const Option& option);
    static std::string CheckTogether(const std::vector<std::string_view>& given);
    // The folders named must be folders; the resources folder must exist.
    static std::string CheckFolders(const Options& options);
};

} // namespace glimmerix
