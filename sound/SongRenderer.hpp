#pragma once

#include "sound/Song.hpp"

#include "engine/AudioClip.hpp"

#include <cstddef>
#include <memory>

namespace glimmerix {

// Plays a Song into one seamless loop. Notes that ring past the end are
// wrapped round into the start, so the clip is exactly one period of the
// song playing forever: its last sample runs on into its first as smoothly
// as any two neighbours inside it. The clip begins up to 5 ms before the
// first beat, where the music is nearest silence, so that starting it from
// silence does not click either.
class SongRenderer {
public:
    static std::shared_ptr<const eng::AudioClip> Render(const Song& song);
    static size_t LoopSamples(const Song& song);
};

} // namespace glimmerix
