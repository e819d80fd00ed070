#include "engine/Behaviour.hpp"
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

} // namespace

