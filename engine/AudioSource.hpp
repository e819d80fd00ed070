#pragma once

#include "engine/Component.hpp"

#include <memory>

namespace eng {

struct AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot);
    // Plays `clip` from its start (looping when `loop`).
    void Play();
    void Stop();
    bool IsPlaying() const;
    bool Mute() const { return mute; }
    void SetMute(bool on);
    float Volume() const { return volume; }
    void SetVolume(float v);
    // Playback position of `clip` in seconds; setting 0 restarts it.
    double PlaybackTime() const;
    void SetPlaybackTime(double seconds);

private:
    bool mute = false;
    bool playing = false;
    float volume = 1;
    double startedAt = 0;
};

} // namespace eng
