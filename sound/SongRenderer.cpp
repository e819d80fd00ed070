/*
 * Turns a chord chart and step patterns into one loop of PCM. Chord symbols are parsed first,
 * because chord lines look up their tones by bar. Each line's pattern then becomes timed events,
 * each event becomes strikes, and each strike is synthesised and summed with its echoes into a mix
 * buffer sized to the loop before any note is added. Writes past the end of that buffer wrap to
 * its start. Unreadable chords, tokens and step counts are logged and left silent, so the rest of
 * the song still renders.
 */
#include "sound/SongRenderer.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace glimmerix {

namespace {

constexpr double SECONDS_PER_MINUTE = 60;
constexpr int OCTAVE = 12;
constexpr int HALF_OCTAVE = 6;
constexpr float SOFT_HIT = 0.5f;
constexpr double START_SEARCH_SECONDS = 0.005;
constexpr float FULL_HIT = 1.0f;
// Hits have no pitch: their patch is unpitched.
constexpr int NO_PITCH = -1;
// Samples of distinct notes kept for reuse within a line (1 MB); long held
// chords beyond it are synthesised again each time rather than kept.
constexpr size_t NOTE_CACHE_SAMPLES = 256 * 1024;

// Empty `intervals` mark a bar whose symbol could not be read; chord lines stay silent there.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

// Semitones above the root, ascending, by chord-symbol suffix.
const std::map<std::string_view, std::vector<int>>& Qualities()
{
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 14}},
    };
    return qualities;
}

// The note with pitch class `pitch` in [center - 6, center + 6).
int Nearest(int pitch, int center)
{
    const int low = center - HALF_OCTAVE;
    // The second modulo handles pitches below `low`, where % gives a negative remainder. For pitch
    // 0 and center 60, low is 54, -54 % 12 is -6, which becomes 6, giving 60.
    return low + ((pitch - low) % OCTAVE + OCTAVE) % OCTAVE;
}

// Chord tones from low to high, as the line's voicing places them.
std::vector<int> Voice(const Chord& chord, const Song::Line& line)
{
    std::vector<int> tones;
    const int root = Nearest(chord.root, line.center);
    for (int interval : chord.intervals) {
        tones.push_back(line.voicing == Song::Voicing::ROOT ? root + interval
                                                            : Nearest(chord.root + interval, line.center));
    }
    // Folding tones towards the center can break their order. C major around 60 comes out as 60,
    // 64, 55 in CLOSE voicing and is sorted to 55, 60, 64; ROOT gives 60, 64, 67.
    std::sort(tones.begin(), tones.end());
    return tones;
}

// `tones` must not be empty. With 60, 64, 67, index 4 is tone 1 an octave up, 76.
int ToneAbove(const std::vector<int>& tones, int index)
{
    const auto count = static_cast<int>(tones.size());
    return tones[static_cast<size_t>(index % count)] + OCTAVE * (index / count);
}

std::vector<std::string> Tokens(const std::string& pattern)
{
    std::vector<std::string> tokens;
    std::istringstream in(pattern);
    std::string token;
    while (in >> token) {
        if (token != "|") {
            tokens.push_back(token);
        }
    }
    return tokens;
}

// One struck token and how many steps it is held.
struct Event {
    int step = 0;
    int steps = 1;
    std::string token;
};

// Holds are counted across bar lines and pattern repeats, so a leading "-" extends the last note
// of the previous pass. After a rest, or at the very start, there is nothing to hold and "-" is
// ignored. Over four steps, "x - . -" yields one event at step 0 lasting 2 steps.
std::vector<Event> Events(const std::vector<std::string>& tokens, int totalSteps)
{
    std::vector<Event> events;
    bool sounding = false;
    for (int step = 0; step < totalSteps && !tokens.empty(); ++step) {
        const std::string& token = tokens[static_cast<size_t>(step) % tokens.size()];
        if (token == "-") {
            if (sounding) {
                ++events.back().steps;
            }
        } else if (token == ".") {
            sounding = false;
        } else {
            events.push_back({step, 1, token});
            sounding = true;
        }
    }
    return events;
}

