#pragma once

#include "engine/AudioDevice.hpp"

#include <unordered_map>

namespace eng {

// Sound through the page's Web Audio context. Browsers refuse to start audio
// before the player's first touch or click, so the page starts the context
// then; what plays before that is simply not heard. Each clip is copied to
// the page once and kept there by its address.
class WebAudioDevice : public AudioDevice {
public:
    void PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;

private:
    // The page's number for a clip, handed over on first use.
    int ClipId(const AudioClip& clip);

    std::unordered_map<const AudioClip*, int> clips;
};

} // namespace eng
