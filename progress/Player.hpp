#pragma once

#include <cstdint>
#include <string>

namespace glimmerix {

// One level's progress. Level and Name follow from the record's place in the
// progress list; the other four fields are what is stored.
class Player {
public:
    int32_t Level = 0;
    std::string Name;
    bool Locked = false;
    int32_t Stars = 0;
    int32_t HightScore = 0;
    int32_t Background = 0;

    // The stored form: "False,3,870,2," — each field followed by a comma.
    std::string ToSaveString() const;
};

} // namespace glimmerix
