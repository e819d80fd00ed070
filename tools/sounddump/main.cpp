// Writes every synthesised clip as a WAV file so a person can listen to
// them, and prints the numbers that describe each one.

#include "sound/ClipMeter.hpp"
#include "sound/EffectBank.hpp"
#include "sound/MusicBank.hpp"
#include "tools/sounddump/WavWriter.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

using namespace glimmerix;

namespace {

// Converts a linear level to decibels relative to 1.0, so 1.0 gives 0 and 0.5 about -6.0. Zero has
// no finite logarithm, so it and anything below get the -120 floor.
double Decibels(double level)
{
    constexpr double SILENCE_DB = -120;
    return level > 0 ? 20 * std::log10(level) : SILENCE_DB;
}

// Returns false if at least one clip could not be written, but still tries the rest; a failed clip
// gets no line of figures.
bool Dump(const std::filesystem::path& folder, const std::string& prefix,
    const std::vector<std::shared_ptr<const eng::AudioClip>>& clips)
{
    bool ok = true;
    for (size_t index = 0; index < clips.size(); ++index) {
        const eng::AudioClip& clip = *clips[index];
        // The index keeps clips that share a name from overwriting each other.
        const std::filesystem::path path = folder / (prefix + std::to_string(index) + "_" + clip.name + ".wav");
        const ClipMeter::Reading r = ClipMeter::Measure(clip);
        if (!WavWriter::Write(path, clip)) {
            std::fprintf(stderr, "sounddump: cannot write %s\n", path.c_str());
            ok = false;
            continue;
        }
        std::printf("%-28s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS  dc %+.5f  zc %7.0f/s  bright %.3f  "
                    "centre %.3f s\n",
            path.filename().c_str(), r.seconds, Decibels(r.peak), Decibels(r.rms), r.mean, r.crossingsPerSecond,
            r.brightness, r.energyCentre);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only when it exists. Asking for --help exits
    // with 0, a wrong count with 2.
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: sounddump FOLDER  (writes effect_N_name.wav and music_N_name.wav)\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sounddump: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Both results are stored before they are combined, since && on the calls themselves would
    // skip the music after a failed effect.
    const bool effects = Dump(folder, "effect_", EffectBank::Build());
    const bool music = Dump(folder, "music_", MusicBank::Build());
    return effects && music ? 0 : 1;
}
