#include "app/CommandLine.hpp"
#include "app/Launcher.hpp"
#include "engine/Log.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int EXIT_USAGE = 2;

} // namespace

int main(int argc, char** argv)
{
    const CommandLine::Result parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        eng::Log::Write(parsed.error);
        return EXIT_USAGE;
    }
    if (parsed.options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts("glimmerix " GLIMMERIX_VERSION);
        return 0;
    }
    try {
        return Launcher::Run(parsed.options);
    } catch (const std::exception& e) {
        eng::Log::Write(std::string("Stopped by an unexpected error: ") + e.what());
        return 1;
    }
}
