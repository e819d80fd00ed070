#include "engine/backend/sdl/SdlAudioDevice.hpp"

#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Log.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

constexpr int FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int MIXING_CHANNELS = 32;
constexpr int LOOP_FOREVER = -1;

} // namespace

void SdlAudioDevice::Open()
{
    if (open) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("No sound device, playing silent: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES) != 0) {
        Log::Write(std::string("No sound device, playing silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(MIXING_CHANNELS);
    open = true;
    std::vector<const AudioSource*> started;
    started.swap(waiting);
    for (const AudioSource* source : started) {
        Play(*source);
    }
    SetPaused(paused);
}

void SdlAudioDevice::SetPaused(bool pause)
{
    paused = pause;
    if (!open) {
        return;
    }
    // Every sound plays on a mixer channel, music loops included.
    if (pause) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (!open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : clips) {
        Mix_FreeChunk(converted->chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SdlAudioDevice::Converted> SdlAudioDevice::Convert(const AudioClip& clip) const
{
    auto converted = std::make_unique<Converted>();
    converted->name = clip.name;
    converted->samples = clip.samples.size();
    converted->sampleRate = clip.sampleRate;
    SDL_AudioCVT cvt;
    if (clip.samples.empty() || clip.sampleRate <= 0 ||
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format, static_cast<Uint8>(channels), frequency) < 0) {
        Log::Write("Cannot convert the sound " + clip.name);
        return converted;
    }
    cvt.len = static_cast<int>(clip.samples.size() * sizeof(int16_t));
    converted->data.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(converted->data.data(), clip.samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = converted->data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Write("Cannot convert the sound " + clip.name);
        return converted;
    }
    const int length = cvt.needed ? cvt.len_cvt : cvt.len;
    converted->chunk = Mix_QuickLoad_RAW(converted->data.data(), static_cast<Uint32>(length));
    return converted;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip)
{
    // Clips are keyed by address; a new clip that reuses a freed one's address
    // is told apart by its name and length.
    auto& slot = clips[&clip];
    if (slot && (slot->name != clip.name || slot->samples != clip.samples.size() || slot->sampleRate != clip.sampleRate)) {
        Mix_FreeChunk(slot->chunk);
        slot.reset();
    }
    if (!slot) {
        slot = Convert(clip);
    }
    return slot->chunk;
}

int SdlAudioDevice::VolumeOf(const AudioSource& source)
{
    return source.Mute() ? 0 : static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME));
}

bool SdlAudioDevice::StillOurs(const Playing& playing) const
{
    return playing.channel >= 0 && Mix_Playing(playing.channel) && Mix_GetChunk(playing.channel) == playing.chunk;
}

void SdlAudioDevice::PlayOneShot(const AudioSource& source, const AudioClip& clip)
{
    if (!open || source.Mute()) {
        return;
    }
    if (Mix_Chunk* chunk = ChunkFor(clip)) {
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) {
            Mix_Volume(channel, VolumeOf(source));
        }
    }
}

void SdlAudioDevice::Play(const AudioSource& source)
{
    if (!source.clip) {
        return;
    }
    if (!open) {
        if (std::find(waiting.begin(), waiting.end(), &source) == waiting.end()) {
            waiting.push_back(&source);
        }
        return;
    }
    Stop(source);
    Mix_Chunk* chunk = ChunkFor(*source.clip);
    if (!chunk) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, chunk, source.loop ? LOOP_FOREVER : 0);
    if (channel >= 0) {
        Mix_Volume(channel, VolumeOf(source));
        tracks[&source] = {channel, chunk};
    }
}

void SdlAudioDevice::Stop(const AudioSource& source)
{
    std::erase(waiting, &source);
    const auto it = tracks.find(&source);
    if (it == tracks.end()) {
        return;
    }
    if (open && StillOurs(it->second)) {
        Mix_HaltChannel(it->second.channel);
    }
    tracks.erase(it);
}

void SdlAudioDevice::Changed(const AudioSource& source)
{
    const auto it = tracks.find(&source);
    if (open && it != tracks.end() && StillOurs(it->second)) {
        Mix_Volume(it->second.channel, VolumeOf(source));
    }
}

} // namespace eng
