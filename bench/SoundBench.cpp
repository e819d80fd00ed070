/*
 * Times the synthesis of sound effects and music, together and apart, passing each result to
 * DoNotOptimize so that the work is not dropped.
 */
#include "sound/EffectBank.hpp"
#include "sound/MusicBank.hpp"

#include <benchmark/benchmark.h>

using namespace glimmerix;

namespace {

// Everything the game synthesises before its first screen: the start-up cost.
void BM_SoundBuildAll(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(EffectBank::Build());
        benchmark::DoNotOptimize(MusicBank::Build());
    }
}
BENCHMARK(BM_SoundBuildAll)->Unit(benchmark::kMillisecond);

// Effects alone; set against the full build, this shows how much of the start-up cost is music.
void BM_SoundBuildEffects(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(EffectBank::Build());
    }
}
BENCHMARK(BM_SoundBuildEffects)->Unit(benchmark::kMillisecond);

void BM_SoundBuildTrack(benchmark::State& state)
{
    // The track index comes from the registered argument, so menu and play music are reported
    // separately.
    const auto index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MusicBank::BuildTrack(index));
    }
}
BENCHMARK(BM_SoundBuildTrack)->Arg(MusicBank::MENU)->Arg(MusicBank::PLAY)->Unit(benchmark::kMillisecond);

} // namespace
