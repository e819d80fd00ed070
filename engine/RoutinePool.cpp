/*
 * Recycles memory blocks in power-of-two size classes, keeping freed ones on a list per class for
 * the next request. Larger sizes go straight to the global allocator. The lists have no lock, so
 * use must stay on one thread.
 */
#include "engine/RoutinePool.hpp"

#include <array>
#include <new>

namespace eng {

namespace {

constexpr std::size_t SMALLEST_CLASS = 64;
constexpr std::size_t CLASS_COUNT = 6; // 64 … 2048 bytes

// The link lives inside the freed block itself, so the lists need no memory of their own.
struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, CLASS_COUNT>& FreeLists()
{
    static std::array<FreeBlock*, CLASS_COUNT> lists{};
    return lists;
}

// Index of the size class that fits `size`, or CLASS_COUNT when none does.
std::size_t ClassOf(std::size_t size)
{
    std::size_t capacity = SMALLEST_CLASS;
    for (std::size_t i = 0; i < CLASS_COUNT; ++i, capacity *= 2) {
        if (size <= capacity) {
            return i;
        }
    }
    return CLASS_COUNT;
}

std::size_t CapacityOf(std::size_t sizeClass)
{
    return SMALLEST_CLASS << sizeClass;
}

} // namespace

void* RoutinePool::Allocate(std::size_t size)
{
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == CLASS_COUNT) {
        return ::operator new(size);
    }
    FreeBlock*& head = FreeLists()[sizeClass];
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    // Takes the full class size, since the block may later serve a bigger request: 100 bytes get
    // 128.
    return ::operator new(CapacityOf(sizeClass));
}

void RoutinePool::Free(void* ptr, std::size_t size) noexcept
{
    if (!ptr) {
        return;
    }
    // `size` must match the one given to Allocate, or the block joins the wrong list.
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == CLASS_COUNT) {
        ::operator delete(ptr);
        return;
    }
    auto* block = static_cast<FreeBlock*>(ptr);
    block->next = FreeLists()[sizeClass];
    FreeLists()[sizeClass] = block;
}

} // namespace eng
