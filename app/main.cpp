#include "app/CommandLine.hpp"
#include "app/Launcher.hpp"
#include "engine/Log.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

constexpr int EXIT_USAGE = 2;

} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define GLIMMERIX_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIMMERIX_LEAK_CHECK 1
#endif
#endif

#ifdef GLIMMERIX_LEAK_CHECK
// The leak check runs at exit, after SDL has unloaded the system's GL driver:
// everything the driver's globals still held would count as leaked, from a
// library with no name left to suppress it by. Under the sanitizers no
// library is unloaded, so the check sees those globals; what the system
// libraries really keep is suppressed by name (tests/lsan-system-libraries.supp).
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

int main(int argc, char** argv)
{
    const CommandLine::Result parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        eng::Log::Warn(parsed.error);
        return EXIT_USAGE;
    }
    eng::Log::SetVerbose(parsed.options.verbose);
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
        eng::Log::Warn(std::string("Stopped by an unexpected error: ") + e.what());
        return 1;
    }
}
