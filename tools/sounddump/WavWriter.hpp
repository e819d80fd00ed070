#pragma once

#include "engine/AudioClip.hpp"

#include <filesystem>

// Writes a clip as a 16-bit mono PCM WAV file.
class WavWriter {
public:
    // False when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const eng::AudioClip& clip);
};
