/*
 * Holds the scores of the background tracks as data and hands out clips made from them. A track is
 * either rendered at once, with the whole synthesis done inside the call, or wrapped in a deferred
 * clip that runs it later. Both ways end in BuildTrack, and no state is kept between calls.
 */
#include "sound/MusicBank.hpp"

#include "sound/Instruments.hpp"
#include "sound/SongRenderer.hpp"
#include "sound/SoundSynth.hpp"

namespace glimmerix {

namespace {

using Part = Song::Part;
using Voicing = Song::Voicing;

// Step grid of the play tune's drum lines: a 2 s bar / 16 gives steps of 0.125 s, half as long as
// on the default eight-step lines.
constexpr int SIXTEENTHS = 16;
// Mastering scales the whole mix to this peak, so the line gains below set only the balance
// between lines.
constexpr float MUSIC_LEVEL = 0.5f;

} // namespace

// Tracks are pushed in index order, so MENU and PLAY double as positions in the result. Raising
// COUNT without a new case in BuildTrack would add a null entry.
std::vector<std::shared_ptr<const eng::AudioClip>> MusicBank::Build()
{
    std::vector<std::shared_ptr<const eng::AudioClip>> tracks;
    for (int index = 0; index < COUNT; ++index) {
        tracks.push_back(BuildTrack(index));
    }
    return tracks;
}

std::shared_ptr<const eng::AudioClip> MusicBank::BuildTrack(int index)
{
    switch (index) {
    case MENU:
        return SongRenderer::Render(MenuSong());
    case PLAY:
        return SongRenderer::Render(PlaySong());
    default:
        return nullptr;
    }
}

std::shared_ptr<const eng::AudioClip> MusicBank::DeferTrack(int index)
{
    switch (index) {
    case MENU:
        // This Song serves only for its name; the lambda captures nothing and has BuildTrack write
        // the song again when the samples are wanted.
        return SoundSynth::Defer(MenuSong().name, [] { return BuildTrack(MENU); });
    case PLAY:
        return SoundSynth::Defer(PlaySong().name, [] { return BuildTrack(PLAY); });
    default:
        return nullptr;
    }
}

// F major at an easy walking pace: held keys, a harp turning over the chord,
// a music-box tune with a soft echo, brushes instead of a snare. The last bar
// is the dominant seventh, so the loop always wants to begin again.
Song MusicBank::MenuSong()
{
    Song song;
    song.name = "music_menu";
    song.bpm = 90;
    // One chord per bar makes 8 * 4 * 60 / 90 = 21.3 s. The tune's 64 steps span all eight bars,
    // while the one-bar patterns repeat under it.
    song.chords = {"F", "Am7", "Bb", "C", "F", "Dm7", "Gm7", "C7"};
    song.level = MUSIC_LEVEL;
    // Designators must follow the member order of Song::Line. The tune's echoes come 1 s and 2 s
    // after each note, at gains 0.5 * 0.3 = 0.15 and 0.045.
    song.lines = {
        {.part = Part::CHORD, .patch = Instruments::Keys(), .pattern = "x - - - - - - -", .center = 62,
            .gain = 0.2f},
        {.part = Part::CHORD, .patch = Instruments::Harp(), .pattern = "0 1 2 3 4 3 2 1", .center = 62,
            .voicing = Voicing::ROOT, .gain = 0.16f},
        {.part = Part::CHORD, .patch = Instruments::SoftBass(), .pattern = "0 - - - 0 - 2 -", .center = 41,
            .voicing = Voicing::ROOT, .gain = 0.45f},
        {.part = Part::NOTES,
            .patch = Instruments::MusicBox(),
            .pattern = "A4 - C5 - E5 - - - | E5 - G5 E5 C5 - - . | D5 - - C5 Bb4 - D5 - | E5 - D5 - C5 - - . | "
                       "A4 - C5 - F5 - E5 F5 | A5 - - F5 - - D5 - | G5 - F5 - D5 - Bb4 - | E5 - - D5 C5 - - .",
            .gain = 0.5f,
            .echoes = 2,
            .echoSteps = 3,
            .echoGain = 0.3f},
        {.part = Part::HITS, .patch = Instruments::Kick(), .pattern = "x . . . x . . .", .gain = 0.4f},
        {.part = Part::HITS, .patch = Instruments::Brush(), .pattern = ". . x . . . x .", .gain = 1.5f},
        {.part = Part::HITS, .patch = Instruments::Shaker(), .pattern = ". o . x . o . x", .gain = 0.8f},
    };
    return song;
}

// G major, quicker: off-beat stabs over a pad, a bouncing bass, a round
// square lead, kick and snare with busy hats. Three four-bar phrases, the
// last ending on the dominant to lead back to the top.
Song MusicBank::PlaySong()
{
    Song song;
    song.name = "music_play";
    song.bpm = 120;
    // Twelve bars need 96 steps of tune; a chord added or removed here without changing the tune
    // would shift the two apart.
    song.chords = {"G", "D", "Em", "C", "G", "D", "C", "D", "Em", "C", "G", "D"};
    song.level = MUSIC_LEVEL;
    // Tone 3 of the bass is the root an octave up on these triads: 43 and then 55 in a G bar.
    song.lines = {
        {.part = Part::CHORD, .patch = Instruments::Pad(), .pattern = "x - - - - - - -", .center = 60,
            .gain = 0.16f},
        {.part = Part::CHORD, .patch = Instruments::Stab(), .pattern = ". x . x . x . x", .center = 67,
            .gain = 0.22f},
        {.part = Part::CHORD, .patch = Instruments::PluckBass(), .pattern = "0 . 0 . 2 . 0 3", .center = 42,
            .voicing = Voicing::ROOT, .gain = 0.5f},
        {.part = Part::NOTES,
            .patch = Instruments::Lead(),
            .pattern = "D5 - G5 - B5 - A5 G5 | A5 - F#5 - D5 - E5 F#5 | G5 - B5 - E6 - D6 B5 | C6 - - - G5 - E5 - | "
                       "D5 - G5 - B5 - A5 G5 | A5 - F#5 - A5 - D6 - | E6 - D6 C6 - B5 A5 - | F#5 - A5 - D6 - - . | "
                       "B5 - - G5 - - E5 - | C6 - - G5 - - E5 - | D6 - B5 - G5 - A5 B5 | A5 - - - F#5 - . .",
            .gain = 0.42f,
            .echoes = 1,
            .echoSteps = 3,
            .echoGain = 0.25f},
        {.part = Part::HITS, .patch = Instruments::Kick(), .pattern = "x . . . . . . . x . . . . . x .",
            .stepsPerBar = SIXTEENTHS, .gain = 0.5f},
        {.part = Part::HITS, .patch = Instruments::Snare(), .pattern = ". . . . x . . . . . . . x . . .",
            .stepsPerBar = SIXTEENTHS, .gain = 1.0f},
        {.part = Part::HITS, .patch = Instruments::Hat(), .pattern = "o . x . o . x . o . x . o . x o",
            .stepsPerBar = SIXTEENTHS, .gain = 0.55f},
    };
    return song;
}

} // namespace glimmerix
