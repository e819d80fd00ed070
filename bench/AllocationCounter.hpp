#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

// Heap allocations made by this process so far (the benchmark executable
// replaces the global operator new to count them).
uint64_t AllocationCount();

// Adds an "allocs/iter" counter: steady frames should show 0.
void ReportAllocationsPerIteration(benchmark::State& state, uint64_t countBefore);

} // namespace bench
