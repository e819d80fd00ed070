#include "sound/SoundSynth.hpp"

#include "sound/NoiseGenerator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace glimmerix {

namespace {

constexpr double RATE = SoundSynth::SAMPLE_RATE;
constexpr double A4_HZ = 440;
constexpr int A4_MIDI = 69;
constexpr int SEMITONES = 12;

// A percussive tone has fallen by 43 dB after five time constants; its
// release then takes it smoothly to silence.
constexpr double DECAY_SPAN = 5;

// Each stage of a tone runs over a block of samples at a time, so its loop
// stays tight and free of the other stages' branches.
constexpr size_t BLOCK = 256;
// 0.36 ms: the pitch of a glide or vibrato is updated this often.
constexpr size_t PITCH_STEP = 16;
static_assert(BLOCK % PITCH_STEP == 0);
// The filter's coefficients follow a sweep in small steps; tan() per sample is waste.
constexpr size_t FILTER_STEP = 32;
constexpr double MAX_CUTOFF = 0.45 * RATE;
constexpr double MIN_CUTOFF = 10;
constexpr double MAX_PHASE_STEP = 0.49;
constexpr float INT16_FULL_SCALE = 32767.0f;

// The oscillator's phase is a 32-bit fixed-point fraction of a cycle, so it
// wraps by itself, exactly, however long a note rings.
constexpr double PHASE_UNIT = 4294967296.0;
constexpr float PHASE_TO_UNIT = static_cast<float>(1.0 / PHASE_UNIT);
constexpr uint32_t HALF_CYCLE = 1U << 31;
constexpr float TWO_PI = static_cast<float>(2 * std::numbers::pi);

// A cycle's position as a signed fraction in [-0.5, 0.5).
float Turn(uint32_t phase)
{
    return static_cast<float>(static_cast<int32_t>(phase)) * PHASE_TO_UNIT;
}

// The position as a fraction in [0, 1).
float Unit(uint32_t phase)
{
    return Turn(phase + HALF_CYCLE) + 0.5f;
}

// Folds a turn onto [-0.25, 0.25] where the sine takes the same value:
// the rise of a triangle wave, without a branch.
float Fold(float turn)
{
    return std::copysign(0.25f - std::abs(0.25f - std::abs(turn)), turn);
}

// Taylor series to the ninth power on [-pi/2, pi/2]: within 4e-6 of the
// sine, and free of table lookups and branches, so blocks of it vectorise.
float SineOf(uint32_t phase)
{
    const float a = Fold(Turn(phase)) * TWO_PI;
    const float a2 = a * a;
    return a * (1 + a2 * (-1.0f / 6 + a2 * (1.0f / 120 + a2 * (-1.0f / 5040 + a2 * (1.0f / 362880)))));
}

// Rounds off the step of a square or saw so it does not alias (polyBLEP).
float BandLimitStep(float phase, float step)
{
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// tanh-shaped, from a rational curve that is exact enough for sound.
float Saturate(float x)
{
    constexpr float LIMIT = 3;
    const float clamped = std::clamp(x, -LIMIT, LIMIT);
    const float squared = clamped * clamped;
    return clamped * (27 + squared) / (27 + 9 * squared);
}

class Oscillator {
public:
    explicit Oscillator(const SoundSynth::Tone& tone)
        : wave(tone.wave), cyclesPerSample(std::min(tone.hz / RATE, MAX_PHASE_STEP)),
          vibratoDepth(static_cast<float>(tone.vibratoDepth)),
          vibratoStep(static_cast<uint32_t>(tone.vibratoHz / RATE * PHASE_UNIT)), noise(tone.seed)
    {
        if (tone.glideTo > 0 && tone.hz > 0) {
            glideLeft = std::max<size_t>(SoundSynth::ToSamples(tone.glideTime), 1);
            glideFactor = std::pow(tone.glideTo / tone.hz, 1.0 / static_cast<double>(glideLeft));
            glideStepFactor = std::pow(glideFactor, static_cast<double>(PITCH_STEP));
        }
    }

    void Fill(float* out, size_t n)
    {
        FillPhases(n);
        switch (wave) {
        case SoundSynth::Wave::SINE:
            for (size_t i = 0; i < n; ++i) {
                out[i] = SineOf(phases[i]);
            }
            break;
        case SoundSynth::Wave::TRIANGLE:
            // Starts at zero and rises, like the sine.
            for (size_t i = 0; i < n; ++i) {
                out[i] = 4 * Fold(Turn(phases[i]));
            }
            break;
        case SoundSynth::Wave::SQUARE:
            for (size_t i = 0; i < n; ++i) {
                const float level = phases[i] < HALF_CYCLE ? 1.0f : -1.0f;
                out[i] = level + BandLimitStep(Unit(phases[i]), stepUnits[i])
                    - BandLimitStep(Unit(phases[i] + HALF_CYCLE), stepUnits[i]);
            }
            break;
        case SoundSynth::Wave::SAW:
            for (size_t i = 0; i < n; ++i) {
                out[i] = 2 * Unit(phases[i]) - 1 - BandLimitStep(Unit(phases[i]), stepUnits[i]);
            }
            break;
        case SoundSynth::Wave::NOISE:
            for (size_t i = 0; i < n; ++i) {
                out[i] = noise.Next();
            }
            break;
        }
    }

private:
    // The phase of each sample of the block. Glide and vibrato move the
    // pitch in steps of PITCH_STEP samples, too short to hear as steps,
    // which keeps every run of phases a plain integer sum.
    void FillPhases(size_t n)
    {
        const bool steady = glideLeft == 0 && vibratoDepth == 0;
        const size_t run = steady ? n : PITCH_STEP;
        for (size_t begin = 0; begin < n; begin += run) {
            const size_t count = std::min(run, n - begin);
            double cycles = cyclesPerSample;
            if (vibratoDepth > 0) {
                cycles *= 1 + vibratoDepth * SineOf(vibratoPhase);
                vibratoPhase += vibratoStep * static_cast<uint32_t>(count);
            }
            const auto step = static_cast<uint32_t>(cycles * PHASE_UNIT);
            for (size_t i = 0; i < count; ++i) {
                phases[begin + i] = phase;
                phase += step;
                stepUnits[begin + i] = static_cast<float>(cycles);
            }
            Glide(count);
        }
    }

    void Glide(size_t samples)
    {
        if (glideLeft == 0) {
            return;
        }
        const double factor = samples == PITCH_STEP && glideLeft >= PITCH_STEP
            ? glideStepFactor
            : std::pow(glideFactor, static_cast<double>(std::min(samples, glideLeft)));
        cyclesPerSample = std::min(cyclesPerSample * factor, MAX_PHASE_STEP);
        glideLeft -= std::min(samples, glideLeft);
    }

    SoundSynth::Wave wave;
    uint32_t phase = 0;
    double cyclesPerSample;
    double glideFactor = 1;
    double glideStepFactor = 1;
    size_t glideLeft = 0;
    float vibratoDepth;
    uint32_t vibratoStep;
    uint32_t vibratoPhase = 0;
    NoiseGenerator noise;
    std::array<float, BLOCK> stepUnits{};
    std::array<uint32_t, BLOCK> phases{};
};

// Held length of a tone: a percussive one stops holding once it has decayed.
double HoldOf(const SoundSynth::Tone& tone)
{
    const SoundSynth::Envelope& e = tone.envelope;
    if (e.sustain > 0) {
        return tone.hold;
    }
    return std::min(tone.hold, e.attack + e.decay * DECAY_SPAN);
}

class EnvelopeCurve {
public:
    explicit EnvelopeCurve(const SoundSynth::Tone& tone)
        : sustain(tone.envelope.sustain), holdSamples(SoundSynth::ToSamples(HoldOf(tone))),
          attackSamples(std::min(SoundSynth::ToSamples(tone.envelope.attack), holdSamples)),
          releaseSamples(std::max<size_t>(SoundSynth::ToSamples(tone.envelope.release), 1)),
          decayPowers(DecayPowers(tone.envelope.decay))
    {
    }

    size_t Samples() const { return holdSamples + releaseSamples; }

    static std::array<float, BLOCK + 1> DecayPowers(double decay)
    {
        const double factor = std::exp(-1.0 / (std::max(decay, 1e-4) * RATE));
        std::array<float, BLOCK + 1> powers{};
        double power = 1;
        for (float& p : powers) {
            p = static_cast<float>(power);
            power *= factor;
        }
        return powers;
    }

    // out += in * level * gain, `n` samples further along the curve.
    void AddTo(const float* in, float* out, size_t n, float gain)
    {
        size_t i = 0;
        while (i < n) {
            const size_t begin = i;
            if (position < attackSamples) {
                i = Attack(in, out, begin, std::min(n, begin + attackSamples - position), gain);
            } else if (position < holdSamples) {
                i = Decay(in, out, begin, std::min(n, begin + holdSamples - position), gain);
            } else {
                i = Release(in, out, begin, n, gain);
            }
            position += i - begin;
        }
    }

private:
    // Smooth from an exact zero, so no tone starts with a click.
    size_t Attack(const float* in, float* out, size_t begin, size_t end, float gain)
    {
        const float step = 1 / static_cast<float>(attackSamples);
        const auto first = static_cast<float>(position);
        // An int counter converts to float in vector registers; a size_t does not.
        const auto count = static_cast<int>(end - begin);
        const float* source = in + begin;
        float* target = out + begin;
        for (int k = 0; k < count; ++k) {
            const float u = (first + static_cast<float>(k)) * step;
            target[k] += source[k] * u * u * (3 - 2 * u) * gain;
        }
        const float u = (first + static_cast<float>(count - 1)) * step;
        last = u * u * (3 - 2 * u);
        return end;
    }

    // Powers of the decay factor stand in for a running product, so no
    // sample waits on the one before it.
    size_t Decay(const float* in, float* out, size_t begin, size_t end, float gain)
    {
        const float range = (1 - sustain) * falling;
        for (size_t i = begin; i < end; ++i) {
            out[i] += in[i] * (sustain + range * decayPowers[i - begin]) * gain;
        }
        last = sustain + range * decayPowers[end - begin - 1];
        falling *= decayPowers[end - begin];
        return end;
    }

    // Squared, so the tone lands on zero with zero slope.
    size_t Release(const float* in, float* out, size_t begin, size_t end, float gain)
    {
        if (position == holdSamples) {
            releaseFrom = last;
        }
        const float step = 1 / static_cast<float>(releaseSamples);
        const auto first = static_cast<float>(position - holdSamples);
        const auto count = static_cast<int>(end - begin);
        const float* source = in + begin;
        float* target = out + begin;
        for (int k = 0; k < count; ++k) {
            const float left = 1 - (first + static_cast<float>(k)) * step;
            target[k] += source[k] * releaseFrom * left * left * gain;
        }
        return end;
    }

    float sustain;
    size_t holdSamples;
    size_t attackSamples;
    size_t releaseSamples;
    std::array<float, BLOCK + 1> decayPowers;
    float falling = 1;
    float last = 0;
    float releaseFrom = 0;
    size_t position = 0;
};

// Two-pole state-variable filter (trapezoidal form: stable under sweeps).
class SweptFilter {
public:
    SweptFilter(const SoundSynth::Filter& filter, size_t toneSamples)
        : kind(filter.from > 0 ? filter.kind : SoundSynth::FilterKind::NONE), from(filter.from),
          damping(static_cast<float>(1 / std::max(filter.q, 0.1)))
    {
        if (kind == SoundSynth::FilterKind::NONE) {
            return;
        }
        const double to = filter.to > 0 ? filter.to : filter.from;
        sweepSamples = std::max<size_t>(filter.time > 0 ? SoundSynth::ToSamples(filter.time) : toneSamples, 1);
        ratioPerSample = std::pow(to / from, 1.0 / static_cast<double>(sweepSamples));
    }

    bool Active() const { return kind != SoundSynth::FilterKind::NONE; }

    void Process(float* x, size_t n)
    {
        size_t i = 0;
        while (i < n) {
            if (position % FILTER_STEP == 0) {
                Retune();
            }
            const size_t run = std::min(n - i, FILTER_STEP - position % FILTER_STEP);
            switch (kind) {
            case SoundSynth::FilterKind::LOW_PASS:
                Run<SoundSynth::FilterKind::LOW_PASS>(x + i, run);
                break;
            case SoundSynth::FilterKind::BAND_PASS:
                Run<SoundSynth::FilterKind::BAND_PASS>(x + i, run);
                break;
            case SoundSynth::FilterKind::HIGH_PASS:
                Run<SoundSynth::FilterKind::HIGH_PASS>(x + i, run);
                break;
            case SoundSynth::FilterKind::NONE:
                break;
            }
            i += run;
            position += run;
        }
    }

private:
    template <SoundSynth::FilterKind KIND>
    void Run(float* x, size_t n)
    {
        float s1 = state1;
        float s2 = state2;
        for (size_t i = 0; i < n; ++i) {
            const float v3 = x[i] - s2;
            const float v1 = a1 * s1 + a2 * v3;
            const float v2 = s2 + a2 * s1 + a3 * v3;
            s1 = 2 * v1 - s1;
            s2 = 2 * v2 - s2;
            if constexpr (KIND == SoundSynth::FilterKind::LOW_PASS) {
                x[i] = v2;
            } else if constexpr (KIND == SoundSynth::FilterKind::BAND_PASS) {
                x[i] = v1;
            } else {
                x[i] = x[i] - damping * v1 - v2;
            }
        }
        state1 = s1;
        state2 = s2;
    }

    void Retune()
    {
        const double elapsed = static_cast<double>(std::min(position, sweepSamples));
        const double cutoff = std::clamp(from * std::pow(ratioPerSample, elapsed), MIN_CUTOFF, MAX_CUTOFF);
        const double g = std::tan(std::numbers::pi * cutoff / RATE);
        const double a = 1 / (1 + g * (g + damping));
        a1 = static_cast<float>(a);
        a2 = static_cast<float>(g * a);
        a3 = static_cast<float>(g * g * a);
    }

    SoundSynth::FilterKind kind;
    double from;
    float damping;
    double ratioPerSample = 1;
    size_t sweepSamples = 1;
    size_t position = 0;
    float a1 = 0;
    float a2 = 0;
    float a3 = 0;
    float state1 = 0;
    float state2 = 0;
};

} // namespace

double SoundSynth::Hz(int midi)
{
    return A4_HZ * std::pow(2.0, static_cast<double>(midi - A4_MIDI) / SEMITONES);
}

std::optional<int> SoundSynth::Semitones(std::string_view name, size_t& length)
{
    // Semitones above C of the letters A to G.
    static constexpr std::array<int, 7> LETTER_SEMITONES = {9, 11, 0, 2, 4, 5, 7};
    length = 0;
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitones = LETTER_SEMITONES[static_cast<size_t>(name[0] - 'A')];
    length = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        semitones += name[1] == '#' ? 1 : -1;
        length = 2;
    }
    return semitones;
}

