#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

// A small generator of its own for the decisions of a program that plays or
// makes levels (a player, a level generator, a hand's timing): one seed gives
// the same sequence on every platform, and the game's random numbers are
// left alone.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state(seed ^ INCREMENT) {}

    // splitmix64.
    uint64_t Next()
    {
        uint64_t z = (state += INCREMENT);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> (WORD_BITS - DOUBLE_BITS)) / DOUBLE_STEPS; }

    // Uniform in [a, b); a when b <= a.
    int Range(int a, int b)
    {
        return b <= a ? a : a + static_cast<int>(Next() % static_cast<uint64_t>(b - a));
    }

    bool Chance(double p) { return Uniform() < p; }

    // Standard normal (Box-Muller).
    double Gaussian()
    {
        const double u = 1 - Uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(TWO_PI * Uniform());
    }

private:
    static constexpr uint64_t INCREMENT = 0x9E3779B97F4A7C15ull;
    static constexpr int WORD_BITS = 64;
    // 53 random bits make a double in [0, 1).
    static constexpr int DOUBLE_BITS = 53;
    static constexpr double DOUBLE_STEPS = static_cast<double>(1ull << DOUBLE_BITS);
    static constexpr double TWO_PI = 6.283185307179586;

    uint64_t state;
};

} // namespace eng
