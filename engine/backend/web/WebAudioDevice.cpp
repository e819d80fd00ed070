/*
 * Passes the engine's audio calls to the page's JavaScript sound object. A clip is handed over on
 * first use and afterwards named by the number the page returned, while a source is named by its
 * own address.
 */
#include "engine/backend/web/WebAudioDevice.hpp"

#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace eng {

namespace {

// The pointer is a byte address but HEAP16 counts 16-bit units, hence the shift: 4 samples at
// address 1000 are elements 500 up to 504.
EM_JS(int, AddClip, (const int16_t* samples, int count, int rate),
      { return Module.sound.addClip(HEAP16.subarray(samples >> 1, (samples >> 1) + count), rate); });
EM_JS(void, PlayClip, (int source, int clip, int loop, float gain),
      { Module.sound.play(source, clip, loop !== 0, gain); });
EM_JS(void, StopSource, (int source), { Module.sound.stop(source); });
EM_JS(void, SetGain, (int source, float gain), { Module.sound.gain(source, gain); });

int SourceId(const AudioSource& source)
{
    // The address is the identity, so a source must not move between Play and a later Stop or
    // Changed.
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(&source));
}

float GainOf(const AudioSource& source)
{
    return source.Mute() ? 0 : source.Volume();
}

} // namespace

int WebAudioDevice::ClipId(const AudioClip& clip)
{
    const auto it = clips.find(&clip);
    if (it != clips.end()) {
        return it->second;
    }
    // A clip made before its samples is synthesised here, on its first play.
    const std::vector<int16_t>& samples = clip.Samples();
    const int id = AddClip(samples.data(), static_cast<int>(samples.size()), clip.sampleRate);
    clips.emplace(&clip, id);
    return id;
}

void WebAudioDevice::PlayOneShot(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip)
{
    // One-shots overlap freely; none of them is the source's track.
    PlayClip(-1, ClipId(*clip), 0, GainOf(source));
}

void WebAudioDevice::Play(const AudioSource& source)
{
    if (source.clip) {
        PlayClip(SourceId(source), ClipId(*source.clip), source.loop ? 1 : 0, GainOf(source));
    }
}

void WebAudioDevice::Stop(const AudioSource& source)
{
    StopSource(SourceId(source));
}

// Sends the gain alone; a new clip or loop flag reaches the page with the next Play.
void WebAudioDevice::Changed(const AudioSource& source)
{
    SetGain(SourceId(source), GainOf(source));
}

} // namespace eng
