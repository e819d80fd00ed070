#pragma once

#include "engine/AudioClip.hpp"

#include <memory>

class MusicController;
class SoundController;

// The game's sound effects and music tracks, synthesised once per run and
// shared by the players. The loading screen builds them a clip a frame; a
// player that needs them sooner builds the missing ones at once.
class AudioAssets {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    // Builds the next clip not built yet; false once every clip is there.
    static bool BuildNext();

    // Fills every slot of the player.
    static void Equip(SoundController& sound);
    static void Equip(MusicController& music);
};
