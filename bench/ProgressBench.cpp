/*
 * Times saving and loading the player's progress against a real settings file in a temporary
 * folder. Both benchmarks build the store before their loop, which makes it the current one and
 * seeds it, so the loop works on seeded data.
 */
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace glimmerix;

namespace {

// A store on disk, as the player has it, so a save pays for its durable write.
class DiskStore {
public:
    // The process id in the name keeps two runs at the same time out of each other's folder.
    DiskStore()
        : folder(std::filesystem::temp_directory_path() / ("glimmerix-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder);
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenFile(folder / "settings.db"));
        ProgressList::SeedFirstUse();
    }
    ~DiskStore()
    {
        // Detached first, so the store is no longer the current one when its folder goes.
        eng::SettingsStore::SetCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }
    DiskStore(const DiskStore&) = delete;
    DiskStore& operator=(const DiskStore&) = delete;

private:
    std::filesystem::path folder;
};

void BM_ProgressSave(benchmark::State& state)
{
    DiskStore store;
    const auto list = PlayerUtils().Load();
    for (auto _ : state) {
        PlayerUtils().Save(list);
    }
}
BENCHMARK(BM_ProgressSave)->Unit(benchmark::kMicrosecond);

void BM_ProgressLoad(benchmark::State& state)
{
    DiskStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerUtils().Load());
    }
}
BENCHMARK(BM_ProgressLoad)->Unit(benchmark::kMicrosecond);

} // namespace
