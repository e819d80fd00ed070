#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// The real executable under a virtual X display, for what only the window shows.

inline bool HaveXvfb()
{
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

inline constexpr const char* NO_XVFB =
    "xvfb-run is not installed (apt-get install xvfb xauth); the real-window check is skipped";

// Runs the game with `arguments` in a window of its own display, its output
// in `output`; returns std::system's status. A real window loads the
// system's GL driver and D-Bus, which keep allocations until the process
// ends; those are suppressed by library name, so a leak of our own still
// fails the run; the list of suppressions used is left out of the output,
// which tests read as the player's terminal. `environment` goes before the
// command (e.g. "SDL_AUDIODRIVER=dummy").
inline int RunUnderXvfb(const std::string& arguments, const std::filesystem::path& output,
                        const std::string& environment = "")
{
    const std::string command = std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=")
                                + GLIMMERIX_LSAN_SUPPRESSIONS + " " + environment
                                + " xvfb-run -a -s '-screen 0 1024x1024x24' '" + GLIMMERIX_EXE + "' " + arguments
                                + " >'" + output.string() + "' 2>&1";
    return std::system(command.c_str());
}
