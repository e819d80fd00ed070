#include "bench/AllocationCounter.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Supporter.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/PlayLayout.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/Timer.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shipped level 4: holes, layered cells and ice.
constexpr const char* LEVEL =
    "0\t0\t1\t1\t1\t0\t0\n0\t1\t1\t1\t1\t1\t0\n1\t1\t2\t2\t2\t1\t1\n1\t15\t2\t3\t2\t15\t1\n1\t1\t25\t3\t25\t1\t1\n"
    "1\t15\t2\t3\t2\t15\t1\n1\t1\t2\t2\t2\t1\t1\n0\t1\t1\t1\t1\t1\t0\n0\t0\t1\t1\t1\t0\t0";
constexpr const char* FULL =
    "1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\n"
    "1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1";
constexpr int OPEN_FRAMES = 100;

// The play screen of one level, opened on the headless backend.
class PlayScreen {
public:
    explicit PlayScreen(const char* levelText)
    {
        eng::Log::SetStderr(false);
        eng::Random::Seed(1);
        std::string pattern = (fs::temp_directory_path() / "glimmerix-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
        fs::create_directories(folder / "Maps");
        std::ofstream(folder / "Maps" / "4.txt") << levelText;
        eng::Resources::SetOverrideDir(folder);
        auto player = std::make_shared<Player>();
        player->Level = 4;
        player->Name = "4";
        PLayerInfo::MapPlayer = player;
        PLayerInfo::MODE = PLayerInfo::MAP_MODE;
        runner.GetEngine().Screens().Register(PLAY_SCREEN, BuildPlayScreen);
        runner.GetEngine().Screens().Load(PLAY_SCREEN);
        runner.Step(OPEN_FRAMES);
    }
    ~PlayScreen()
    {
        eng::Resources::SetOverrideDir({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    eng::HeadlessRunner runner;

private:
    fs::path folder;
};

// Kind (x + 2y) mod 6 admits no move; `sixes` adds jewels of a seventh kind.
void LayKinds(const std::vector<std::pair<int, int>>& sixes)
{
    JewelSpawner& spawner = *JewelSpawner::spawn;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            spawner.JewelAt(x, y)->jewel.JewelType = (x + 2 * y) % JewelSpawner::MAP_COLOURS;
        }
    }
    for (auto [x, y] : sixes) {
        spawner.JewelAt(x, y)->jewel.JewelType = JewelSpawner::MAP_COLOURS;
    }
}

void SearchBoard(benchmark::State& state, const std::vector<std::pair<int, int>>& sixes, bool expectMove)
{
    PlayScreen screen(FULL);
    LayKinds(sixes);
    Supporter& finder = *Supporter::sp;
    if (finder.isNoMoreMove() != expectMove) {
        state.SkipWithError("the board does not have the expected moves");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.isNoMoreMove());
    }
}

void BM_MoveFinderFullBoardWithoutMove(benchmark::State& state)
{
    SearchBoard(state, {}, false);
}
BENCHMARK(BM_MoveFinderFullBoardWithoutMove);

// The only move is the last jewel examined (6, 8) going to its last candidate, left.
void BM_MoveFinderMoveFoundLast(benchmark::State& state)
{
    SearchBoard(state, {{3, 8}, {4, 8}, {6, 8}}, true);
}
BENCHMARK(BM_MoveFinderMoveFoundLast);

// Reading the level, the cells with their crash holders, and the jewels
// filled without lines until a move exists.
void BM_BoardBuild(benchmark::State& state)
{
    PlayScreen screen(LEVEL);
    GribManager& grid = *GribManager::cell;
    JewelSpawner& spawner = *JewelSpawner::spawn;
    eng::World& world = screen.runner.GetWorld();
    for (auto _ : state) {
        state.PauseTiming();
        spawner.RemakeGrib();
        const std::vector<eng::SceneObject*> cells = grid.GribParent->Children();
        for (eng::SceneObject* cell : cells) {
            world.Destroy(cell);
        }
        // A frame starts what the last build made and releases what went.
        screen.runner.Step();
        state.ResumeTiming();
        grid.Map = *grid.MapReader("4");
        grid.GribCreate(grid.Map);
        grid.EffectCrash(grid.Map);
        spawner.JewelMapCreate(grid.Map);
    }
}
BENCHMARK(BM_BoardBuild)->Unit(benchmark::kMicrosecond);

// A frame of the opened level with nobody touching it: the clock, the combo
// window and the hint countdown, whose search and pulse come every 2.5 s.
void BM_QuietPlayFrame(benchmark::State& state)
{
    PlayScreen screen(LEVEL);
    screen.runner.Step(OPEN_FRAMES * 3);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        screen.runner.Step();
    }
    bench::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_QuietPlayFrame);

} // namespace
