#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

class JewelObj;

// A line or group of jewels, nearest first or end to end. The longest group
// the board can hold is a full row crossing a full column (15 jewels), so a
// fixed inline store is enough and the scans never touch the heap. The move
// finder builds thousands of these per search, so only the used entries are
// ever written or copied.
class JewelList {
public:
    static constexpr int CAPACITY = 16;

    JewelList() {}
    JewelList(const JewelList& other) : count(other.count) { CopyFrom(other); }
    JewelList& operator=(const JewelList& other)
    {
        count = other.count;
        CopyFrom(other);
        return *this;
    }

    void Add(JewelObj* jewel)
    {
        if (count < CAPACITY) {
            items[static_cast<size_t>(count++)] = jewel;
        }
    }
    int Count() const { return count; }
    bool Empty() const { return count == 0; }
    JewelObj* operator[](int index) const { return items[static_cast<size_t>(index)]; }
    JewelObj* const* begin() const { return items.data(); }
    JewelObj* const* end() const { return items.data() + count; }

private:
    void CopyFrom(const JewelList& other) { std::copy_n(other.items.data(), count, items.data()); }

    std::array<JewelObj*, CAPACITY> items;
    int count = 0;
};
