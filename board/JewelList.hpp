#pragma once

#include "board/FixedList.hpp"

namespace glimmerix {

class JewelObj;

// A line or group of jewels, nearest first or end to end. The longest group
// the board can hold is a full row crossing a full column (15 jewels).
inline constexpr int JEWEL_LIST_CAPACITY = 16;
using JewelList = FixedList<JewelObj*, JEWEL_LIST_CAPACITY>;

} // namespace glimmerix
