#include "layouts/AudioAssets.hpp"

#include "shell/MusicController.hpp"
#include "shell/SoundController.hpp"
#include "sound/EffectBank.hpp"
#include "sound/MusicBank.hpp"

#include <array>
#include <span>

namespace glimmerix {

namespace {

static_assert(EffectBank::COUNT == SoundController::CLIP_COUNT, "one effect for each of the sound player's slots");
static_assert(MusicBank::MENU == MusicController::MENU_TRACK && MusicBank::PLAY == MusicController::PLAY_TRACK,
    "the music player indexes the tracks as the bank does");

static_assert(MusicBank::MENU == 0, "the menu track comes first, so it alone is preloaded");
constexpr size_t PRELOADED_TRACKS = 1;

using Clip = AudioAssets::Clip;
using Builder = Clip (*)(int);

std::array<Clip, SoundController::CLIP_COUNT> effects;
std::array<Clip, MusicController::TRACK_COUNT> tracks;

const Clip& Ensure(Clip& slot, size_t index, Builder build)
{
    // Only a null slot is built, so clips already handed to a player are never replaced.
    if (!slot) {
        slot = build(static_cast<int>(index));
    }
    return slot;
}

// Synthesises the first clip still waiting for its samples; false when none is.
bool SynthesiseFirstWaiting(std::span<Clip> clips, Builder defer)
{
    for (size_t i = 0; i < clips.size(); ++i) {
        // Finished clips are passed over, so each call can scan from the start without a saved
        // position.
        if (const Clip& clip = Ensure(clips[i], i, defer); clip && clip->Waiting()) {
            clip->Samples();
            return true;
        }
    }
    return false;
}

} // namespace

// The play track waits until a level first plays it: synthesised here too, it
// and the menu track's mixing buffers would raise the home screen's peak
// memory by some 3 MB for a tune a player on the menus may never hear.
bool AudioAssets::BuildNext()
{
    return SynthesiseFirstWaiting(effects, EffectBank::DeferEffect) ||
           SynthesiseFirstWaiting(std::span(tracks).first(PRELOADED_TRACKS), MusicBank::DeferTrack);
}

void AudioAssets::Equip(SoundController& sound)
{
    for (size_t i = 0; i < effects.size(); ++i) {
        sound.SoundClips[i] = Ensure(effects[i], i, EffectBank::DeferEffect);
    }
}

void AudioAssets::Equip(MusicController& music)
{
    for (size_t i = 0; i < tracks.size(); ++i) {
        music.MusicClips[i] = Ensure(tracks[i], i, MusicBank::DeferTrack);
    }
}

} // namespace glimmerix
