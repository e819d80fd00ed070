#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Mono PCM in 16-bit samples. A clip can be made before its samples: they are
// synthesised the first time something needs them, so a run that never plays
// a sound (a headless one) never pays for it.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    mutable std::vector<int16_t> samples;
    // Makes the samples; set only while they are still to be made.
    mutable std::function<std::vector<int16_t>()> synthesise;

    bool Waiting() const { return static_cast<bool>(synthesise); }
    const std::vector<int16_t>& Samples() const
    {
        if (synthesise) {
            const auto make = std::exchange(synthesise, nullptr);
            samples = make();
        }
        return samples;
    }
    double Length() const { return sampleRate > 0 ? static_cast<double>(Samples().size()) / sampleRate : 0; }
};


} // namespace eng
