#pragma once

#include "app/CommandLine.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace eng {
class Engine;
}

namespace glimmerix {

// Starts the game as the options say: data folder and log file, settings
// store, random seed, resources, the screens, then the headless or the window
// backend. Returns the process exit code.
class Launcher {
public:
    static constexpr int SCREENSHOT_FRAMES = 30;
    static constexpr const char* LOG_FILE_NAME = "glimmerix.log";

    static int Run(const Options& options);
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
