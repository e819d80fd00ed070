#pragma once

#include "engine/AudioDevice.hpp"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace eng {

class AudioSource;

// The headless device: keeps what was last asked of it so tests can read it.
// Only a window of the latest events is kept, so a long headless run (a soak,
// the bot) does not grow by every sound it ever played.
class RecordingAudioDevice : public AudioDevice {
public:
    static constexpr std::size_t WINDOW = 4096;

    struct Event {
        std::string kind;
        std::string clip;
        bool muted;
    };

    void PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;

    const std::deque<Event>& Events() const { return events; }
    int CountPlayed(std::string_view clip) const;
    void Clear() { events.clear(); }

private:
    void Record(const char* kind, const std::string& clip, bool muted);

    std::deque<Event> events;
};

} // namespace eng
