#include "shell/MusicController.hpp"

#include "shell/PersistentPlayer.hpp"

void MusicController::Awake()
{
    KeepFirstPlayer(Music, *this);
}

void MusicController::OnDestroy()
{
    ForgetPlayer(Music, *this);
}

void MusicController::resetPosition()
{
    ResetPlayerPosition(*this);
}
