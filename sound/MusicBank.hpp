#pragma once

#include "sound/Song.hpp"

#include "engine/AudioClip.hpp"

#include <memory>
#include <vector>

namespace glimmerix {

// The two background tracks, each a seamless loop meant to be played with
// looping on: a calm menu tune and a lighter, quicker one for play.
class MusicBank {
public:
    static constexpr int MENU = 0;
    static constexpr int PLAY = 1;
    static constexpr int COUNT = 2;

    // Indexed MENU, PLAY; names "music_menu", "music_play".
    static std::vector<std::shared_ptr<const eng::AudioClip>> Build();
    // One track alone, for building them one at a time; empty for an unknown index.
    static std::shared_ptr<const eng::AudioClip> BuildTrack(int index);
    // One track, synthesised when first needed; empty for an unknown index.
    static std::shared_ptr<const eng::AudioClip> DeferTrack(int index);

    static Song MenuSong();
    static Song PlaySong();
};

} // namespace glimmerix
