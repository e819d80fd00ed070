#pragma once

#include <cstdint>

namespace glimmerix {

// A tiny xorshift generator of the sound's own: synthesis must give the same
// clips on every run, and must never draw from (and so shift) the game's
// random sequence.
class NoiseGenerator {
public:
    explicit NoiseGenerator(uint32_t seed) : state(seed != 0 ? seed : FALLBACK_SEED) {}

    // Uniform in [-1, 1).
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) * UNIT - 1.0f;
    }

    // Uniform in [a, b).
    float Range(float a, float b) { return a + (b - a) * (Next() + 1.0f) * 0.5f; }

private:
    // xorshift never leaves the zero state, so a zero seed is replaced.
    static constexpr uint32_t FALLBACK_SEED = 0x9E3779B9U;
    // 24 bits of the state, scaled onto [0, 2).
    static constexpr float UNIT = 2.0f / 16777216.0f;

    uint32_t state;
};

} // namespace glimmerix
