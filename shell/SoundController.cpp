#include "shell/SoundController.hpp"

#include "engine/AudioSource.hpp"
#include "shell/PersistentPlayer.hpp"

void SoundController::Awake()
{
    KeepFirstPlayer(Sound, *this);
}

void SoundController::OnDestroy()
{
    ForgetPlayer(Sound, *this);
}

void SoundController::PlayClip(int index)
{
    const auto& clip = SoundClips[static_cast<size_t>(index)];
    if (audiosource && clip) {
        audiosource->PlayOneShot(clip);
    }
}

void SoundController::LockCrash()
{
    PlayClip(LOCK_CRASH_CLIP);
}

void SoundController::IceCrash()
{
    PlayClip(ICE_CRASH_CLIP);
}

void SoundController::resetPosition()
{
    ResetPlayerPosition(*this);
}
