#include "sound/EffectBank.hpp"

#include "sound/Instruments.hpp"
#include "sound/NoiseGenerator.hpp"
#include "sound/SoundSynth.hpp"

#include <array>
#include <initializer_list>
#include <string_view>

namespace glimmerix {

namespace {

using Tone = SoundSynth::Tone;
using Wave = SoundSynth::Wave;
using Kind = SoundSynth::FilterKind;
using Buffer = std::vector<float>;

// Long enough for any percussive layer to decay on its own.
constexpr double RING = 1.0;

// Partials of a struck glass, relative to its lowest.
constexpr double GLASS_PARTIAL = 2.76;

// A struck partial: an instant start and a clean exponential fall.
Tone Ping(double at, double hz, double decay, float gain)
{
    return {.at = at, .wave = Wave::SINE, .hz = hz, .hold = RING, .envelope = {0.0008, decay, 0, decay * 0.4},
        .gain = gain};
}

// A burst of filtered noise: cracks, ticks and the grit of breaking things.
Tone Burst(double at, Kind kind, double cutoff, double decay, float gain, uint32_t seed, double q = 0.707)
{
    return {.at = at, .wave = Wave::NOISE, .hold = RING, .envelope = {0.0004, decay, 0, decay * 0.8},
        .filter = {kind, cutoff, 0, 0, q}, .gain = gain, .seed = seed};
}

void AddNotes(Buffer& out, const SoundSynth::Patch& patch, std::initializer_list<std::string_view> notes,
    double at, double spacing, double gate, float velocity)
{
    for (std::string_view note : notes) {
        SoundSynth::AddNote(out, patch, at, SoundSynth::Hz(SoundSynth::Midi(note)), gate, velocity);
        at += spacing;
    }
}

// Soft "tock": a falling blip with a breath of noise on its front.
Buffer Click()
{
    Buffer out;
    SoundSynth::Add(out, {
        {.wave = Wave::SINE, .hz = 1500, .glideTo = 900, .glideTime = 0.02, .hold = 0.04,
            .envelope = {0.0008, 0.01, 0, 0.01}, .gain = 1},
        Burst(0, Kind::LOW_PASS, 4000, 0.003, 0.3f, 21),
    });
    return out;
}

// Glassy and sparkly, but short and soft-edged: cascades play it many times a second.
Buffer JewelCrash()
{
    constexpr double BASE = 1760;
    Buffer out;
    SoundSynth::Add(out, {
        Ping(0, BASE, 0.09, 0.5f),
        Ping(0, BASE * GLASS_PARTIAL, 0.05, 0.25f),
        Ping(0, BASE * 5.4, 0.025, 0.08f),
        // Sparkles from the pentatonic scale, so overlapping crashes never clash.
        Ping(0.0, 3136, 0.03, 0.28f),
        Ping(0.02, 2637, 0.03, 0.24f),
        Ping(0.045, 3520, 0.03, 0.2f),
        Ping(0.07, 4186, 0.025, 0.14f),
        Ping(0.1, 2349, 0.03, 0.12f),
        Burst(0, Kind::BAND_PASS, 6000, 0.02, 0.35f, 31, 1.0),
    });
    return out;
}

// A metallic clack and, a moment later, the shackle dropping.
Buffer LockCrash()
{
    constexpr double BASE = 520;
    constexpr double SECOND_AT = 0.07;
    constexpr double SECOND_PITCH = 0.93;
    constexpr float SECOND_GAIN = 0.55f;
    // Inharmonic partials of a small steel part, each ringing shorter.
    constexpr std::array<double, 4> RATIOS = {1, 2.37, 3.8, 6.05};
    constexpr std::array<double, 4> DECAYS = {0.06, 0.045, 0.03, 0.02};
    constexpr std::array<float, 4> GAINS = {0.6f, 0.5f, 0.35f, 0.2f};
    Buffer out;
    const auto clack = [&](double at, double pitch, float gain, uint32_t seed) {
        SoundSynth::Add(out, Burst(at, Kind::BAND_PASS, 3000 * pitch, 0.006, 0.6f * gain, seed, 1.5));
        for (size_t i = 0; i < RATIOS.size(); ++i) {
            SoundSynth::Add(out, Ping(at, BASE * pitch * RATIOS[i], DECAYS[i], GAINS[i] * gain));
        }
    };
    clack(0, 1, 1, 41);
    clack(SECOND_AT, SECOND_PITCH, SECOND_GAIN, 42);
    return out;
}

// A crisp crack, a few splinters after it and the ring of the crystal.
Buffer IceCrash()
{
    constexpr std::array<double, 6> SPLINTERS = {0.012, 0.03, 0.045, 0.07, 0.095, 0.13};
    constexpr float SPLINTER_FADE = 0.8f;
    Buffer out;
    SoundSynth::Add(out, {
        Burst(0, Kind::HIGH_PASS, 2500, 0.015, 0.9f, 51),
        Ping(0, 3951, 0.12, 0.3f),
        Ping(0.005, 5274, 0.08, 0.18f),
        Ping(0.01, 2960, 0.15, 0.22f),
    });
    float gain = 0.5f;
    uint32_t seed = 52;
    for (double at : SPLINTERS) {
        SoundSynth::Add(out, Burst(at, Kind::HIGH_PASS, 4000, 0.004, gain, seed++));
        gain *= SPLINTER_FADE;
    }
    return out;
}

// Brass running up the major chord, then the chord held under chimes.
Buffer Win()
{
    constexpr double STEP = 0.09;
    constexpr double CHORD_AT = 0.38;
    Buffer out;
    AddNotes(out, Instruments::Brass(), {"C5", "E5", "G5", "C6"}, 0, STEP, 0.12, 0.8f);
    AddNotes(out, Instruments::MusicBox(), {"C6", "E6", "G6", "C7"}, 0, STEP, 0.12, 0.35f);
    AddNotes(out, Instruments::Brass(), {"C5", "E5", "G5", "C6"}, CHORD_AT, 0, 0.75, 0.6f);
    AddNotes(out, Instruments::Chime(), {"E6", "G6"}, CHORD_AT, 0, 0.1, 0.4f);
    AddNotes(out, Instruments::MusicBox(), {"C7", "E7", "G7"}, CHORD_AT + STEP, STEP, 0.05, 0.2f);
    return out;
}

// A gentle fall down the chord, the last note sagging a little over a soft minor pad.
Buffer Lose()
{
    constexpr double STEP = 0.3;
    constexpr double LAST_AT = 0.9;
    constexpr double SAG = 0.972; // half a semitone down
    Buffer out;
    AddNotes(out, Instruments::Flute(), {"C5", "A4", "F4"}, 0, STEP, 0.25, 0.8f);
    SoundSynth::Patch sagging = Instruments::Flute();
    for (Tone& layer : sagging.layers) {
        layer.glideTo = SAG;
        layer.glideTime = 1.0;
    }
    AddNotes(out, sagging, {"E4"}, LAST_AT, 0, 0.7, 0.8f);
    AddNotes(out, Instruments::Pad(), {"A3", "C4", "E4"}, LAST_AT, 0, 0.7, 0.35f);
    return out;
}

// A quick pentatonic sparkle up to a shimmering two-note chime.
Buffer StarIn()
{
    constexpr double STEP = 0.04;
    constexpr double CHIME_AT = 0.24;
    Buffer out;
    AddNotes(out, Instruments::MusicBox(), {"C6", "D6", "E6", "G6", "A6", "C7"}, 0, STEP, 0.05, 0.35f);
    AddNotes(out, Instruments::Chime(), {"G6"}, CHIME_AT, 0, 0.1, 0.45f);
    AddNotes(out, Instruments::Chime(), {"C7"}, CHIME_AT, 0, 0.1, 0.6f);
    SoundSynth::Add(out, {.at = CHIME_AT, .wave = Wave::NOISE, .hold = 0.5, .envelope = {0.1, 0.3, 0, 0.2},
                             .filter = {Kind::BAND_PASS, 8000, 0, 0, 2}, .gain = 0.06f, .seed = 61});
    return out;
}

// Lightning along a row: a falling electric zap over a sweeping crackle.
Buffer Fire()
{
    Buffer out;
    SoundSynth::Add(out, {
        {.wave = Wave::SAW, .hz = 2200, .glideTo = 180, .glideTime = 0.25, .hold = 0.4,
            .envelope = {0.001, 0.15, 0, 0.05}, .filter = {Kind::LOW_PASS, 6000, 800}, .gain = 0.45f},
        {.wave = Wave::NOISE, .hold = 0.45, .envelope = {0.003, 0.18, 0, 0.08},
            .filter = {Kind::BAND_PASS, 8000, 1500, 0.35, 2}, .gain = 0.8f, .seed = 71},
        {.wave = Wave::SQUARE, .hz = 90, .glideTo = 55, .glideTime = 0.3, .hold = 0.35,
            .envelope = {0.005, 0.15, 0, 0.05}, .filter = {Kind::LOW_PASS, 400}, .gain = 0.3f},
    });
    return out;
}

// A light "pew": a fast falling square with a tick on its front.
Buffer Gun()
{
    Buffer out;
    SoundSynth::Add(out, {
        {.wave = Wave::SQUARE, .hz = 1600, .glideTo = 260, .glideTime = 0.12, .hold = 0.2,
            .envelope = {0.001, 0.07, 0, 0.03}, .filter = {Kind::LOW_PASS, 6000, 1200}, .gain = 0.6f},
        {.wave = Wave::SINE, .hz = 3200, .glideTo = 520, .glideTime = 0.12, .hold = 0.2,
            .envelope = {0.001, 0.05, 0, 0.02}, .gain = 0.2f},
        Burst(0, Kind::HIGH_PASS, 3000, 0.006, 0.4f, 81),
    });
    return out;
}

// A round thump that drops in pitch, with a rumble and a soft crack on top.
Buffer Boom()
{
    Buffer out;
    SoundSynth::Add(out, {
        {.wave = Wave::SINE, .hz = 110, .glideTo = 38, .glideTime = 0.15, .hold = 0.7,
            .envelope = {0.002, 0.25, 0, 0.1}, .gain = 1, .drive = 1.5f},
        {.wave = Wave::NOISE, .hold = 0.7, .envelope = {0.003, 0.2, 0, 0.1}, .filter = {Kind::LOW_PASS, 900, 150},
            .gain = 0.8f, .seed = 91},
        Burst(0, Kind::LOW_PASS, 3000, 0.02, 0.5f, 92),
    });
    return out;
}

// A pane giving way: an impact, then shards landing ever more sparsely.
Buffer GlassBreak()
{
    constexpr int SHARDS = 18;
    constexpr double SPREAD = 0.85;
    constexpr uint32_t SHARD_SEED = 101;
    Buffer out;
    SoundSynth::Add(out, {
        Burst(0, Kind::BAND_PASS, 2500, 0.03, 0.9f, 100),
        {.wave = Wave::SINE, .hz = 160, .glideTo = 70, .glideTime = 0.05, .hold = 0.2,
            .envelope = {0.001, 0.06, 0, 0.03}, .gain = 0.5f},
        {.wave = Wave::NOISE, .hold = 0.8, .envelope = {0.01, 0.3, 0, 0.2}, .filter = {Kind::BAND_PASS, 5000, 0, 0, 4},
            .gain = 0.12f, .seed = 99},
    });
    NoiseGenerator shard(SHARD_SEED);
    for (int k = 0; k < SHARDS; ++k) {
        const double share = static_cast<double>(k) / SHARDS;
        const double at = 0.02 + SPREAD * share * share;
        const double hz = shard.Range(2500, 7000);
        const double decay = shard.Range(0.03f, 0.09f);
        const auto gain = static_cast<float>(0.35 * (1 - 0.7 * share));
        SoundSynth::Add(out, {
            Ping(at, hz, decay, gain),
            Ping(at, hz * GLASS_PARTIAL, decay * 0.5, gain * 0.4f),
            Burst(at, Kind::HIGH_PASS, 5000, 0.003, gain * 0.5f, SHARD_SEED + static_cast<uint32_t>(k) + 1),
        });
    }
    return out;
}

struct Recipe {
    const char* name;
    float level;
    double seconds;
    Buffer (*build)();
};

// Levels are peaks: the crash, heard in dense cascades, sits low; the boom
// drives into the limiter for weight. Lengths cut the faint tails of the
// rings, so a cascade of crashes never piles up.
constexpr std::array<Recipe, EffectBank::COUNT> RECIPES = {{
    {"click", 0.45f, 0.06, Click},
    {"jewel_crash", 0.5f, 0.3, JewelCrash},
    {"lock_crash", 0.55f, 0.35, LockCrash},
    {"ice_crash", 0.55f, 0.4, IceCrash},
    {"win", 0.7f, 2.2, Win},
    {"lose", 0.45f, 2.2, Lose},
    {"star_in", 0.6f, 1.6, StarIn},
    {"fire", 0.6f, 0.55, Fire},
    {"gun", 0.5f, 0.25, Gun},
    {"boom", 0.85f, 0.9, Boom},
    {"glass_break", 0.65f, 1.2, GlassBreak},
}};

} // namespace

std::vector<std::shared_ptr<const eng::AudioClip>> EffectBank::Build()
{
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;
    for (int index = 0; index < COUNT; ++index) {
        clips.push_back(BuildEffect(index));
    }
    return clips;
}

std::shared_ptr<const eng::AudioClip> EffectBank::BuildEffect(int index)
{
    if (index < 0 || index >= COUNT) {
        return nullptr;
    }
    const Recipe& recipe = RECIPES[static_cast<size_t>(index)];
    Buffer mix = recipe.build();
    SoundSynth::FitLength(mix, recipe.seconds);
    return SoundSynth::Master(recipe.name, mix, recipe.level);
}

std::shared_ptr<const eng::AudioClip> EffectBank::DeferEffect(int index)
{
    if (index < 0 || index >= COUNT) {
        return nullptr;
    }
    return SoundSynth::Defer(RECIPES[static_cast<size_t>(index)].name, [index] { return BuildEffect(index); });
}

} // namespace glimmerix
