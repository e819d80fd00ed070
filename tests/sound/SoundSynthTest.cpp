/*
 * Checks the building blocks of the synthesiser: pitch names, waves, glides, envelopes, filters,
 * the limiter, mastering and length fitting. Single tones are rendered into an empty buffer, and
 * pitch or spectrum is judged by how often the signal changes sign. The limiter, mastering and
 * fitting tests use hand-made numbers, whose results can be worked out exactly or bounded.
 */
#include "sound/SoundSynth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

using Tone = SoundSynth::Tone;
using Wave = SoundSynth::Wave;
using Kind = SoundSynth::FilterKind;

// Held as a double so that the divisions below keep their fractions.
constexpr double RATE = SoundSynth::SAMPLE_RATE;

std::vector<float> Render(const Tone& tone)
{
    std::vector<float> out;
    SoundSynth::Add(out, tone);
    return out;
}

// A zero end stands for the end of the buffer. The range must not be empty, since its length is
// the divisor.
double CrossingsPerSecond(const std::vector<float>& x, size_t from = 0, size_t to = 0)
{
    to = to == 0 ? x.size() : to;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        // Zero counts as positive, so a run of silence adds no crossings.
        crossings += (x[i - 1] < 0) != (x[i] < 0) ? 1 : 0;
    }
    return crossings * RATE / static_cast<double>(to - from);
}

TEST(SoundSynthTest, NoteNamesAndPitches)
{
    // C4 is 60 and an octave has 12 steps, so F#5 is 60 + 12 + 5 + 1 = 78. An accidental may cross
    // the octave line while the digit stays: Cb4 is 60 - 1 = 59 and B#3 is 59 + 1 = 60. Names that
    // cannot be read give -1.
    struct Case {
        const char* name;
        int midi;
    };
    for (const Case& c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#5", 78}, Case{"Bb3", 58}, Case{"Cb4", 59},
             Case{"B#3", 60}, Case{"H4", -1}, Case{"C", -1}, Case{"C44", -1}, Case{"", -1}, Case{"c4", -1}}) {
        EXPECT_EQ(SoundSynth::Midi(c.name), c.midi) << c.name;
    }
    EXPECT_DOUBLE_EQ(SoundSynth::Hz(69), 440);
    EXPECT_NEAR(SoundSynth::Hz(81), 880, 1e-9);
    EXPECT_NEAR(SoundSynth::Hz(60), 261.6256, 1e-3);
}

TEST(SoundSynthTest, EveryWaveSoundsAtItsPitch)
{
    // Each wave crosses zero twice a cycle.
    for (Wave wave : {Wave::SINE, Wave::TRIANGLE, Wave::SQUARE, Wave::SAW}) {
        const std::vector<float> x =
            Render({.wave = wave, .hz = 441, .hold = 1, .envelope = {0.01, 0.1, 1, 0.01}});
        EXPECT_NEAR(CrossingsPerSecond(x), 882, 10) << static_cast<int>(wave);
    }
}

TEST(SoundSynthTest, GlideMovesThePitchAndThenHolds)
{
    const std::vector<float> x = Render(
        {.hz = 200, .glideTo = 800, .glideTime = 0.5, .hold = 1, .envelope = {0.01, 0.1, 1, 0.01}});
    const auto half = static_cast<size_t>(RATE / 2);
    // The window is the first 0.1 seconds. A glide by equal ratios reaches 200 * 4^0.2 = 264 Hz
    // there and averages about 230, or 460 crossings. A straight-line glide would average 260 Hz,
    // and its 520 crossings fall outside the tolerance.
    EXPECT_NEAR(CrossingsPerSecond(x, 0, half / 5), 2 * 230, 40) << "starts near 200 Hz";
    EXPECT_NEAR(CrossingsPerSecond(x, half, x.size()), 1600, 20) << "holds 800 Hz after the glide";
}

TEST(SoundSynthTest, TonesStartAndEndInSilenceAndPercussiveOnesStopByThemselves)
{
    const Tone sustained{.hz = 300, .hold = 0.2, .envelope = {0.01, 0.1, 0.5f, 0.1}};
    const std::vector<float> held = Render(sustained);
    // The hold of 0.2 seconds plus the release of 0.1.
    EXPECT_EQ(held.size(), SoundSynth::ToSamples(0.3));
    EXPECT_EQ(held.front(), 0);
    EXPECT_LT(std::abs(held.back()), 1e-5);

    const Tone struck{.hz = 300, .hold = 10, .envelope = {0.002, 0.1, 0, 0.05}};
    const std::vector<float> rang = Render(struck);
    // With a sustain of 0 the tone lasts its attack and five decay times, 0.502 seconds, and then
    // the release, despite a hold of 10. The two parts are converted to samples separately, so
    // rounding matches.
    EXPECT_EQ(rang.size(), SoundSynth::ToSamples(0.002 + 5 * 0.1) + SoundSynth::ToSamples(0.05))
        << "a percussive tone releases once it has decayed, not after its hold";
    EXPECT_LT(std::abs(rang.back()), 1e-5);
}

