#pragma once

#include "engine/AudioClip.hpp"

#include <memory>

namespace glimmerix {

class MusicController;
class SoundController;

// The game's sound effects and music tracks, synthesised once per run and
// shared by the players. The loading screen synthesises them a clip a frame;
// a clip a player gets before then is synthesised when it is first played, so
// a run that plays no sound (headless) synthesises none.
class AudioAssets {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    // Synthesises the next clip not synthesised yet, the effects and the menu
    // track; false once every one of them is.
    static bool BuildNext();

    // Fills every slot of the player.
    static void Equip(SoundController& sound);
    static void Equip(MusicController& music);
};

} // namespace glimmerix
