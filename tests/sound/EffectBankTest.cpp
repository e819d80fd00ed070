/*
 * Measures the synthesised sound effects instead of listening to them. The suite builds the whole
 * bank once and its tests only read those shared clips, comparing them with a table of names and
 * lengths, with each other and with a second build. The deferred effect is tested outside that
 * fixture, since it needs no built bank beforehand.
 */
#include "sound/ClipMeter.hpp"
#include "sound/EffectBank.hpp"
#include "sound/SoundSynth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace glimmerix;

namespace {

struct Expected {
    int index;
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// Index order is the sound player's; lengths are what each moment of play
// leaves room for (a crash repeats many times a second, the win jingle has
// three seconds before the panel).
constexpr std::array<Expected, EffectBank::COUNT> EFFECTS = {{
    {EffectBank::CLICK, "click", 0.02, 0.1},
    {EffectBank::JEWEL_CRASH, "jewel_crash", 0.1, 0.35},
    {EffectBank::LOCK_CRASH, "lock_crash", 0.1, 0.4},
    {EffectBank::ICE_CRASH, "ice_crash", 0.1, 0.45},
    {EffectBank::WIN, "win", 1.0, 2.5},
    {EffectBank::LOSE, "lose", 1.0, 2.5},
    {EffectBank::STAR_IN, "star_in", 0.5, 2.0},
    {EffectBank::FIRE, "fire", 0.2, 0.7},
    {EffectBank::GUN, "gun", 0.1, 0.35},
    {EffectBank::BOOM, "boom", 0.3, 1.0},
    {EffectBank::GLASS_BREAK, "glass_break", 0.5, 1.5},
}};

// Samples are 16-bit integers; dividing by this gives a fraction of full scale, which the
// thresholds below are written in.
constexpr double FULL_SCALE = 32768;
constexpr double AUDIBLE_PEAK = 0.2;
constexpr double AUDIBLE_RMS = 0.02;
constexpr double EDGE = 0.01;
// Two effects count as distinct when one of their measures differs by this factor.
constexpr double DISTINCT = 1.25;

class EffectBankTest : public testing::Test {
protected:
    // Synthesis runs once for the suite, not once per test, so a test must not change the clips.
    static void SetUpTestSuite() { clips = EffectBank::Build(); }
    static void TearDownTestSuite() { clips.clear(); }

    static std::vector<std::shared_ptr<const eng::AudioClip>> clips;
};

std::vector<std::shared_ptr<const eng::AudioClip>> EffectBankTest::clips;

TEST_F(EffectBankTest, ElevenClipsInTheirOrderEachAudibleUnclippedAndOfItsLength)
{
    // An assertion, not an expectation: a shorter bank has to stop the test before the indexing
    // below.
    ASSERT_EQ(clips.size(), EFFECTS.size());
    for (const Expected& e : EFFECTS) {
        SCOPED_TRACE(e.name);
        const eng::AudioClip& clip = *clips[static_cast<size_t>(e.index)];
        const ClipMeter::Reading r = ClipMeter::Measure(clip);
        EXPECT_EQ(clip.name, e.name);
        EXPECT_EQ(clip.sampleRate, SoundSynth::SAMPLE_RATE);
        EXPECT_GE(r.seconds, e.minSeconds);
        EXPECT_LE(r.seconds, e.maxSeconds);
        EXPECT_LT(r.peak, SoundSynth::LIMITER_CEILING);
        EXPECT_GT(r.peak, AUDIBLE_PEAK);
        EXPECT_GT(r.rms, AUDIBLE_RMS);
        // The allowed offset grows with loudness: a clip peaking at 0.5 may have a mean of up to
        // 0.005.
        EXPECT_LT(std::abs(r.mean), 0.01 * r.peak) << "no offset";
        EXPECT_LT(std::abs(clip.samples.front()) / FULL_SCALE, EDGE) << "starts without a click";
        EXPECT_LT(std::abs(clip.samples.back()) / FULL_SCALE, EDGE) << "ends without a click";
    }
}

TEST_F(EffectBankTest, EveryEffectSoundsDifferentFromEveryOther)
{
    // Peak and RMS are left out, so two effects that differ only in loudness count as alike.
    const auto measures = [](const ClipMeter::Reading& r) {
        return std::array<double, 4>{r.seconds, r.crossingsPerSecond, r.brightness, r.energyCentre};
    };
    for (size_t a = 0; a < clips.size(); ++a) {
        // Starting at a + 1 visits each pair once and never compares a clip with itself: 55 pairs
        // for eleven clips.
        for (size_t b = a + 1; b < clips.size(); ++b) {
            const auto ma = measures(ClipMeter::Measure(*clips[a]));
            const auto mb = measures(ClipMeter::Measure(*clips[b]));
            double widest = 1;
            for (size_t m = 0; m < ma.size(); ++m) {
                // Larger over smaller gives a ratio of at least 1 whichever clip comes first.
                // Lengths of 0.2 and 0.25 seconds give 1.25, which alone is enough to pass.
                widest = std::max(widest, std::max(ma[m], mb[m]) / std::min(ma[m], mb[m]));
            }
            EXPECT_GE(widest, DISTINCT) << clips[a]->name << " and " << clips[b]->name << " are too alike";
        }
    }
}

TEST_F(EffectBankTest, EveryBuildGivesTheSameSamples)
{
    const auto again = EffectBank::Build();
    ASSERT_EQ(again.size(), clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        // Comparing inside EXPECT_TRUE makes a failure print the clip's name rather than lists of
        // samples.
        EXPECT_TRUE(again[i]->samples == clips[i]->samples) << clips[i]->name;
    }
}

TEST_F(EffectBankTest, AnUnknownIndexBuildsNothing)
{
    // Valid indices run from 0 to COUNT - 1, so these are the nearest ones outside on either side.
    EXPECT_EQ(EffectBank::BuildEffect(-1), nullptr);
    EXPECT_EQ(EffectBank::BuildEffect(EffectBank::COUNT), nullptr);
    EXPECT_EQ(EffectBank::BuildEffect(EffectBank::GUN)->samples, clips[EffectBank::GUN]->samples);
}

// A run that never plays a sound must not pay for it: a deferred clip has its
// name at once and the very same samples once asked for them.
TEST(DeferredEffectTest, ADeferredEffectIsSynthesisedOnlyWhenItsSamplesAreNeeded)
{
    const auto deferred = EffectBank::DeferEffect(EffectBank::CLICK);
    ASSERT_NE(deferred, nullptr);
    EXPECT_EQ(deferred->name, "click");
    EXPECT_TRUE(deferred->Waiting());
    // Reading the samples field does not start the synthesis, while calling Samples() does. The
    // checks on the waiting state must therefore come before that call.
    EXPECT_TRUE(deferred->samples.empty());
    EXPECT_EQ(deferred->Samples(), EffectBank::BuildEffect(EffectBank::CLICK)->samples);
    EXPECT_FALSE(deferred->Waiting());
    EXPECT_EQ(EffectBank::DeferEffect(EffectBank::COUNT), nullptr);
}

} // namespace
