#pragma once

#include "engine/AudioClip.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerix {

// The building blocks every effect and music track is made of: an oscillator
// with a pitch glide and vibrato, a swept two-pole filter, soft saturation and
// an envelope, summed into a float buffer and mastered into 16-bit PCM.
class SoundSynth {
public:
    // Tuning
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr double FIT_FADE = 0.03;
    static constexpr float LIMITER_KNEE = 0.7f;
    static constexpr float LIMITER_CEILING = 0.95f;

    // Types
    enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

    // Attack and release are durations in seconds; decay is the time constant
    // of the fall towards the sustain level. With sustain 0 the tone is
    // percussive: it releases after five time constants (-43 dB) even when
    // its hold is longer.
    struct Envelope {
        double attack = 0.002;
        double decay = 0.1;
        float sustain = 1;
        double release = 0.05;
    };

    enum class FilterKind { NONE, LOW_PASS, BAND_PASS, HIGH_PASS };

    // The cutoff glides exponentially from `from` to `to` (0: stays) within
    // `time` seconds (0: over the whole tone).
    struct Filter {
        FilterKind kind = FilterKind::NONE;
        double from = 0;
        double to = 0;
        double time = 0;
        double q = 0.707;
    };

    struct Tone {
        double at = 0;            // start, in seconds
        Wave wave = Wave::SINE;
        double hz = 440;
        double glideTo = 0;       // 0: no glide
        double glideTime = 0;
        double vibratoHz = 0;
        double vibratoDepth = 0;  // fraction of the frequency
        double hold = 0;          // seconds until the release starts
        Envelope envelope{};
        Filter filter{};
        float gain = 1;
        float drive = 0;          // soft saturation; 0 is clean
        uint32_t seed = 1;        // noise only
    };

    // Tones sounded together as one note of an instrument. In a pitched
    // patch every frequency of a layer (pitch, glide, filter) is a multiple
    // of the note's frequency; an unpitched patch (drums) ignores the note.
    struct Patch {
        std::vector<Tone> layers{};
        bool pitched = true;
    };

    // Operations
    static double Hz(int midi);
    // "C4" (60), "F#5", "Bb3"; -1 when the text is no note name.
    static int Midi(std::string_view name);
    // Semitones above C of a leading note letter and accidental ("C" 0,
    // "F#" 6, "Cb" -1) and the characters they took; none when the text
    // does not start with a note letter.
    static std::optional<int> Semitones(std::string_view name, size_t& length);

    static size_t ToSamples(double seconds);

    // Adds the tone at `tone.at + offset` seconds, growing `out` as needed.
    static void Add(std::vector<float>& out, const Tone& tone, double offset = 0);
    static void Add(std::vector<float>& out, const std::vector<Tone>& tones, double offset = 0);
    // One note: each layer held for at least `gate` seconds.
    static void AddNote(std::vector<float>& out, const Patch& patch, double at, double hz, double gate,
        float velocity = 1);

    static void RemoveMean(std::vector<float>& buffer);
    // Cuts a longer buffer to `seconds`, fading its last FIT_FADE seconds out
    // so the cut is silent.
    static void FitLength(std::vector<float>& buffer, double seconds);
    // Leaves |x| <= LIMITER_KNEE alone and bends louder samples smoothly
    // towards LIMITER_CEILING, which they never reach.
    static float SoftLimit(float x);
    // Scales the mix so that its peak is `level` (levels up to the knee keep
    // their headroom), limits and converts it.
    static std::shared_ptr<const eng::AudioClip> Master(std::string name, const std::vector<float>& mix,
        float level);

    // A clip named now and synthesised by `build` when first needed.
    static std::shared_ptr<const eng::AudioClip> Defer(std::string name,
        std::function<std::shared_ptr<const eng::AudioClip>()> build);
};

} // namespace glimmerix
