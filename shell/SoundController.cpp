/*
 * Turns named effects into one-shot clips: each effect method passes its fixed slot to PlayClip,
 * which hands the clip to the audio source. The static Sound pointer, managed through helpers in
 * Awake and OnDestroy, lets PlayClick work without a reference to the player. Muting and
 * repositioning are likewise passed on to helpers.
 */
#include "shell/SoundController.hpp"

#include "engine/AudioSource.hpp"
#include "shell/PersistentPlayer.hpp"

namespace glimmerix {

void SoundController::Awake()
{
    KeepFirstPlayer(Sound, *this);
}

void SoundController::OnDestroy()
{
    eng::ForgetInstance(Sound, *this);
}

void SoundController::PlayClip(int index)
{
    // The index must lie in 0 to CLIP_COUNT - 1, which the slot constants guarantee; only then are
    // the source and the clip tested for null.
    const auto& clip = SoundClips[static_cast<size_t>(index)];
    if (audiosource && clip) {
        audiosource->PlayOneShot(clip);
    }
}

void SoundController::PlayClick()
{
    if (Sound) {
        Sound->Click();
    }
}

void SoundController::Click()
{
    PlayClip(CLICK_CLIP);
}

void SoundController::JewelCrash()
{
    PlayClip(JEWEL_CRASH_CLIP);
}

void SoundController::LockCrash()
{
    PlayClip(LOCK_CRASH_CLIP);
}

void SoundController::IceCrash()
{
    PlayClip(ICE_CRASH_CLIP);
}

void SoundController::Win()
{
    PlayClip(WIN_CLIP);
}

void SoundController::Lose()
{
    PlayClip(LOSE_CLIP);
}

void SoundController::StarIn()
{
    PlayClip(STAR_IN_CLIP);
}

void SoundController::Fire()
{
    PlayClip(FIRE_CLIP);
}

void SoundController::Gun()
{
    PlayClip(GUN_CLIP);
}

void SoundController::Boom()
{
    PlayClip(BOOM_CLIP);
}

void SoundController::GlassBreak()
{
    PlayClip(GLASS_BREAK_CLIP);
}

void SoundController::SoundON()
{
    SetPlayerMute(*this, false);
}

void SoundController::SoundOFF()
{
    SetPlayerMute(*this, true);
}

void SoundController::resetPosition()
{
    ResetPlayerPosition(*this);
}

} // namespace glimmerix
