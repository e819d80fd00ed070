#include "engine/Random.hpp"

#include <algorithm>
#include <array>

namespace eng {

namespace {

// Before anyone seeds, the game still gets a fixed, reproducible sequence.
constexpr std::uint64_t DEFAULT_SEED = 0x676C696D6D657269ULL;

constexpr std::uint64_t SPLITMIX_INCREMENT = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t SPLITMIX_MUL_A = 0xBF58476D1CE4E5B9ULL;
constexpr std::uint64_t SPLITMIX_MUL_B = 0x94D049BB133111EBULL;

// A float has 24 significant bits, so 24 random bits map onto [0, 1] exactly.
constexpr int FLOAT_BITS = 24;
constexpr std::uint32_t FLOAT_STEPS = (1U << FLOAT_BITS) - 1;

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += SPLITMIX_INCREMENT);
    z = (z ^ (z >> 30)) * SPLITMIX_MUL_A;
    z = (z ^ (z >> 27)) * SPLITMIX_MUL_B;
    return z ^ (z >> 31);
}

// xoshiro256**: small, fast and well tested; splitmix seeding keeps the state
// away from the all-zero value it can never leave.
class Xoshiro256 {
public:
    explicit Xoshiro256(std::uint64_t seed) { Reseed(seed); }

    void Reseed(std::uint64_t seed)
    {
        for (std::uint64_t& word : state) {
            word = SplitMix64(seed);
        }
    }

    std::uint64_t Next()
    {
        const std::uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = RotateLeft(state[3], 45);
        return result;
    }

    // The high bits are the strongest ones of this generator.
    std::uint32_t Next32() { return static_cast<std::uint32_t>(Next() >> 32); }

private:
    std::array<std::uint64_t, 4> state{};
};

Xoshiro256& Generator()
{
    static Xoshiro256 generator(DEFAULT_SEED);
    return generator;
}

// Lemire's multiply-and-reject: unbiased, and rarely needs a second draw.
std::uint32_t Below(std::uint32_t bound)
{
    Xoshiro256& gen = Generator();
    std::uint64_t product = static_cast<std::uint64_t>(gen.Next32()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(gen.Next32()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    Generator().Reseed(seed);
}

int Random::Range(int a, int b)
{
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
}

float Random::Range(float a, float b)
{
    const float value = a + (b - a) * Value();
    // Rounding in the line above can step just past an end.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value()
{
    const auto bits = static_cast<std::uint32_t>(Generator().Next() >> (64 - FLOAT_BITS));
    return static_cast<float>(bits) / static_cast<float>(FLOAT_STEPS);
}

} // namespace eng
