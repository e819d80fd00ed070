/*
 * Appends one event per device call, in call order, copying the clip's name and the mute state of
 * that moment, so later changes to the source leave the record alone.
 */
#include "engine/backend/headless/RecordingAudioDevice.hpp"

#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"

#include <algorithm>

namespace eng {

void RecordingAudioDevice::PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip)
{
    // Names the clip passed in, which must not be null, rather than the source's own.
    events.push_back({"oneshot", clip->name, source.Mute()});
}

void RecordingAudioDevice::Play(const AudioSource& source)
{
    events.push_back({"play", source.clip ? source.clip->name : std::string(), source.Mute()});
}

void RecordingAudioDevice::Stop(const AudioSource& source)
{
    events.push_back({"stop", source.clip ? source.clip->name : std::string(), source.Mute()});
}

void RecordingAudioDevice::Changed(const AudioSource& source)
{
    events.push_back({"changed", source.clip ? source.clip->name : std::string(), source.Mute()});
}

int RecordingAudioDevice::CountPlayed(std::string_view clip) const
{
    // A clip started twice, once muted, counts 1.
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
        return (e.kind == "oneshot" || e.kind == "play") && e.clip == clip && !e.muted;
    }));
}

} // namespace eng
