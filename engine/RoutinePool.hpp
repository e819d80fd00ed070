#pragma once

#include <cstddef>

namespace eng {

// Recycles coroutine frames by size class so starting a routine in steady play
// does not reach the general heap.
class RoutinePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* ptr, std::size_t size) noexcept;
};

} // namespace eng