class LoopMixer {
public:
    explicit LoopMixer(const Song& looped) : song(looped), mix(SongRenderer::LoopSamples(looped)) {}

    std::shared_ptr<const eng::AudioClip> Render()
    {
        // An empty mix means no chords or no usable tempo. Rendering lines would then divide by a
        // zero length when wrapping, so the clip is left without samples.
        if (!mix.empty()) {
            ParseChords();
            for (const Song::Line& line : song.lines) {
                RenderLine(line);
            }
        }
        // The mean goes first, since subtracting it changes which sample lies nearest zero.
        SoundSynth::RemoveMean(mix);
        StartNearSilence();
        return SoundSynth::Master(song.name, mix, song.level);
    }

private:
    using NoteKey = std::tuple<int, int, float>;

    struct Strike {
        int midi = NO_PITCH;
        float velocity = FULL_HIT;
    };

    double BarSeconds() const { return song.beatsPerBar * SECONDS_PER_MINUTE / song.bpm; }

    void ParseChords()
    {
        for (const std::string& symbol : song.chords) {
            size_t used = 0;
            const std::optional<int> root = SoundSynth::Semitones(symbol, used);
            // The suffix must match exactly: "Bbmaj7" uses two characters for root 10 and looks up
            // "maj7".
            const auto quality = Qualities().find(std::string_view(symbol).substr(used));
            if (!root || quality == Qualities().end()) {
                Complain("chord", symbol);
                // The placeholder keeps `chords` at one entry per bar, so later bars keep their
                // index.
                chords.emplace_back();
            } else {
                chords.emplace_back(Chord{*root, quality->second});
            }
        }
    }

    void RenderLine(const Song::Line& line)
    {
        if (line.stepsPerBar <= 0) {
            Complain("step count", std::to_string(line.stepsPerBar));
            return;
        }
        const double stepSeconds = BarSeconds() / line.stepsPerBar;
        const int totalSteps = line.stepsPerBar * static_cast<int>(song.chords.size());
        // Loops repeat their notes; each distinct one is synthesised once,
        // as long as the kept ones stay small.
        std::map<NoteKey, std::vector<float>> rendered;
        size_t kept = 0;
        std::vector<float> scratch;
        for (const Event& event : Events(Tokens(line.pattern), totalSteps)) {
            for (const Strike& strike : Strikes(line, event)) {
                // Patch and line gain are absent from the key because the cache lives for one line
                // only and gain is applied while mixing.
                const NoteKey key{strike.midi, event.steps, strike.velocity};
                if (const auto found = rendered.find(key); found != rendered.end()) {
                    AddWithEchoes(found->second, line, event.step * stepSeconds, stepSeconds);
                    continue;
                }
                // AddNote sums into what the buffer already holds, so the previous note must be
                // cleared out.
                scratch.clear();
                const double hz = strike.midi == NO_PITCH ? 0 : SoundSynth::Hz(strike.midi);
                // The gate is a minimum hold, and the release follows it, so a note may outlast
                // its steps.
                SoundSynth::AddNote(scratch, line.patch, 0, hz, event.steps * stepSeconds, strike.velocity);
                AddWithEchoes(scratch, line, event.step * stepSeconds, stepSeconds);
                if (kept + scratch.size() <= NOTE_CACHE_SAMPLES) {
                    kept += scratch.size();
                    rendered.emplace(key, scratch);
                }
            }
        }
    }

    std::vector<Strike> Strikes(const Song::Line& line, const Event& event)
    {
        const std::string& token = event.token;
        switch (line.part) {
        case Song::Part::HITS:
            if (token == "x" || token == "o") {
                return {{NO_PITCH, token == "x" ? FULL_HIT : SOFT_HIT}};
            }
            break;
        case Song::Part::NOTES:
            if (const int midi = SoundSynth::Midi(token); midi >= 0) {
                return {{midi}};
            }
            break;
        case Song::Part::CHORD:
            // A chord held over a bar line keeps the harmony of the bar where it was struck.
            if (const auto tones = ChordTones(line, event.step / line.stepsPerBar, token)) {
                return *tones;
            }
            break;
        }
        Complain("note", token);
        return {};
    }

