/*
 * Plays generated sound through the SDL audio device and checks what comes out by reading the file
 * that SDL's disk driver writes. Environment variables choose the driver, so they have to be set
 * before a device opens. Sound is mixed while the test sleeps, and the file is then searched for
 * bytes other than zero. In each test the engine outlives the device, so the device is detached
 * from the engine before its scope ends.
 */
#include "engine/backend/sdl/SdlAudioDevice.hpp"

#include "../engine/TempDir.hpp"
#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int RATE = 22050;
constexpr Uint32 LISTEN_MS = 400;

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A quarter of a second of sound, 5512 samples. The sign flips every 50 samples, which makes a
// period of 100 samples or about 220 Hz.
std::shared_ptr<eng::AudioClip> SquareWave()
{
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = "beep";
    clip->sampleRate = RATE;
    for (int i = 0; i < RATE / 4; ++i) {
        clip->samples.push_back((i / 50) % 2 == 0 ? 12000 : -12000);
    }
    return clip;
}

// SDL's disk driver writes the mixed output to a file, so the test hears it.
class DiskAudioTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Plays through a fresh device for a moment; true when the output was not silence.
    bool Heard(bool muted)
    {
        eng::Engine engine;
        {
            eng::SdlAudioDevice device;
            device.Open();
            EXPECT_TRUE(device.IsOpen());
            engine.SetAudioDevice(&device);
            auto& source = engine.GetWorld().Create("Speaker").AddComponent<eng::AudioSource>();
            source.SetMute(muted);
            source.PlayOneShot(SquareWave());
            SDL_Delay(LISTEN_MS);
            // The sources are destroyed and released while the device still exists, and only then
            // is the device detached.
            engine.GetWorld().DestroyAll();
            engine.GetWorld().ReleaseDestroyed();
            engine.SetAudioDevice(nullptr);
        }
        // Read after the scope has ended, when the device is gone.
        const std::string bytes = ReadBytes(output);
        EXPECT_FALSE(bytes.empty());
        return bytes.find_first_not_of('\0') != std::string::npos;
    }

    eng::TempDir dir;
    // Declared after dir, because its path is built from it.
    std::filesystem::path output = dir.Path() / "audio.raw";
};

TEST_F(DiskAudioTest, OneShotIsMixedIntoTheOutput)
{
    EXPECT_TRUE(Heard(false));
}

TEST_F(DiskAudioTest, MutedSourceStaysSilent)
{
    EXPECT_FALSE(Heard(true));
}

TEST_F(DiskAudioTest, ATrackStartedBeforeTheDeviceOpensPlaysOnceItDoes)
{
    eng::Engine engine;
    {
        eng::SdlAudioDevice device;
        engine.SetAudioDevice(&device);
        auto& source = engine.GetWorld().Create("Music").AddComponent<eng::AudioSource>();
        source.clip = SquareWave();
        source.loop = true;
        // Play comes before Open here, so the device has to remember the track and start it once
        // it opens.
        source.Play();
        device.Open();
        SDL_Delay(LISTEN_MS);
        engine.GetWorld().DestroyAll();
        engine.GetWorld().ReleaseDestroyed();
        engine.SetAudioDevice(nullptr);
    }
    const std::string bytes = ReadBytes(output);
    EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos);
}

TEST(SdlAudioDeviceTest, WithoutADeviceItRunsSilentWithOneLogLine)
{
    // SDL knows no driver of this name, so opening fails on any machine.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    eng::LogCapture log;
    eng::Log::SetStderr(false);
    {
        eng::Engine engine;
        eng::SdlAudioDevice device;
        device.Open();
        EXPECT_FALSE(device.IsOpen());
        engine.SetAudioDevice(&device);
        auto& source = engine.GetWorld().Create("Speaker").AddComponent<eng::AudioSource>();
        source.clip = SquareWave();
        source.loop = true;
        // Each call has to be harmless on a device that did not open, and none may add a second
        // log line.
        source.Play();
        source.PlayOneShot(source.clip);
        source.SetMute(true);
        source.Stop();
        engine.SetAudioDevice(nullptr);
    }
    eng::Log::SetStderr(true);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.Count("No sound device"), 1);
}

// Looks only at bytes from the given offset on. A file that has not grown past it counts as
// silent.
bool SoundAfter(const std::filesystem::path& file, size_t from)
{
    const std::string bytes = ReadBytes(file);
    return bytes.size() > from && bytes.find_first_not_of('\0', from) != std::string::npos;
}

TEST_F(DiskAudioTest, PausedTheMixHoldsAndGoesOnWhenLetGo)
{
    constexpr Uint32 DRAIN_MS = 150;
    eng::Engine engine;
    {
        eng::SdlAudioDevice device;
        engine.SetAudioDevice(&device);
        device.Open();
        auto& source = engine.GetWorld().Create("Music").AddComponent<eng::AudioSource>();
        source.clip = SquareWave();
        // The clip lasts a quarter of a second and the test runs for about a second, so without
        // the loop it would end by itself and look like a pause.
        source.loop = true;
        source.Play();
        // Heard first, as music is when the window loses the focus.
        SDL_Delay(DRAIN_MS);
        EXPECT_TRUE(SoundAfter(output, 0));
        device.SetPaused(true);
        // Sound already mixed may still reach the file after the pause, so the offset is taken
        // only after this wait.
        SDL_Delay(DRAIN_MS);
        const size_t paused = ReadBytes(output).size();
        SDL_Delay(LISTEN_MS);
        // The file may go on growing while paused, but only with zeros.
        EXPECT_FALSE(SoundAfter(output, paused));
        device.SetPaused(false);
        const size_t resumed = ReadBytes(output).size();
        SDL_Delay(LISTEN_MS);
        EXPECT_TRUE(SoundAfter(output, resumed));
        engine.GetWorld().DestroyAll();
        engine.GetWorld().ReleaseDestroyed();
        engine.SetAudioDevice(nullptr);
    }
}

} // namespace
