#pragma once

#include "engine/AudioDevice.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

// Plays the engine's audio sources through an SDL audio device with a small
// mixer of its own: the game's sounds are plain PCM, so a general mixing
// library (and the decoders it brings) is not needed. The device runs in the
// clips' own format (mono, 16 bits, 44.1 kHz; SDL turns that into what the
// hardware wants), so a voice reads the clip's own samples and the device
// holds the clip rather than a second copy; a clip at another rate gets one
// converted copy. Without a sound device it stays silent after one log line.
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
    bool IsOpen() const { return device != 0; }
    // Holds the whole mix where it is (music and effects) while the frames
    // are stopped, and lets it go on from there.
    void SetPaused(bool paused);
    bool Paused() const { return paused; }

    void PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip) override;
    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;

private:
    // A clip as the device plays it.
    struct Prepared {
        // Kept while a voice may read its samples.
        std::shared_ptr<const AudioClip> clip;
        // Filled only when the clip's rate is not the device's.
        std::vector<int16_t> converted;
        const int16_t* samples = nullptr;
        size_t length = 0;
    };
    struct Voice {
        const Prepared* sound = nullptr;
        size_t position = 0;
        float gain = 0;
        bool loop = false;
        // Tells a voice's plays apart, so a stopped track does not stop its successor.
        uint64_t play = 0;
    };
    struct Track {
        size_t voice = 0;
        uint64_t play = 0;
    };

    static void Mix(void* self, Uint8* stream, int bytes);
    void MixInto(int16_t* out, size_t count);
    const Prepared* Prepare(const std::shared_ptr<const AudioClip>& clip);
    // Starts a voice (under the device lock); false when all are busy.
    bool Start(const Prepared& sound, float gain, bool loop, Track* track);
    static float GainOf(const AudioSource& source);

    static constexpr size_t VOICES = 32;

    SDL_AudioDeviceID device = 0;
    bool paused = false;
    std::array<Voice, VOICES> voices{};
    std::vector<int32_t> accumulator;
    uint64_t nextPlay = 1;
    std::unordered_map<const AudioClip*, std::unique_ptr<Prepared>> prepared;
    std::unordered_map<const AudioSource*, Track> tracks;
    std::vector<const AudioSource*> waiting;
};

} // namespace eng
