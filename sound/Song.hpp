#pragma once

#include "sound/SoundSynth.hpp"

#include <string>
#include <vector>

namespace glimmerix {

// A music loop written as a chord chart and step patterns, the way a
// tracker holds it. SongRenderer turns it into PCM.
//
// Patterns are tokens separated by spaces ("|" between bars is ignored),
// one token per step, repeated until the song ends:
//   "."   rest                    "-"   holds the previous note on
//   CHORD lines: "x" the bar's whole chord, "0".."9" one chord tone counted
//                upwards (past the chord's top the tones repeat an octave up)
//   NOTES lines: a note name, "C5", "F#4", "Bb3"
//   HITS lines:  "x" a hit, "o" a soft hit
struct Song {
    enum class Part { CHORD, NOTES, HITS };

    // CLOSE keeps every chord tone within half an octave of `center`, so
    // block chords move smoothly; ROOT stacks the tones on the root nearest
    // `center`, so tone 0 is always the root (bass lines, arpeggios).
    enum class Voicing { CLOSE, ROOT };

    struct Line {
        Part part = Part::NOTES;
        SoundSynth::Patch patch{};
        std::string pattern{};
        int stepsPerBar = 8;
        int center = 60;
        Voicing voicing = Voicing::CLOSE;
        float gain = 1;
        // Repeats of every note, each `echoSteps` later and `echoGain` softer.
        int echoes = 0;
        int echoSteps = 0;
        float echoGain = 0;
    };

    std::string name{};
    double bpm = 120;
    int beatsPerBar = 4;
    // One chord symbol per bar, "F", "Am", "Bbmaj7", "C7", "Dm7", "Gsus4".
    std::vector<std::string> chords{};
    std::vector<Line> lines{};
    // Peak level of the mastered track.
    float level = 0.5f;
};

} // namespace glimmerix
