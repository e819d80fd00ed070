#include "layouts/AudioPreloader.hpp"

#include "layouts/AudioAssets.hpp"
#include "shell/MusicController.hpp"
#include "shell/SoundController.hpp"

namespace glimmerix {

void AudioPreloader::Update()
{
    // Players made already were given every clip when they were made.
    const bool playersMade = SoundController::Sound && MusicController::Music;
    if (playersMade || !AudioAssets::BuildNext()) {
        SetEnabled(false);
    }
}

} // namespace glimmerix
