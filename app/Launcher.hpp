#pragma once

#include "app/CommandLine.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace eng {
class Engine;
class Hand;
}

namespace glimmerix {

// Starts the game as the options say: data folder and log file, settings
// store, random seed, resources, the screens, then the headless or the window
// backend. Returns the process exit code.
class Launcher {
public:
    static constexpr int SCREENSHOT_FRAMES = 30;
    static constexpr const char* LOG_FILE_NAME = "glimmerix.log";

    // Plays one frame of a driven run: called before every frame; false ends the run.
    using FramePlayer = std::function<bool()>;
    // Makes the frame player once the window's engine (its screens
    // registered) and hand exist; both outlive it.
    using FramePlayerMaker = std::function<FramePlayer(eng::Engine&, eng::Hand&)>;

    static int Run(const Options& options);
    // A run of the bot or the monkey in a real window (--window), played by
    // what `make` returns through the window's own event queue. Returns the
    // process exit code; 1 when no window could be opened.
    static int RunDriven(const Options& options, uint64_t seed, const FramePlayerMaker& make);
    // The browser page's start: everything Run sets up, then the page's frames
    // (played by the bot, drawn as it goes, when `botPlays`). Returns while the
    // game goes on; what it sets up lives as long as the page.
    static int RunInBrowser(const Options& options, bool botPlays);

private:
    // Returns the seed of the random numbers (the one given, else a new one).
    static uint64_t Prepare(const Options& options);
    static void OpenFirstScreen(eng::Engine& engine, const Options& options);
    // The advertising network and the share sheet the options and the backend call for.
    static void ChoosePlatform(const Options& options);
    static int RunHeadless(const Options& options);
    // These two live with the window backend, or say it is missing.
    static int RunWindow(const Options& options);
    static bool SaveOffscreen(const std::filesystem::path& file);
    // Without a window the shared text stays in the process.
    static bool CopyToMemory(const std::string& text);
    static void InstallShareSheet(std::function<bool(const std::string&)> copy);
};

} // namespace glimmerix