int SoundSynth::Midi(std::string_view name)
{
    size_t used = 0;
    const std::optional<int> semitones = Semitones(name, used);
    const std::string_view octave = name.substr(used);
    if (!semitones || octave.size() != 1 || octave[0] < '0' || octave[0] > '9') {
        return -1;
    }
    // MIDI counts octaves from C-1, so C4 is 60.
    return (octave[0] - '0' + 1) * SEMITONES + *semitones;
}

size_t SoundSynth::ToSamples(double seconds)
{
    return seconds > 0 ? static_cast<size_t>(std::llround(seconds * RATE)) : 0;
}

void SoundSynth::Add(std::vector<float>& out, const Tone& tone, double offset)
{
    const size_t start = ToSamples(tone.at + offset);
    EnvelopeCurve envelope(tone);
    const size_t count = envelope.Samples();
    out.resize(std::max(out.size(), start + count));
    Oscillator oscillator(tone);
    SweptFilter filter(tone.filter, count);
    const float drive = 1 + tone.drive;
    const float driveNorm = 1 / Saturate(drive);
    std::array<float, BLOCK> block;
    for (size_t done = 0; done < count; done += BLOCK) {
        const size_t n = std::min(BLOCK, count - done);
        oscillator.Fill(block.data(), n);
        if (filter.Active()) {
            filter.Process(block.data(), n);
        }
        if (tone.drive > 0) {
            for (size_t i = 0; i < n; ++i) {
                block[i] = Saturate(block[i] * drive) * driveNorm;
            }
        }
        envelope.AddTo(block.data(), out.data() + start + done, n, tone.gain);
    }
}

