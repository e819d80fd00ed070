#pragma once

#include <cstdint>

namespace eng {

// The game's single source of randomness. The generator and the mapping to
// ranges are our own code, so one seed replays the same game on every
// platform and standard library (a replay or a bug report is just a seed).
class Random {
public:
    static void Seed(std::uint64_t seed);

    // Uniform in [a, b); returns a when b <= a.
    static int Range(int a, int b);

    // Uniform in [a, b], both ends included; either order of a and b.
    static float Range(float a, float b);

    // Uniform in [0, 1], both ends included.
    static float Value();
};

} // namespace eng
