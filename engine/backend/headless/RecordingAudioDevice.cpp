/*
 * Turns each call the engine makes on its sound device into one entry of a queue. The four
 * overrides go through Record, which bounds the queue, and CountPlayed reads it back.
 */
#include "engine/backend/headless/RecordingAudioDevice.hpp"

#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"

#include <algorithm>

namespace eng {

namespace {

const std::string& ClipName(const AudioSource& source)
{
    // Static, so the reference returned for a source without a clip stays valid.
    static const std::string none;
    return source.clip ? source.clip->name : none;
}

} // namespace

void RecordingAudioDevice::Record(const char* kind, const std::string& clip, bool muted)
{
    // The oldest entry goes before the new one is added, so the queue never exceeds WINDOW
    // entries.
    if (events.size() >= WINDOW) {
        events.pop_front();
    }
    events.push_back({kind, clip, muted});
}

void RecordingAudioDevice::PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip)
{
    Record("oneshot", clip->name, source.Mute());
}

void RecordingAudioDevice::Play(const AudioSource& source)
{
    Record("play", ClipName(source), source.Mute());
}

void RecordingAudioDevice::Stop(const AudioSource& source)
{
    Record("stop", ClipName(source), source.Mute());
}

void RecordingAudioDevice::Changed(const AudioSource& source)
{
    Record("changed", ClipName(source), source.Mute());
}

// Counts audible starts within the kept window only.
int RecordingAudioDevice::CountPlayed(std::string_view clip) const
{
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
        return (e.kind == "oneshot" || e.kind == "play") && e.clip == clip && !e.muted;
    }));
}

} // namespace eng
