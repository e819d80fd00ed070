/*
 * Mixes sounds in software and hands the sum to SDL, whose audio thread pulls it through Mix. Play
 * and PlayOneShot have Prepare turn a clip into samples at the device's rate, then Start gives
 * them to an idle voice, which MixInto reads to the end or, for a loop, over and over. The calling
 * side and the audio thread share the voices, so code outside the mixer touches them only under
 * DeviceLock. Sources played before Open succeeds wait in a list.
 */
#include "engine/backend/sdl/SdlAudioDevice.hpp"

#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Log.hpp"
#include "engine/backend/sdl/AlsaMessages.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace eng {

namespace {

constexpr int FREQUENCY = 44100;
constexpr Uint8 CHANNELS = 1;
constexpr Uint16 BUFFER_SAMPLES = 1024;
constexpr int32_t SAMPLE_MIN = std::numeric_limits<int16_t>::min();
constexpr int32_t SAMPLE_MAX = std::numeric_limits<int16_t>::max();

// Holds the device's lock for a scope: the mixer runs on SDL's audio thread.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : id(device) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(id); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID id;
};

} // namespace

void SdlAudioDevice::Open()
{
    if (device != 0) {
        return;
    }
    AlsaMessages::ToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("No sound device, playing silent: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = FREQUENCY;
    want.format = AUDIO_S16SYS;
    want.channels = CHANNELS;
    want.samples = BUFFER_SAMPLES;
    want.callback = &SdlAudioDevice::Mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts for the hardware, the clips stay as they are.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Warn(std::string("No sound device, playing silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Sized while the device is still paused, as SDL opens it, so the mixer's first call finds
    // room for its sums.
    accumulator.resize(have.samples);
    std::vector<const AudioSource*> started;
    // Play calls Stop, which erases from waiting, so the loop needs a list of its own.
    started.swap(waiting);
    for (const AudioSource* source : started) {
        Play(*source);
    }
    // Sets the callback going, or keeps it held when a pause was asked for earlier.
    SetPaused(paused);
}

void SdlAudioDevice::SetPaused(bool pause)
{
    paused = pause;
    if (device != 0) {
        // The voices keep their places while SDL plays silence.
        SDL_PauseAudioDevice(device, pause ? 1 : 0);
    }
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (device == 0) {
        return;
    }
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Mix(void* self, Uint8* stream, int bytes)
{
    static_cast<SdlAudioDevice*>(self)->MixInto(reinterpret_cast<int16_t*>(stream),
                                                static_cast<size_t>(bytes) / sizeof(int16_t));
}

void SdlAudioDevice::MixInto(int16_t* out, size_t count)
{
    if (accumulator.size() < count) {
        // SDL asks for the buffer size it reported; this is only a guard.
        std::memset(out, 0, count * sizeof(int16_t));
        return;
    }
    std::fill_n(accumulator.begin(), count, 0);
    for (Voice& voice : voices) {
        if (!voice.sound) {
            continue;
        }
        const Prepared& sound = *voice.sound;
        // Gain in 256ths: 0.5 becomes 128, so a sample of 10000 adds 5000. GainOf caps it at 256,
        // which keeps the product well inside 32 bits.
        const auto gain = static_cast<int32_t>(voice.gain * 256);
        // The voice test ends the loop when a one-shot runs out partway through the buffer; a
        // looping voice wraps without a gap.
        for (size_t i = 0; i < count && voice.sound; ++i) {
            accumulator[i] += sound.samples[voice.position] * gain / 256;
            if (++voice.position >= sound.length) {
                voice.position = 0;
                if (!voice.loop) {
                    voice.sound = nullptr;
                }
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        // Two voices at 20000 sum to 40000, which is written as 32767.
        out[i] = static_cast<int16_t>(std::clamp(accumulator[i], SAMPLE_MIN, SAMPLE_MAX));
    }
}

// Prepares a clip once and returns the same entry afterwards. A clip that is empty or cannot be
// converted leaves an entry of length 0, so later calls return null without another try. Entries
// sit behind pointers, so a growing map does not move what a voice reads.
const SdlAudioDevice::Prepared* SdlAudioDevice::Prepare(const std::shared_ptr<const AudioClip>& clip)
{
    // The entry holds the clip, so no other clip can take its address.
    auto& slot = prepared[clip.get()];
    if (slot) {
        return slot->length > 0 ? slot.get() : nullptr;
    }
    slot = std::make_unique<Prepared>();
    slot->clip = clip;
    const std::vector<int16_t>& samples = clip->Samples();
    if (samples.empty() || clip->sampleRate <= 0) {
        return nullptr;
    }
    if (clip->sampleRate == FREQUENCY) {
        slot->samples = samples.data();
        slot->length = samples.size();
        return slot.get();
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, CHANNELS, clip->sampleRate, AUDIO_S16SYS, CHANNELS, FREQUENCY) < 0) {
        Log::Warn("Cannot convert the sound " + clip->name);
        return nullptr;
    }
    cvt.len = static_cast<int>(samples.size() * sizeof(int16_t));
    // SDL converts in place and needs len times len_mult bytes: for 1000 samples and a len_mult of
    // 2, that is 2000 samples or 4000 bytes.
    slot->converted.resize(samples.size() * static_cast<size_t>(cvt.len_mult));
    std::memcpy(slot->converted.data(), samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = reinterpret_cast<Uint8*>(slot->converted.data());
    if (SDL_ConvertAudio(&cvt) != 0) {
        Log::Warn("Cannot convert the sound " + clip->name);
        return nullptr;
    }
    slot->converted.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
    slot->converted.shrink_to_fit();
    // Taken only now, since shrinking may move the data.
    slot->samples = slot->converted.data();
    slot->length = slot->converted.size();
    return slot->length > 0 ? slot.get() : nullptr;
}

bool SdlAudioDevice::Start(const Prepared& sound, float gain, bool loop, Track* track)
{
    const DeviceLock lock(device);
    for (size_t i = 0; i < voices.size(); ++i) {
        Voice& voice = voices[i];
        if (!voice.sound) {
            voice = {&sound, 0, gain, loop, nextPlay++};
            if (track) {
                *track = {i, voice.play};
            }
            return true;
        }
    }
    return false;
}

float SdlAudioDevice::GainOf(const AudioSource& source)
{
    return source.Mute() ? 0 : std::clamp(source.Volume(), 0.0f, 1.0f);
}

void SdlAudioDevice::PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip)
{
    if (device == 0 || source.Mute()) {
        return;
    }
    if (const Prepared* sound = Prepare(clip)) {
        Start(*sound, GainOf(source), false, nullptr);
    }
}

void SdlAudioDevice::Play(const AudioSource& source)
{
    if (!source.clip) {
        return;
    }
    // Only the source is remembered; its clip, volume and loop flag are read when Open plays it. A
    // repeated call adds no second entry.
    if (device == 0) {
        if (std::find(waiting.begin(), waiting.end(), &source) == waiting.end()) {
            waiting.push_back(&source);
        }
        return;
    }
    // Frees the source's old voice first, so it restarts instead of overlapping itself and can
    // reuse that voice when the others are busy.
    Stop(source);
    const Prepared* sound = Prepare(source.clip);
    Track track;
    if (sound && Start(*sound, GainOf(source), source.loop, &track)) {
        tracks[&source] = track;
    }
}

void SdlAudioDevice::Stop(const AudioSource& source)
{
    // A source stopped before the device opens must not start later.
    std::erase(waiting, &source);
    const auto it = tracks.find(&source);
    if (it == tracks.end()) {
        return;
    }
    if (device != 0) {
        const DeviceLock lock(device);
        Voice& voice = voices[it->second.voice];
        // The voice may have been reused: if play 7 ended and play 8 took it over, the numbers
        // differ and play 8 goes on.
        if (voice.play == it->second.play) {
            voice.sound = nullptr;
        }
    }
    tracks.erase(it);
}

// Updates the gain of a tracked play only; one-shots keep theirs, and a changed loop flag or clip
// waits for the next Play.
void SdlAudioDevice::Changed(const AudioSource& source)
{
    const auto it = tracks.find(&source);
    if (device == 0 || it == tracks.end()) {
        return;
    }
    const DeviceLock lock(device);
    Voice& voice = voices[it->second.voice];
    if (voice.play == it->second.play) {
        voice.gain = GainOf(source);
    }
}

} // namespace eng
