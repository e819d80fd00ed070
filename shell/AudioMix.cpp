/*
 * Brings the two players in line with the stored settings, each by its on/off flag first and its
 * volume second. A player that does not exist yet is skipped, so the settings must be applied
 * again once it does.
 */
#include "shell/AudioMix.hpp"

#include "engine/AudioSource.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/MusicController.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/SoundController.hpp"
#include "shell/StoredFlag.hpp"

#include <algorithm>

namespace glimmerix::AudioMix {

namespace {

void SetGain(eng::AudioSource* source, int percent)
{
    if (source) {
        source->SetVolume(GainOf(percent));
    }
}

} // namespace

void ApplyMusic()
{
    if (MusicController* player = MusicController::Music) {
        // The stored flag means "off": when it is set, the music is muted.
        StoredFlag::IsSet(StoredKeys::MUSIC) ? player->MusicOFF() : player->MusicON();
        SetGain(player->audiosource, PlayerSettings::MusicPercent());
    }
}

void ApplySound()
{
    if (SoundController* player = SoundController::Sound) {
        StoredFlag::IsSet(StoredKeys::SOUND) ? player->SoundOFF() : player->SoundON();
        SetGain(player->audiosource, PlayerSettings::SoundPercent());
    }
}

float GainOf(int percent)
{
    const float share = static_cast<float>(std::clamp(percent, 0, PlayerSettings::PERCENT_MAX))
                        / static_cast<float>(PlayerSettings::PERCENT_MAX);
    // Squares the share, so 20 % plays at 0.2 * 0.2 = 0.04. Out-of-range input was clamped above:
    // 130 counts as 100.
    return share * share;
}

} // namespace glimmerix::AudioMix
