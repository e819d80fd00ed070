#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

#include <array>
#include <memory>

namespace eng {
struct AudioClip;
class AudioSource;
}

namespace glimmerix {

// The background-music player of the whole run: the menu track on the home
// and map screens, the play track on the play screen. It loops its track;
// a screen change alone never stops it.
class MusicController : public eng::Behaviour {
public:
    // Tuning
    static constexpr int MENU_TRACK = 0;
    static constexpr int PLAY_TRACK = 1;
    static constexpr int TRACK_COUNT = 2;

    // Wired by the layout
    std::array<std::shared_ptr<const eng::AudioClip>, TRACK_COUNT> MusicClips{};
    eng::AudioSource* audiosource = nullptr;

    // State
    static inline MusicController* Music = nullptr;
    eng::Vec3 originalPosition;

    // Operations
    void Awake() override;
    void OnDestroy() override;

    void MusicON();
    void MusicOFF();
    // Each starts its track from the beginning.
    void BG_menu();
    void BG_play();
    // The menu track, unless it is already the one playing.
    void PlayHomeMusic();
    void resetPosition();

private:
    void PlayTrack(int index);
};

} // namespace glimmerix
