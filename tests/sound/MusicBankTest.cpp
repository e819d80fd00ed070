/*
 * Checks the two music loops by measurement: length, loudness, offset, and above all the join
 * where the end runs into the start. The suite builds both tracks once, keeping whatever was
 * logged meanwhile, and the tests read those shared results. The helpers treat a clip as a ring,
 * so that the join can be compared with the track's own ordinary movement from sample to sample.
 */
#include "sound/ClipMeter.hpp"
#include "sound/MusicBank.hpp"
#include "sound/SongRenderer.hpp"
#include "sound/SoundSynth.hpp"

#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace glimmerix;

namespace {

constexpr double FULL_SCALE = 32768;
constexpr double MIN_SECONDS = 15;
constexpr double MAX_SECONDS = 30;
constexpr double AUDIBLE_RMS = 0.03;
// A join is a click when its step is far beyond the track's usual steps.
constexpr double CLICK_FACTOR = 4;
constexpr double STARTING_STEP = 0.005;
// Seconds at each end of the loop that must still be music, not a fade.
constexpr double EDGE_SECONDS = 0.25;

// The index wraps, so callers may read past the last sample and land at the start. The clip must
// not be empty, as the remainder would then divide by zero.
double Sample(const eng::AudioClip& clip, size_t i)
{
    return clip.samples[i % clip.samples.size()] / FULL_SCALE;
}

// RMS of the first (order 1) or second (order 2) difference over the clip,
// taken round the loop so the join counts like any other point.
double DifferenceRms(const eng::AudioClip& clip, int order)
{
    const size_t n = clip.samples.size();
    double energy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double step = Sample(clip, i + 1) - Sample(clip, i);
        // The second difference is zero on a straight line and large at a kink, so it finds joins
        // whose levels meet but whose slopes do not.
        const double bend = Sample(clip, i + 2) - 2 * Sample(clip, i + 1) + Sample(clip, i);
        energy += order == 1 ? step * step : bend * bend;
    }
    return std::sqrt(energy / static_cast<double>(n));
}

// The count must be above zero, since it is the divisor.
double RmsOver(const eng::AudioClip& clip, size_t from, size_t count)
{
    double energy = 0;
    for (size_t i = from; i < from + count; ++i) {
        energy += Sample(clip, i) * Sample(clip, i);
    }
    return std::sqrt(energy / static_cast<double>(count));
}

class MusicBankTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Capturing has to begin before the build, because complaints about chords and notes are
        // logged while the songs are rendered.
        eng::LogCapture log;
        tracks = MusicBank::Build();
        buildLog = log.Lines();
    }
    static void TearDownTestSuite() { tracks.clear(); }

    static std::vector<std::shared_ptr<const eng::AudioClip>> tracks;
    static std::vector<std::string> buildLog;
};

std::vector<std::shared_ptr<const eng::AudioClip>> MusicBankTest::tracks;
std::vector<std::string> MusicBankTest::buildLog;

TEST_F(MusicBankTest, TwoTracksOfLoopLengthAudibleUnclippedAndCentred)
{
    ASSERT_EQ(tracks.size(), static_cast<size_t>(MusicBank::COUNT));
    EXPECT_EQ(tracks[MusicBank::MENU]->name, "music_menu");
    EXPECT_EQ(tracks[MusicBank::PLAY]->name, "music_play");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(buildLog.empty()) << "every chord and note of the songs is understood: " << buildLog.front();
    for (const auto& track : tracks) {
        SCOPED_TRACE(track->name);
        const ClipMeter::Reading r = ClipMeter::Measure(*track);
        EXPECT_EQ(track->sampleRate, SoundSynth::SAMPLE_RATE);
        EXPECT_GE(r.seconds, MIN_SECONDS);
        EXPECT_LE(r.seconds, MAX_SECONDS);
        EXPECT_LT(r.peak, SoundSynth::LIMITER_CEILING);
        EXPECT_GT(r.rms, AUDIBLE_RMS);
        EXPECT_LT(std::abs(r.mean), 1e-4) << "no offset";
    }
}

TEST_F(MusicBankTest, EachLoopJoinsItsStartWithoutAClickOrAGap)
{
    for (const auto& track : tracks) {
        SCOPED_TRACE(track->name);
        const eng::AudioClip& clip = *track;
        const size_t last = clip.samples.size() - 1;
        // The step from the last sample to the first, and below it the bend centred on the first
        // sample with its neighbours on both sides of the join.
        const double step = Sample(clip, 0) - Sample(clip, last);
        const double bend = Sample(clip, 1) - 2 * Sample(clip, 0) + Sample(clip, last);
        // The limit is relative to the track: if its usual step is 0.01, a join of up to 0.04
        // passes. A fixed limit would be too strict for bright music or too loose for soft music.
        EXPECT_LT(std::abs(step), CLICK_FACTOR * DifferenceRms(clip, 1));
        EXPECT_LT(std::abs(bend), CLICK_FACTOR * DifferenceRms(clip, 2));
        EXPECT_LT(std::abs(Sample(clip, 0)), STARTING_STEP) << "starting from silence does not click either";
        // Seamless means the music plays on through the join, not that it fades out and in.
        const size_t edge = SoundSynth::ToSamples(EDGE_SECONDS);
        const double whole = ClipMeter::Measure(clip).rms;
        // A quarter of the whole track's RMS leaves room for a quiet passage but fails a fade to
        // silence.
        EXPECT_GT(RmsOver(clip, 0, edge), whole / 4);
        // The subtraction is unsigned, so the clip must be at least EDGE_SECONDS long.
        EXPECT_GT(RmsOver(clip, clip.samples.size() - edge, edge), whole / 4);
    }
}

TEST_F(MusicBankTest, ThePlayTrackIsQuickerAndBrighterThanTheMenuTrack)
{
    // The tempo is read from the song data, the brightness from the rendered sound.
    EXPECT_GT(MusicBank::PlaySong().bpm, MusicBank::MenuSong().bpm);
    EXPECT_GT(ClipMeter::Measure(*tracks[MusicBank::PLAY]).brightness,
        ClipMeter::Measure(*tracks[MusicBank::MENU]).brightness);
}

TEST_F(MusicBankTest, EveryBuildGivesTheSameSamples)
{
    for (int index = 0; index < MusicBank::COUNT; ++index) {
        EXPECT_TRUE(MusicBank::BuildTrack(index)->samples == tracks[static_cast<size_t>(index)]->samples)
            << tracks[static_cast<size_t>(index)]->name;
    }
    EXPECT_EQ(MusicBank::BuildTrack(MusicBank::COUNT), nullptr);
}

TEST(DeferredTrackTest, DeferredTracksAreNamedBeforeTheyAreSynthesised)
{
    const auto menu = MusicBank::DeferTrack(MusicBank::MENU);
    const auto play = MusicBank::DeferTrack(MusicBank::PLAY);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(menu->name, "music_menu");
    EXPECT_EQ(play->name, "music_play");
    EXPECT_TRUE(menu->Waiting());
    // Asking for the length is enough to synthesise the track, which is why Waiting() turns false
    // on the next line. The expected value comes from the song alone, so it does not depend on
    // that rendering.
    EXPECT_NEAR(menu->Length(), static_cast<double>(SongRenderer::LoopSamples(MusicBank::MenuSong())) / SoundSynth::SAMPLE_RATE, 0.01);
    EXPECT_FALSE(menu->Waiting());
    EXPECT_EQ(MusicBank::DeferTrack(MusicBank::COUNT), nullptr);
}

} // namespace
