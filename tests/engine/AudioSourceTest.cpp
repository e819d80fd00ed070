/*
 * Plays clips through an AudioSource on the headless runner and checks them against the events its
 * recording audio device keeps. The tests move time on by stepping the runner, then ask the source
 * for its position or whether it still plays.
 */
#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a clip of a given length at 1000 samples a second, so 0.5 seconds is 500 samples. The
// name is what the tests look for in the device's events.
std::shared_ptr<eng::AudioClip> Clip(const char* name, double seconds)
{
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = name;
    clip->sampleRate = 1000;
    clip->samples.resize(static_cast<size_t>(seconds * 1000));
    return clip;
}

TEST(AudioSource, OneShotsLoopsMuteAndPositionReachTheDevice)
{
    eng::HeadlessRunner runner;
    auto& source = runner.GetWorld().Create("music").AddComponent<eng::AudioSource>();
    source.PlayOneShot(Clip("click", 0.1));
    source.clip = Clip("menu", 1);
    source.loop = true;
    source.Play();
    EXPECT_EQ(runner.Audio().CountPlayed("click"), 1);
    EXPECT_EQ(runner.Audio().CountPlayed("menu"), 1);

    // 1.5 seconds into a looping clip of 1 second is 0.5 into its second round.
    runner.StepSeconds(1.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.5, 0.02);
    source.SetPlaybackTime(0);
    EXPECT_NEAR(source.PlaybackTime(), 0, 1e-9);

    source.SetMute(true);
    source.PlayOneShot(Clip("click", 0.1));
    EXPECT_EQ(runner.Audio().CountPlayed("click"), 1) << "muted sources are recorded as muted";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(runner.Audio().Events().back().kind, "stop");
}

// A long headless run would otherwise keep every sound it ever played.
TEST(AudioSource, TheHeadlessDeviceKeepsOnlyItsLatestEvents)
{
    eng::HeadlessRunner runner;
    auto& source = runner.GetWorld().Create("fx").AddComponent<eng::AudioSource>();
    const auto click = Clip("click", 0.1);
    // The loop fills the window exactly, so the one play after it pushes out the oldest click:
    // WINDOW - 1 clicks and the win remain.
    for (size_t i = 0; i < eng::RecordingAudioDevice::WINDOW; ++i) {
        source.PlayOneShot(click);
    }
    source.PlayOneShot(Clip("win", 0.1));
    EXPECT_EQ(runner.Audio().Events().size(), eng::RecordingAudioDevice::WINDOW);
    EXPECT_EQ(runner.Audio().CountPlayed("click"), static_cast<int>(eng::RecordingAudioDevice::WINDOW) - 1);
    EXPECT_EQ(runner.Audio().Events().back().clip, "win");
}

TEST(AudioSource, AOnceClipEndsAfterItsLength)
{
    eng::HeadlessRunner runner;
    auto& source = runner.GetWorld().Create("fx").AddComponent<eng::AudioSource>();
    source.clip = Clip("win", 0.5);
    source.Play();
    // The two checks fall at 0.4 and 0.6 seconds, either side of the clip's end at 0.5.
    runner.StepSeconds(0.4);
    EXPECT_TRUE(source.IsPlaying());
    runner.StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