void SoundSynth::Add(std::vector<float>& out, const std::vector<Tone>& tones, double offset)
{
    for (const Tone& tone : tones) {
        Add(out, tone, offset);
    }
}

void SoundSynth::AddNote(std::vector<float>& out, const Patch& patch, double at, double hz, double gate,
    float velocity)
{
    for (Tone layer : patch.layers) {
        if (patch.pitched) {
            layer.hz *= hz;
            layer.glideTo *= hz;
            layer.filter.from *= hz;
            layer.filter.to *= hz;
        }
        layer.hold = std::max(layer.hold, gate);
        layer.gain *= velocity;
        Add(out, layer, at);
    }
}

void SoundSynth::RemoveMean(std::vector<float>& buffer)
{
    if (buffer.empty()) {
        return;
    }
    // Independent partial sums: the adds of one lane never wait on another's.
    constexpr size_t LANES = 8;
    std::array<double, LANES> lanes{};
    const size_t whole = buffer.size() - buffer.size() % LANES;
    for (size_t i = 0; i < whole; i += LANES) {
        for (size_t lane = 0; lane < LANES; ++lane) {
            lanes[lane] += buffer[i + lane];
        }
    }
    const double sum = std::accumulate(buffer.begin() + static_cast<std::ptrdiff_t>(whole), buffer.end(),
        std::accumulate(lanes.begin(), lanes.end(), 0.0));
    const auto mean = static_cast<float>(sum / static_cast<double>(buffer.size()));
    for (float& x : buffer) {
        x -= mean;
    }
}

