#pragma once

#include "engine/AudioDevice.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The headless device: keeps what was asked of it so tests can read it.
class AudioSource;

class RecordingAudioDevice : public AudioDevice {
public:
    struct Event {
        std::string kind;
        std::string clip;
        bool muted;
    };

    void PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;

    const std::vector<Event>& Events() const { return events; }
    int CountPlayed(std::string_view clip) const;
    void Clear() { events.clear(); }

private:
    std::vector<Event> events;
};

} // namespace eng
