/*
 * Works out playback from the clock instead of asking the device: the start time and the clip's
 * length decide whether the source is playing and where it is. The device is only told of changes,
 * so this state stays right when there is no device.
 */
#include "engine/AudioSource.hpp"

#include "engine/AudioClip.hpp"
#include "engine/AudioDevice.hpp"
#include "engine/Engine.hpp"
#include "engine/Math.hpp"
#include "engine/Time.hpp"

#include <cmath>

namespace eng {

namespace {

AudioDevice* Device()
{
    return Engine::HasCurrent() ? Engine::Current().Audio() : nullptr;
}

} // namespace

AudioSource::~AudioSource()
{
    // One-shots never set `playing`, so they alone do not cause a stop here.
    if (playing) {
        if (AudioDevice* device = Device()) {
            device->Stop(*this);
        }
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot)
{
    AudioDevice* device = Device();
    if (oneShot && device) {
        device->PlayOneShot(*this, oneShot);
    }
}

void AudioSource::Play()
{
    if (!clip) {
        return;
    }
    playing = true;
    // Sound runs on real time: pausing the game does not stop the music.
    startedAt = Time::UnscaledNow();
    if (AudioDevice* device = Device()) {
        device->Play(*this);
    }
}

void AudioSource::Stop()
{
    if (!playing) {
        return;
    }
    playing = false;
    if (AudioDevice* device = Device()) {
        device->Stop(*this);
    }
}

bool AudioSource::IsPlaying() const
{
    if (!playing || !clip) {
        return false;
    }
    // `playing` stays set when a clip runs out; the elapsed time is what ends it. A looping source
    // skips Length(), which may have to synthesise the samples.
    return loop || Time::UnscaledNow() - startedAt < clip->Length();
}

void AudioSource::SetMute(bool on)
{
    if (mute == on) {
        return;
    }
    mute = on;
    if (AudioDevice* device = Device()) {
        device->Changed(*this);
    }
}

void AudioSource::SetVolume(float v)
{
    volume = Clamp(v, 0, 1);
    if (AudioDevice* device = Device()) {
        device->Changed(*this);
    }
}

double AudioSource::PlaybackTime() const
{
    if (!IsPlaying()) {
        return 0;
    }
    const double elapsed = Time::UnscaledNow() - startedAt;
    const double length = clip->Length();
    // A looped clip of 2 seconds is at 1 after 5 seconds have elapsed.
    return loop && length > 0 ? std::fmod(elapsed, length) : elapsed;
}

void AudioSource::SetPlaybackTime(double seconds)
{
    if (playing) {
        // The start is shifted to fit the position: asking for 3 at time 10 gives a start of 7. A
        // stopped source ignores the request.
        startedAt = Time::UnscaledNow() - seconds;
        if (AudioDevice* device = Device()) {
            device->Changed(*this);
        }
    }
}

} // namespace eng
