/*
 * Plays the background tracks through one audio source: PlayTrack sets the clip, loops it and
 * starts it, while MusicON and MusicOFF change only the mute.
 */
#include "shell/MusicController.hpp"

#include "engine/AudioSource.hpp"
#include "engine/Log.hpp"
#include "shell/PersistentPlayer.hpp"

namespace glimmerix {

void MusicController::Awake()
{
    KeepFirstPlayer(Music, *this);
}

void MusicController::OnDestroy()
{
    eng::ForgetInstance(Music, *this);
}

void MusicController::MusicON()
{
    SetPlayerMute(*this, false);
}

void MusicController::MusicOFF()
{
    SetPlayerMute(*this, true);
}

void MusicController::PlayTrack(int index)
{
    // Without a wired source a track request is ignored.
    if (!audiosource) {
        return;
    }
    audiosource->clip = MusicClips[static_cast<size_t>(index)];
    audiosource->loop = true;
    audiosource->Play();
}

void MusicController::BG_menu()
{
    PlayTrack(MENU_TRACK);
}

void MusicController::BG_play()
{
    PlayTrack(PLAY_TRACK);
}

void MusicController::PlayHomeMusic()
{
    // Compares clips, not playing state, so going home from the map leaves the menu track running
    // instead of restarting it; a null clip never counts as current.
    const bool menuCurrent = audiosource && audiosource->clip && audiosource->clip == MusicClips[MENU_TRACK];
    if (menuCurrent) {
        eng::Log::Write("current clip is main menu music");
        return;
    }
    eng::Log::Write("current clip is not main menu music");
    BG_menu();
}

void MusicController::resetPosition()
{
    ResetPlayerPosition(*this);
}

} // namespace glimmerix
