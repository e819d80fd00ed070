#pragma once

#include "engine/AudioDevice.hpp"

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Plays the engine's audio sources through SDL_mixer. Clips are converted to
// the device's format once and kept. Without a sound device it stays silent
// after one log line.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opening a sound device can take a tenth of a second (more while ALSA
    // probes for a card that is not there), so the window opens first and
    // the device after the first frame. Tracks started before it opens
    // begin when it does; one-shots before then are not heard.
    void Open();
    bool IsOpen() const { return open; }
    // Holds the whole mix where it is (music and effects) while the frames
    // are stopped, and lets it go on from there.
    void SetPaused(bool paused);
    bool Paused() const { return paused; }

    void PlayOneShot(const AudioSource& source, const AudioClip& clip) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;

private:
    struct Converted {
        std::string name;
        size_t samples = 0;
        int sampleRate = 0;
        std::vector<uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    std::unique_ptr<Converted> Convert(const AudioClip& clip) const;
    bool StillOurs(const Playing& playing) const;
    static int VolumeOf(const AudioSource& source);

    bool open = false;
    bool paused = false;
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> clips;
    std::unordered_map<const AudioSource*, Playing> tracks;
    std::vector<const AudioSource*> waiting;
};

} // namespace eng
