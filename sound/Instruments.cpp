/*
 * Describes each instrument as a patch: a stack of tone layers, each with its own wave, envelope,
 * gain and sometimes a filter. Pitched patches give frequencies and filter cutoffs as multiples of
 * the note, so 1 is the note itself and 2 its octave. Drum patches give them in hertz and end with
 * a false. Layers that hold for RING and sustain at zero die away by their own decay, while the
 * others follow the length of the note. Patches are built anew on each call and returned by value,
 * so a caller may alter its copy.
 */
#include "sound/Instruments.hpp"

namespace glimmerix {

namespace {

using Wave = SoundSynth::Wave;
using Kind = SoundSynth::FilterKind;

// Percussive layers ring as long as their decay allows, whatever the note's length.
constexpr double RING = 2.0;

// Slightly detuned copies of a layer beat slowly against it: the "chorus" warmth.
constexpr double DETUNE = 1.0035;

} // namespace

// Two sustained layers carry the body, and an octave layer that fades within a fraction of a
// second adds the strike. At 440 Hz the detuned copy sounds at about 441.5 Hz, giving roughly
// three beats every two seconds.
SoundSynth::Patch Instruments::Keys()
{
    return {{
        {.wave = Wave::SINE, .hz = 1, .envelope = {0.004, 1.2, 0.35f, 0.45}, .gain = 0.7f},
        {.wave = Wave::SINE, .hz = DETUNE, .envelope = {0.004, 1.2, 0.35f, 0.45}, .gain = 0.3f},
        {.wave = Wave::SINE, .hz = 2, .hold = RING, .envelope = {0.002, 0.25, 0, 0.2}, .gain = 0.22f},
    }};
}

// The slow quarter-second attack makes the chord swell in. At 220 Hz the second layer sits at
// 221.1 Hz, about one beat a second.
SoundSynth::Patch Instruments::Pad()
{
    const SoundSynth::Envelope swell{0.25, 1.0, 0.7f, 0.9};
    return {{
        {.wave = Wave::TRIANGLE, .hz = 1, .envelope = swell, .gain = 0.55f},
        {.wave = Wave::TRIANGLE, .hz = 1.005, .envelope = swell, .gain = 0.45f},
    }};
}

// The higher the harmonic, the shorter its decay, so a note starts bright and turns mellow. The
// fourth layer enters more slowly and sustains, which keeps a long note sounding after the plucked
// layers have faded.
SoundSynth::Patch Instruments::MusicBox()
{
    return {{
        {.wave = Wave::SINE, .hz = 1, .hold = RING, .envelope = {0.002, 0.6, 0, 0.2}, .gain = 0.6f},
        {.wave = Wave::SINE, .hz = 2, .hold = RING, .envelope = {0.002, 0.25, 0, 0.1}, .gain = 0.25f},
        {.wave = Wave::SINE, .hz = 3, .hold = RING, .envelope = {0.002, 0.1, 0, 0.05}, .gain = 0.1f},
        {.wave = Wave::SINE, .hz = 1, .vibratoHz = 5, .vibratoDepth = 0.003, .envelope = {0.06, 0.5, 0.5f, 0.3},
            .gain = 0.3f},
    }};
}

// The octave decays in about a third of the time of the fundamental, so only the start of the
// pluck is bright.
SoundSynth::Patch Instruments::Harp()
{
    return {{
        {.wave = Wave::TRIANGLE, .hz = 1, .hold = RING, .envelope = {0.002, 0.35, 0, 0.2}, .gain = 0.8f},
        {.wave = Wave::SINE, .hz = 2, .hold = RING, .envelope = {0.002, 0.12, 0, 0.1}, .gain = 0.2f},
    }};
}

// The pair at 1 and 1.0025 must keep equal envelopes for the shimmer to last through the ring; on
// a 1000 Hz note it beats 2.5 times a second.
SoundSynth::Patch Instruments::Chime()
{
    // Bell partials: the inharmonic upper ones fade first, the detuned pair shimmers.
    return {{
        {.wave = Wave::SINE, .hz = 1, .hold = RING, .envelope = {0.002, 0.6, 0, 0.3}, .gain = 0.5f},
        {.wave = Wave::SINE, .hz = 1.0025, .hold = RING, .envelope = {0.002, 0.6, 0, 0.3}, .gain = 0.4f},
        {.wave = Wave::SINE, .hz = 2, .hold = RING, .envelope = {0.002, 0.3, 0, 0.2}, .gain = 0.25f},
        {.wave = Wave::SINE, .hz = 3.01, .hold = RING, .envelope = {0.002, 0.15, 0, 0.1}, .gain = 0.12f},
        {.wave = Wave::SINE, .hz = 4.2, .hold = RING, .envelope = {0.002, 0.08, 0, 0.05}, .gain = 0.08f},
    }};
}

// Both layers share one vibrato rate and depth, so they bend together instead of beating against
// each other. The square layer's cutoff falls from 8 to 3 times the note, which softens its edge
// after the start.
SoundSynth::Patch Instruments::Lead()
{
    return {{
        {.wave = Wave::SQUARE, .hz = 1, .vibratoHz = 5.5, .vibratoDepth = 0.004,
            .envelope = {0.003, 0.25, 0.4f, 0.12}, .filter = {Kind::LOW_PASS, 8, 3, 0.3, 0.8}, .gain = 0.35f},
        {.wave = Wave::SINE, .hz = 1, .vibratoHz = 5.5, .vibratoDepth = 0.004, .envelope = {0.003, 0.4, 0.6f, 0.12},
            .gain = 0.5f},
    }};
}

// Both layers sustain at zero and decay in under a tenth of a second, so a longer note does not
// lengthen the stab.
SoundSynth::Patch Instruments::Stab()
{
    return {{
        {.wave = Wave::TRIANGLE, .hz = 1, .hold = RING, .envelope = {0.002, 0.09, 0, 0.05}, .gain = 0.7f},
        {.wave = Wave::SQUARE, .hz = 1, .hold = RING, .envelope = {0.002, 0.07, 0, 0.05},
            .filter = {Kind::LOW_PASS, 5}, .gain = 0.25f},
    }};
}

// One envelope for both layers keeps the balance of sine and triangle steady through the note.
SoundSynth::Patch Instruments::SoftBass()
{
    return {{
        {.wave = Wave::SINE, .hz = 1, .envelope = {0.006, 0.5, 0.6f, 0.12}, .gain = 0.8f},
        {.wave = Wave::TRIANGLE, .hz = 1, .envelope = {0.006, 0.5, 0.6f, 0.12}, .gain = 0.35f},
    }};
}

// The square layer's cutoff drops from 4 to 2 times the note: for 110 Hz, from 440 to 220 Hz,
// which makes the pluck.
SoundSynth::Patch Instruments::PluckBass()
{
    return {{
        {.wave = Wave::TRIANGLE, .hz = 1, .envelope = {0.003, 0.18, 0.45f, 0.08}, .gain = 0.8f},
        {.wave = Wave::SQUARE, .hz = 1, .envelope = {0.003, 0.18, 0.45f, 0.08},
            .filter = {Kind::LOW_PASS, 4, 2, 0.15, 0.9}, .gain = 0.35f},
    }};
}

SoundSynth::Patch Instruments::Brass()
{
    // The filter opens during the attack, as a player's breath brightens the note.
    const SoundSynth::Envelope blow{0.02, 0.3, 0.75f, 0.25};
    // For a 500 Hz note the cutoff climbs from 1000 to 3500 Hz in 0.08 s. Both saw layers use this
    // filter, so they brighten together.
    const SoundSynth::Filter open{Kind::LOW_PASS, 2, 7, 0.08};
    return {{
        {.wave = Wave::SAW, .hz = 1, .vibratoHz = 5.5, .vibratoDepth = 0.005, .envelope = blow, .filter = open,
            .gain = 0.5f},
        {.wave = Wave::SAW, .hz = DETUNE, .envelope = blow, .filter = open, .gain = 0.35f},
    }};
}

// The losing effect sets a downward glide on every layer of its own copy of this patch, so a layer
// added here will sag with the rest.
SoundSynth::Patch Instruments::Flute()
{
    const SoundSynth::Envelope breath{0.05, 0.4, 0.7f, 0.35};
    return {{
        {.wave = Wave::SINE, .hz = 1, .vibratoHz = 4.5, .vibratoDepth = 0.006, .envelope = breath, .gain = 0.7f},
        {.wave = Wave::TRIANGLE, .hz = 1, .vibratoHz = 4.5, .vibratoDepth = 0.006, .envelope = breath,
            .filter = {Kind::LOW_PASS, 3}, .gain = 0.3f},
    }};
}

// The fall from 150 to 48 Hz in 0.07 s makes the thump, and the noise layer, gone within
// milliseconds, gives the beater's click.
SoundSynth::Patch Instruments::Kick()
{
    return {{
        {.wave = Wave::SINE, .hz = 150, .glideTo = 48, .glideTime = 0.07, .hold = RING,
            .envelope = {0.001, 0.16, 0, 0.04}, .gain = 1, .drive = 0.8f},
        {.wave = Wave::NOISE, .hold = RING, .envelope = {0.0005, 0.004, 0, 0.004},
            .filter = {Kind::LOW_PASS, 2500}, .gain = 0.25f, .seed = 11},
    },
        false};
}

// The noise outlasts the short 200 Hz body, so the hit ends in rattle and not in a tone.
SoundSynth::Patch Instruments::Snare()
{
    return {{
        {.wave = Wave::NOISE, .hold = RING, .envelope = {0.001, 0.06, 0, 0.03},
            .filter = {Kind::BAND_PASS, 1800, 0, 0, 0.8}, .gain = 0.8f, .seed = 12},
        {.wave = Wave::SINE, .hz = 200, .glideTo = 170, .glideTime = 0.03, .hold = RING,
            .envelope = {0.001, 0.04, 0, 0.02}, .gain = 0.4f},
    },
        false};
}

// An 8 ms attack, against 1 ms for the snare, takes the edge off the same kind of filtered noise.
SoundSynth::Patch Instruments::Brush()
{
    return {{
        {.wave = Wave::NOISE, .hold = RING, .envelope = {0.008, 0.07, 0, 0.04},
            .filter = {Kind::BAND_PASS, 2500, 0, 0, 0.6}, .gain = 0.6f, .seed = 13},
    },
        false};
}

// The high-pass at 7500 Hz leaves only the top of the noise. Each noise layer among the drums has
// its own seed, 11 to 15.
SoundSynth::Patch Instruments::Hat()
{
    return {{
        {.wave = Wave::NOISE, .hold = RING, .envelope = {0.0005, 0.018, 0, 0.01},
            .filter = {Kind::HIGH_PASS, 7500}, .gain = 0.6f, .seed = 14},
    },
        false};
}

// The slowest attack of the drums, 12 ms, makes this a swish and not a hit.
SoundSynth::Patch Instruments::Shaker()
{
    return {{
        {.wave = Wave::NOISE, .hold = RING, .envelope = {0.012, 0.03, 0, 0.02},
            .filter = {Kind::BAND_PASS, 6000, 0, 0, 1.2}, .gain = 0.5f, .seed = 15},
    },
        false};
}

} // namespace glimmerix