    // No value means an unreadable token, which the caller reports. An empty list means a silent
    // bar, whose symbol ParseChords has already reported.
    std::optional<std::vector<Strike>> ChordTones(const Song::Line& line, int bar, const std::string& token) const
    {
        const Chord& chord = chords[static_cast<size_t>(bar)];
        if (chord.intervals.empty()) {
            return std::vector<Strike>{};
        }
        const std::vector<int> tones = Voice(chord, line);
        std::vector<Strike> strikes;
        if (token == "x") {
            for (int tone : tones) {
                strikes.push_back({tone});
            }
        } else if (token.size() == 1 && token[0] >= '0' && token[0] <= '9') {
            strikes.push_back({ToneAbove(tones, token[0] - '0')});
        } else {
            return std::nullopt;
        }
        return strikes;
    }

    // Pass 0 is the note itself. At step 2 with gain 1, two echoes, echoSteps 3 and echoGain 0.5,
    // copies land on steps 2, 5 and 8 at 1, 0.5 and 0.25.
    void AddWithEchoes(const std::vector<float>& note, const Song::Line& line, double at, double stepSeconds)
    {
        float gain = line.gain;
        for (int echo = 0; echo <= line.echoes; ++echo) {
            AddWrapped(note, SoundSynth::ToSamples(at + echo * line.echoSteps * stepSeconds), gain);
            gain *= line.echoGain;
        }
    }

    // Whatever rings past the loop's end continues at its start.
    void AddWrapped(const std::vector<float>& note, size_t start, float gain)
    {
        // In a mix of 100 samples, a note of 250 starting at 130 begins at 30 and is added in runs
        // of 70, 100 and 80, so it may overlap itself.
        size_t position = start % mix.size();
        size_t done = 0;
        while (done < note.size()) {
            const size_t run = std::min(note.size() - done, mix.size() - position);
            float* target = mix.data() + position;
            const float* source = note.data() + done;
            for (size_t i = 0; i < run; ++i) {
                target[i] += source[i] * gain;
            }
            done += run;
            position = 0;
        }
    }

    // Tails wrapped round from the last bar sound at the first sample, so a
    // loop started from silence would open with a step. Starting it a few
    // milliseconds early, where the music is nearest zero, avoids the click
    // and moves the first beat by an inaudible amount.
    void StartNearSilence()
    {
        const size_t window = std::min(SoundSynth::ToSamples(START_SEARCH_SECONDS), mix.size());
        size_t start = 0;
        for (size_t back = 1; back < window; ++back) {
            const size_t i = mix.size() - back;
            if (std::abs(mix[i]) < std::abs(mix[start])) {
                start = i;
            }
        }
        // Rotation drops nothing and keeps the loop's period. If the quietest sample is third from
        // the end, the first beat moves to index 3.
        std::rotate(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(start), mix.end());
    }

    void Complain(std::string_view what, std::string_view text) const
    {
        eng::Log::Warn("Sound: unknown " + std::string(what) + " \"" + std::string(text) + "\" in " + song.name
                       + ", left silent");
    }

    // Held by reference, so the song must outlive the mixer.
    const Song& song;
    std::vector<float> mix;
    std::vector<Chord> chords;
};

} // namespace

std::shared_ptr<const eng::AudioClip> SongRenderer::Render(const Song& song)
{
    return LoopMixer(song).Render();
}

// The whole length is rounded once, so bars add no rounding error of their own. Eight bars of 4
// beats at 120 bpm last 16 seconds.
size_t SongRenderer::LoopSamples(const Song& song)
{
    if (song.bpm <= 0) {
        return 0;
    }
    return SoundSynth::ToSamples(
        static_cast<double>(song.chords.size()) * song.beatsPerBar * SECONDS_PER_MINUTE / song.bpm);
}

} // namespace glimmerix
