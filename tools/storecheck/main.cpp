// Opens a settings file as the game does and says whether it is sound: it
// opens without being set aside, passes SQLite's full integrity check and
// its progress reads without recovery. Then prints one line per level,
// "LEVEL open|locked STARS BEST", for scripts/crashtest to compare.
//
//   storecheck FILE     exit 0 when sound, 1 when not, 2 on a bad command line
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/PlayerUtils.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace glimmerix;

namespace {

constexpr int EXIT_SOUND = 0;
constexpr int EXIT_DAMAGED = 1;
constexpr int EXIT_USAGE = 2;

int Fail(const std::string& why)
{
    std::fprintf(stderr, "storecheck: %s\n", why.c_str());
    return EXIT_DAMAGED;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: storecheck FILE\n", stderr);
        return EXIT_USAGE;
    }
    const std::filesystem::path file = argv[1];
    if (!std::filesystem::is_regular_file(file)) {
        return Fail(file.string() + " is not there");
    }
    eng::Log::SetStderr(false);
    eng::LogCapture log;
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenFile(file));
    eng::SettingsStore& store = eng::SettingsStore::Current();
    if (store.File() != file || store.IsReadOnly() || !log.Lines().empty()) {
        return Fail("the file did not open as it is: " + (log.Lines().empty() ? "" : log.Lines().front()));
    }
    if (const std::string verdict = store.CheckIntegrity(); verdict != "ok") {
        return Fail("integrity check: " + verdict);
    }
    const bool stored = store.HasKey(PlayerUtils::KEY_DATA);
    const auto progress = PlayerUtils().Load();
    if (stored && !log.Lines().empty()) {
        return Fail("the progress does not read: " + log.Lines().front());
    }
    for (const auto& record : progress) {
        std::printf("%d %s %d %d\n", record->Level, record->Locked ? "locked" : "open", record->Stars, record->HightScore);
    }
    eng::SettingsStore::SetCurrent(nullptr);
    return EXIT_SOUND;
}
