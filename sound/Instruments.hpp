#pragma once

#include "sound/SoundSynth.hpp"

namespace glimmerix {

// The instruments of the music, shared with the melodic effects (win, lose,
// star) so the game sounds like one band.
class Instruments {
public:
    // Pitched: soft, rounded timbres that stay pleasant on phone speakers.
    static SoundSynth::Patch Keys();      // electric piano, slowly beating
    static SoundSynth::Patch Pad();       // warm, slow swell
    static SoundSynth::Patch MusicBox();  // bell with a breathy sustain
    static SoundSynth::Patch Harp();      // soft pluck for broken chords
    static SoundSynth::Patch Chime();     // shimmering bell, long ring
    static SoundSynth::Patch Lead();      // bright, round square lead
    static SoundSynth::Patch Stab();      // short off-beat chord
    static SoundSynth::Patch SoftBass();
    static SoundSynth::Patch PluckBass();
    static SoundSynth::Patch Brass();
    static SoundSynth::Patch Flute();

    // Unpitched.
    static SoundSynth::Patch Kick();
    static SoundSynth::Patch Snare();
    static SoundSynth::Patch Brush();
    static SoundSynth::Patch Hat();
    static SoundSynth::Patch Shaker();
};

} // namespace glimmerix
