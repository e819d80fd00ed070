#include "engine/Behaviour.hpp"
#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/UiRect.hpp"
#include "engine/Engine.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include "bench/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int OBJECTS = 200;
constexpr int ROUTINES = 100;

class Idle : public eng::Behaviour {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public eng::Behaviour {
public:
    eng::Routine WaitForever()
    {
        for (;;) {
            co_await eng::WaitSeconds(3600);
        }
    }
};

// One steady frame: every object has an idle behaviour and a hundred routines
// wait on game time, as during a quiet moment of play.
void BM_EngineFrame(benchmark::State& state)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    for (int i = 0; i < OBJECTS; ++i) {
        world.Create("object").AddComponent<Idle>();
    }
    auto& waiter = world.Create("waiter").AddComponent<Waiter>();
    for (int i = 0; i < ROUTINES; ++i) {
        waiter.StartRoutine(waiter.WaitForever());
    }
    runner.Step(2);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        runner.Step();
    }
    bench::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_EngineFrame);

constexpr int BOARD_OBJECTS = 63 * 4;
constexpr int CANVASES = 4;
constexpr int BUTTONS_PER_CANVAS = 12;
constexpr eng::Vec2 BUTTON_SIZE{40, 40};

// What a press asks first: the button under it, on a play screen's worth of
// world objects (a board's jewels and cells) and a few canvases of buttons,
// the topmost of which holds the one pressed.
void BM_ButtonUnderAPress(benchmark::State& state)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    eng::SceneObject& board = world.Create("board");
    for (int i = 0; i < BOARD_OBJECTS; ++i) {
        world.Create("jewel", &board);
    }
    for (int c = 0; c < CANVASES; ++c) {
        eng::SceneObject& canvas = world.Create("canvas");
        canvas.AddComponent<eng::Canvas>().sortingOrder = c;
        for (int b = 0; b < BUTTONS_PER_CANVAS; ++b) {
            eng::SceneObject& button = world.Create("button", &canvas);
            button.AddComponent<eng::UiRect>(BUTTON_SIZE);
            button.AddComponent<eng::Button>();
        }
    }
    runner.Step();
    const eng::Vec2 centre = eng::Canvas::CanvasToScreen({0, 0});
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(runner.GetEngine().ButtonAt(centre));
    }
    bench::ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_ButtonUnderAPress);

constexpr int NAMED_TREES = 40;
constexpr int NAMED_TREE_CHILDREN = 15;

// A look-up by name for something not on screen (a bot's check for an ad
// card, every frame), on a play screen's worth of objects; the world's
// answer stands until an object is made, renamed or moved, as in a frame of
// play between cascades.
void BM_FindMissingName(benchmark::State& state)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    for (int tree = 0; tree < NAMED_TREES; ++tree) {
        eng::SceneObject& root = world.Create("root");
        for (int child = 0; child < NAMED_TREE_CHILDREN; ++child) {
            world.Create("child", &root);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.FindByName("HouseAdCard"));
    }
}
BENCHMARK(BM_FindMissingName);

} // namespace
