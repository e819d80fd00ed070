#include "bench/AllocationCounter.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "board/Supporter.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/PlayLayout.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace glimmerix;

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
// A boss level's last tokens: power, time, boss number. The power outlasts
// every benchmark turn, so the fight never ends in a win.
constexpr const char* BOSS_TOKENS = "\n100000\t270\t1";
constexpr const char* NORMAL_LEVEL = "4";
constexpr const char* BOSS_LEVEL = "3";

// The play screen of one level, opened on the headless backend; a boss
// level's introduction is closed.
class PlayScreen {
public:
    explicit PlayScreen(const char* levelText, const char* level = NORMAL_LEVEL)
    {
        eng::Log::SetStderr(false);
        eng::Random::Seed(1);
        std::string pattern = (fs::temp_directory_path() / "glimmerix-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
        fs::create_directories(folder / "Maps");
        const bool boss = std::string(level) == BOSS_LEVEL;
        std::ofstream(folder / "Maps" / (std::string(level) + ".txt")) << levelText << (boss ? BOSS_TOKENS : "");
        eng::Resources::SetOverrideDir(folder);
        auto player = std::make_shared<Player>();
        player->Name = level;
        player->Level = std::stoi(player->Name);
        PLayerInfo::MapPlayer = player;
        PLayerInfo::MODE = PLayerInfo::MAP_MODE;
        runner.GetEngine().Screens().Register(PLAY_SCREEN, BuildPlayScreen);
        runner.GetEngine().Screens().Load(PLAY_SCREEN);
        runner.Step(OPEN_FRAMES);
        if (boss && EffectSpawner::effect) {
            EffectSpawner::effect->HideBossLevelInfo();
        }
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
        if (JewelObj* six = spawner.JewelAt(x, y)) {
            six->jewel.JewelType = JewelSpawner::MAP_COLOURS;
        }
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
void QuietFrames(benchmark::State& state, const char* level)
{
    PlayScreen screen(LEVEL, level);
    screen.runner.Step(OPEN_FRAMES * 3);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        screen.runner.Step();
    }
    bench::ReportAllocationsPerIteration(state, before);
}

void BM_QuietPlayFrame(benchmark::State& state)
{
    QuietFrames(state, NORMAL_LEVEL);
}
BENCHMARK(BM_QuietPlayFrame);

// The same on a boss level: the boss's idle movement and its attack on the hint.
void BM_BossQuietPlayFrame(benchmark::State& state)
{
    QuietFrames(state, BOSS_LEVEL);
}
BENCHMARK(BM_BossQuietPlayFrame);

// Multicolor jewels spread over the board; the two at (3, 4) and (3, 5) are swapped.
constexpr std::pair<int, int> MULTICOLORS[] = {{3, 4}, {3, 5}, {0, 0}, {6, 0}, {0, 8}, {6, 8}, {1, 2}, {5, 6}};
// Long enough for the drop, the refill, the landings and the cascades they start.
constexpr int CASCADE_FRAMES = 360;

void LayMulticolors()
{
    JewelSpawner& spawner = *JewelSpawner::spawn;
    for (auto [x, y] : MULTICOLORS) {
        spawner.SpawnJewelPower(Jewel::MULTICOLOR, GameController::MAGIC, {static_cast<float>(x), static_cast<float>(y), 0});
    }
}

int CountMulticolors(const JewelSpawner& spawner)
{
    int count = 0;
    for (const auto& column : spawner.JewelGribScript) {
        for (const JewelObj* jewel : column) {
            count += jewel && jewel->jewel.JewelType == Jewel::MULTICOLOR ? 1 : 0;
        }
    }
    return count;
}

// The worst logic frame from a multicolor-with-multicolor swap on a full
// board through every cascade that follows: each iteration plays one such
// turn on a fresh filling and counts its slowest frame. A busy machine can
// stall any single frame, so the median of the turns is reported beside the
// worst of all.
void MulticolorSwapWorstFrame(benchmark::State& state, const char* level)
{
    PlayScreen screen(FULL, level);
    GribManager& grid = *GribManager::cell;
    JewelSpawner& spawner = *JewelSpawner::spawn;
    std::vector<double> worsts;
    for (auto _ : state) {
        spawner.RemakeGrib();
        spawner.JewelMapCreate(grid.Map);
        LayMulticolors();
        screen.runner.Step(2);
        GameController::action->RuleChecker(*spawner.JewelGrib[3][4], *spawner.JewelGrib[3][5]);
        if (CountMulticolors(spawner) != 0) {
            state.SkipWithError("the swap did not clear the multicolor jewels");
            return;
        }
        double worst = 0;
        for (int frame = 0; frame < CASCADE_FRAMES; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            screen.runner.Step();
            worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        worsts.push_back(worst);
        state.SetIterationTime(worst);
    }
    std::sort(worsts.begin(), worsts.end());
    state.counters["median_worst_us"] = worsts[worsts.size() / 2] * 1e6;
    state.counters["max_worst_us"] = worsts.back() * 1e6;
}
void BM_MulticolorSwapWorstFrame(benchmark::State& state)
{
    MulticolorSwapWorstFrame(state, NORMAL_LEVEL);
}
BENCHMARK(BM_MulticolorSwapWorstFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// The same on a boss level, where every scored jewel also sends a hit that
// lands on the health bar a second later.
void BM_BossMulticolorSwapWorstFrame(benchmark::State& state)
{
    MulticolorSwapWorstFrame(state, BOSS_LEVEL);
}
BENCHMARK(BM_BossMulticolorSwapWorstFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

} // namespace
