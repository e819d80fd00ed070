#pragma once

#include <cstdint>

namespace eng {

// Identifies a scene object by its slot and the slot's generation, so an id
// held after the object is destroyed no longer matches anything.
struct ObjectId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

} // namespace eng
