/*
 * Writes the RIFF header, the format chunk and the data chunk in one pass. The sizes come before
 * the samples in the file, so they are worked out from the sample count first.
 */
#include "tools/sounddump/WavWriter.hpp"

#include <cstdint>
#include <fstream>

namespace {

constexpr uint16_t PCM_FORMAT = 1;
constexpr uint16_t CHANNELS = 1;
constexpr uint16_t BITS = 16;
constexpr uint32_t FORMAT_CHUNK_SIZE = 16;
// "WAVE" plus the headers of the format and data chunks.
constexpr uint32_t HEADER_AFTER_RIFF_SIZE = 4 + 8 + FORMAT_CHUNK_SIZE + 8;

// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, uint32_t value, int bytes)
{
    // Lowest byte first: 44100 is 0xAC44 and goes out as 44 AC.
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

bool WavWriter::Write(const std::filesystem::path& path, const eng::AudioClip& clip)
{
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const auto rate = static_cast<uint32_t>(clip.sampleRate);
    const uint32_t blockAlign = CHANNELS * BITS / 8;
    const auto dataSize = static_cast<uint32_t>(clip.samples.size() * blockAlign);
    out.write("RIFF", 4);
    // Counts what follows this field: 100 samples take 200 bytes, so 36 + 200 = 236.
    Put(out, HEADER_AFTER_RIFF_SIZE + dataSize, 4);
    out.write("WAVEfmt ", 8);
    Put(out, FORMAT_CHUNK_SIZE, 4);
    Put(out, PCM_FORMAT, 2);
    Put(out, CHANNELS, 2);
    Put(out, rate, 4);
    Put(out, rate * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, BITS, 2);
    out.write("data", 4);
    Put(out, dataSize, 4);
    for (int16_t sample : clip.samples) {
        // The cast keeps the bits of negative samples: -2 becomes 0xFFFE.
        Put(out, static_cast<uint16_t>(sample), 2);
    }
    // Flushing first lets a late write error show in the result.
    return static_cast<bool>(out.flush());
}
