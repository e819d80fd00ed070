#pragma once

#include <string_view>

// On/off settings are stored as integers where 1 is the marked state and any
// other value (0, absent, or something stray) the other.
namespace glimmerix::StoredFlag {

inline constexpr int SET = 1;
inline constexpr int CLEAR = 0;

bool IsSet(std::string_view key);
// Stores 1 when the value was not 1, else 0; returns what it stored.
int Flip(std::string_view key);

} // namespace glimmerix::StoredFlag
