#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace glimmerix {

// A list with a fixed inline store, for the scans of the board that must not
// touch the heap. Only the used entries are ever written or copied: the move
// finder makes thousands of these per search.
//
// Every list is sized for the most the board can give it; a push past the
// capacity is refused (Add says false) and the list keeps its first entries,
// so a wrong size shows as a shorter list instead of a write past the end.
template <class T, int Capacity>
class FixedList {
public:
    static constexpr int CAPACITY = Capacity;

    FixedList() {}
    FixedList(const FixedList& other) : count(other.count) { CopyFrom(other); }
    FixedList& operator=(const FixedList& other)
    {
        count = other.count;
        CopyFrom(other);
        return *this;
    }

    bool Add(const T& item)
    {
        if (count >= CAPACITY) {
            return false;
        }
        items[Slot(count++)] = item;
        return true;
    }
    void Clear() { count = 0; }
    int Count() const { return count; }
    bool Empty() const { return count == 0; }
    bool Full() const { return count == CAPACITY; }
    const T& operator[](int index) const { return items[Slot(index)]; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

private:
    static constexpr size_t Slot(int index) { return static_cast<size_t>(index); }
    void CopyFrom(const FixedList& other) { std::copy_n(other.items.data(), count, items.data()); }

    std::array<T, static_cast<size_t>(CAPACITY)> items;
    int count = 0;
};

} // namespace glimmerix
