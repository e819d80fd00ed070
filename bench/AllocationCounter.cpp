/*
 * Replaces the global operator new and delete with counting versions over malloc and free, and
 * turns the growth between two readings into benchmark counters.
 */
#include "bench/AllocationCounter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request asks for one byte, because malloc(0) may return null and would end in
    // bad_alloc.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace bench {

uint64_t AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

void ReportAllocationsPerIteration(benchmark::State& state, uint64_t countBefore)
{
    const auto made = static_cast<double>(AllocationCount() - countBefore);
    state.counters["allocs/iter"] = benchmark::Counter(made / static_cast<double>(state.iterations()));
    state.counters["allocs_total"] = benchmark::Counter(made);
}

} // namespace bench
