/*
 * Renders very short songs and checks the sound that comes out: tails wrapped round the loop,
 * chord tones that follow each bar, unknown tokens and an empty song. The tests start from a
 * one-bar song around a single line, changing its chords or adding lines where needed, and then
 * measure peaks or zero crossings of the clip.
 */
#include "sound/ClipMeter.hpp"
#include "sound/Instruments.hpp"
#include "sound/SongRenderer.hpp"

#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace glimmerix;

namespace {

constexpr double FULL_SCALE = 32768;

// One bar at 120 bpm: two seconds, eight eighth-note steps.
Song OneBar(Song::Line line)
{
    Song song;
    song.name = "test_song";
    song.bpm = 120;
    song.chords = {"C"};
    song.lines = {std::move(line)};
    return song;
}

// Both times are in seconds, with the end excluded. Nothing wraps here, so the range must lie
// inside the clip.
double PeakOver(const eng::AudioClip& clip, double from, double to)
{
    int peak = 0;
    for (size_t i = SoundSynth::ToSamples(from); i < SoundSynth::ToSamples(to); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
    }
    return peak / FULL_SCALE;
}

TEST(SongRendererTest, ANoteRingingPastTheEndContinuesAtTheStart)
{
    // A pad struck on the last step swells and releases well past the bar's end.
    const Song song = OneBar({.part = Song::Part::NOTES, .patch = Instruments::Pad(), .pattern = ". . . . . . . C4"});
    const auto clip = SongRenderer::Render(song);
    ASSERT_EQ(clip->samples.size(), SoundSynth::ToSamples(2.0));
    // Each step lasts 0.25 seconds, so the note starts at 7 * 0.25 = 1.75. Sound before 0.3 can
    // only be its wrapped tail, and the window from 1.2 to 1.7 ends just before it starts.
    EXPECT_GT(PeakOver(*clip, 0, 0.3), 0.2) << "the tail is wrapped into the start";
    EXPECT_LT(PeakOver(*clip, 1.2, 1.7), 0.01) << "and the middle of the bar stays silent";
    const double join = (clip->samples.front() - clip->samples.back()) / FULL_SCALE;
    const double inside = (clip->samples[1] - clip->samples[0]) / FULL_SCALE;
    EXPECT_LT(std::abs(join - inside), 0.01) << "the join is as smooth as its neighbours";
}

TEST(SongRendererTest, ChordTonesFollowTheBarsChord)
{
    // Tone 0 in root voicing is the root: C3 and then G3 a bar later.
    Song song = OneBar({.part = Song::Part::CHORD, .patch = Instruments::SoftBass(), .pattern = "0 - - - - - - -",
        .center = 50, .voicing = Song::Voicing::ROOT});
    song.chords = {"C", "G"};
    const ClipMeter::Reading both = ClipMeter::Measure(*SongRenderer::Render(song));
    // The reference keeps the length, patch and pattern and changes only the second chord, so the
    // ratio shows the pitch alone: bars at 1 and 1.4983 average about 1.249.
    song.chords = {"C", "C"};
    const ClipMeter::Reading same = ClipMeter::Measure(*SongRenderer::Render(song));
    // G3 lies 7 semitones above C3: the second bar crosses zero 1.5 times as often.
    EXPECT_NEAR(both.crossingsPerSecond / same.crossingsPerSecond, (1 + 1.4983) / 2, 0.05);
}

TEST(SongRendererTest, UnknownTokensAreLoggedAndLeftSilent)
{
    eng::LogCapture log;
    eng::Log::SetStderr(false);
    Song song = OneBar({.part = Song::Part::NOTES, .patch = Instruments::Harp(), .pattern = "C5 . Q9 . E5 . . ."});
    song.chords = {"Xm"};
    // The bad chord needs a CHORD line that uses it. The NOTES line names its own pitches, so C5
    // and E5 still sound.
    song.lines.push_back({.part = Song::Part::CHORD, .patch = Instruments::Harp(), .pattern = "x"});
    const auto clip = SongRenderer::Render(song);
    // Standard error is a global switch, so it goes back on before the checks.
    eng::Log::SetStderr(true);
    EXPECT_TRUE(log.Contains("Sound: unknown note \"Q9\" in test_song, left silent"));
    EXPECT_TRUE(log.Contains("Sound: unknown chord \"Xm\" in test_song, left silent"));
    EXPECT_GT(ClipMeter::Measure(*clip).peak, 0.2) << "the known notes still play";
}

TEST(SongRendererTest, AnEmptySongIsAnEmptyClip)
{
    Song song;
    song.name = "empty";
    EXPECT_TRUE(SongRenderer::Render(song)->samples.empty());
}

} // namespace
