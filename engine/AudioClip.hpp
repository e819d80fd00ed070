#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Mono PCM in 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    double Length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};


} // namespace eng
