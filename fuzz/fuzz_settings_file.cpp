// The settings store opening a damaged file (the input as the file's bytes):
// it never crashes, always gives a working store, writes one-line log lines,
// and deletes nothing: a file it cannot use is kept, byte for byte, aside.
#include "engine/SettingsStore.hpp"
#include "fuzz/FuzzChecks.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// A folder of this process, on a RAM disk when there is one: every open of a
// fresh store syncs to disk.
const fs::path& Folder()
{
    static const fs::path folder = [] {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = base / ("glimmerix-fuzz-settings-" + std::to_string(getpid()));
        fs::create_directories(made);
        std::atexit([] { fs::remove_all(Folder()); });
        return made;
    }();
    return folder;
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Use(eng::SettingsStore& store)
{
    store.GetString("DATA");
    store.GetInt("one");
    store.GetFloat("LASTPOS");
    store.HasKey("MUSIC");
    store.SetInt("one", 1);
    fuzz::Require(store.GetInt("one") == 1, "the store takes a value and gives it back");
}

// The one file next to settings.db that is neither it nor its SQLite
// companions: where a damaged file was moved.
int CountAside(const fs::path& file, std::string& asideBytes)
{
    int aside = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm")
            && !name.ends_with("-journal")) {
            ++aside;
            asideBytes = ReadBytes(entry.path());
        }
    }
    return aside;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::QuietLog();
    const fs::path folder = Folder() / "data";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.db";
    const std::string original(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << original;
    {
        const fuzz::LogLinesCheck log;
        std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::OpenFile(file);
        fuzz::Require(store != nullptr, "opening gives a store");
        Use(*store);
        std::string asideBytes;
        const int aside = CountAside(file, asideBytes);
        fuzz::Require(aside <= 1, "a damaged file is moved aside once");
        fuzz::Require(aside == 0 || asideBytes == original, "the file moved aside is the file as it was");
        fuzz::Require(aside == 1 || store->File() == file || store->IsReadOnly(),
            "a file not moved aside is the store, or the store says it cannot save");
        fuzz::Require(aside == 0 || log.Lines() > 0, "moving a file aside is logged");
    }
    return 0;
}