void SoundSynth::FitLength(std::vector<float>& buffer, double seconds)
{
    const size_t length = ToSamples(seconds);
    if (buffer.size() <= length) {
        return;
    }
    buffer.resize(length);
    const size_t fade = std::min(ToSamples(FIT_FADE), length);
    for (size_t i = 0; i < fade; ++i) {
        // Squared like a release: the last sample lands on zero with zero slope.
        const float left = static_cast<float>(i + 1) / static_cast<float>(fade + 1);
        buffer[length - 1 - i] *= left * left;
    }
}

float SoundSynth::SoftLimit(float x)
{
    constexpr float ROOM = LIMITER_CEILING - LIMITER_KNEE;
    const float magnitude = std::abs(x);
    // Saturate stays below 1 up to its clamp, so the ceiling is never reached.
    const float over = std::max(magnitude - LIMITER_KNEE, 0.0f);
    const float bent = LIMITER_KNEE + ROOM * Saturate(over / ROOM) * 0.999f;
    return magnitude <= LIMITER_KNEE ? x : std::copysign(bent, x);
}

std::shared_ptr<const eng::AudioClip> SoundSynth::Master(std::string name, const std::vector<float>& mix,
    float level)
{
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = SAMPLE_RATE;
    const auto [low, high] = std::minmax_element(mix.begin(), mix.end());
    const float peak = mix.empty() ? 0 : std::max(-*low, *high);
    const float gain = peak > 0 ? level / peak : 0;
    // Below the knee the limiter would change nothing.
    const bool limit = level > LIMITER_KNEE;
    clip->samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        const float scaled = (limit ? SoftLimit(mix[i] * gain) : mix[i] * gain) * INT16_FULL_SCALE;
        clip->samples[i] = static_cast<int16_t>(scaled + std::copysign(0.5f, scaled));
    }
    return clip;
}

std::shared_ptr<const eng::AudioClip> SoundSynth::Defer(std::string name,
    std::function<std::shared_ptr<const eng::AudioClip>()> build)
{
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = SAMPLE_RATE;
    clip->synthesise = [build = std::move(build)] {
        const std::shared_ptr<const eng::AudioClip> built = build();
        return built ? std::move(built->samples) : std::vector<int16_t>();
    };
    return clip;
}

} // namespace glimmerix
