#pragma once
#include <memory>

namespace eng {

// What actually makes sound: the window backend mixes, the headless one records.
struct AudioClip;
class AudioSource;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip) = 0;
    virtual void Play(const AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    // Mute or volume of a source changed while it plays.
    virtual void Changed(const AudioSource& source) = 0;
};

} // namespace eng