TEST(SoundSynthTest, FiltersShapeTheSpectrum)
{
    const Tone noise{.wave = Wave::NOISE, .hold = 0.5, .envelope = {0.001, 0.1, 1, 0.01}, .seed = 7};
    const double open = CrossingsPerSecond(Render(noise));
    // The copies keep the seed, so each filter works on the same noise and only the filter can
    // change the crossing rate.
    Tone low = noise;
    low.filter = {Kind::LOW_PASS, 500};
    Tone high = noise;
    high.filter = {Kind::HIGH_PASS, 12000};
    Tone band = noise;
    band.filter = {Kind::BAND_PASS, 2000, 0, 0, 4};
    const double lowRate = CrossingsPerSecond(Render(low));
    const double bandRate = CrossingsPerSecond(Render(band));
    EXPECT_LT(lowRate, open / 5);
    EXPECT_GT(bandRate, 2 * lowRate);
    EXPECT_LT(bandRate, open / 2);
    EXPECT_GT(CrossingsPerSecond(Render(high)), open);
}

TEST(SoundSynthTest, TheLimiterNeverReachesFullScaleAndLeavesQuietSamplesAlone)
{
    EXPECT_EQ(SoundSynth::SoftLimit(0.5f), 0.5f);
    // The knee itself still passes unchanged; shaping starts above it.
    EXPECT_EQ(SoundSynth::SoftLimit(-SoundSynth::LIMITER_KNEE), -SoundSynth::LIMITER_KNEE);
    float previous = SoundSynth::LIMITER_KNEE;
    for (float x : {0.75f, 0.9f, 1.0f, 2.0f, 10.0f, 1000.0f}) {
        const float y = SoundSynth::SoftLimit(x);
        // Equality is allowed because very large inputs can round to the same float.
        EXPECT_GE(y, previous) << x;
        EXPECT_LT(y, SoundSynth::LIMITER_CEILING) << x;
        EXPECT_EQ(SoundSynth::SoftLimit(-x), -y);
        previous = y;
    }
}

TEST(SoundSynthTest, MasterScalesToItsPeakLevel)
{
    const std::vector<float> mix = {0, 0.1f, -0.4f, 0.2f, 0};
    const auto clip = SoundSynth::Master("test", mix, 0.5f);
    EXPECT_EQ(clip->name, "test");
    EXPECT_EQ(clip->sampleRate, SoundSynth::SAMPLE_RATE);
    ASSERT_EQ(clip->samples.size(), mix.size());
    // The loudest sample is -0.4, so the gain is 0.5 / 0.4 = 1.25. Then -0.4 becomes -0.5 * 32768
    // = -16384, and 0.1 becomes 0.125 * 32768 = 4096.
    EXPECT_EQ(clip->samples[2], -16384);
    EXPECT_EQ(clip->samples[1], 4096);
    // Silence has no peak to scale by and must stay at zero.
    EXPECT_TRUE(SoundSynth::Master("silence", {0, 0}, 0.5f)->samples == std::vector<int16_t>(2, 0));
}

TEST(SoundSynthTest, FitLengthCutsWithAFadeAndKeepsShorterBuffers)
{
    // A buffer of ones makes the fade visible: a sample below 1 has been faded.
    std::vector<float> buffer(SoundSynth::ToSamples(1), 1.0f);
    SoundSynth::FitLength(buffer, 0.5);
    ASSERT_EQ(buffer.size(), SoundSynth::ToSamples(0.5));
    EXPECT_LT(buffer.back(), 0.01f);
    // The last sample before the fade begins, still untouched.
    EXPECT_EQ(buffer[buffer.size() - SoundSynth::ToSamples(SoundSynth::FIT_FADE) - 1], 1.0f);
    // Asking for more than the buffer holds adds no padding.
    SoundSynth::FitLength(buffer, 2);
    EXPECT_EQ(buffer.size(), SoundSynth::ToSamples(0.5));
}

} // namespace
