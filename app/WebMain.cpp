#include "app/CommandLine.hpp"
#include "app/Launcher.hpp"
#include "engine/Log.hpp"

#include <exception>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

// The page's own switch: the bot plays the game on the page, drawn as it goes.
constexpr const char* BOT_PLAYS = "--bot-plays";

} // namespace

// The page's entry: the page passes its address's options as arguments.
// Bot, monkey and headless runs play to their end at once and print their
// lines to the page; anything else opens the game on the page.
int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool botPlays = std::erase(arguments, BOT_PLAYS) > 0;
    const CommandLine::Result parsed = CommandLine::Parse(arguments);
    if (!parsed.error.empty()) {
        eng::Log::Warn(parsed.error);
        return 2;
    }
    const Options& options = parsed.options;
    eng::Log::SetVerbose(options.verbose);
    try {
        if (options.bot || options.monkey || options.headless) {
            return Launcher::Run(options);
        }
        return Launcher::RunInBrowser(options, botPlays);
    } catch (const std::exception& e) {
        eng::Log::Warn(std::string("Stopped by an unexpected error: ") + e.what());
        return 1;
    }
}
