#pragma once

#include "engine/AudioClip.hpp"

namespace glimmerix {

// Numbers that describe a clip for someone who cannot listen to it: the
// tests and the dump tool read them. Levels are fractions of full scale.
class ClipMeter {
public:
    struct Reading {
        double seconds = 0;
        double peak = 0;
        double rms = 0;
        double mean = 0;
        // Sign changes per second: high for hiss and bright tones.
        double crossingsPerSecond = 0;
        // RMS of the sample-to-sample steps over the RMS: a rough spectral centroid.
        double brightness = 0;
        // Where the energy sits in time, in seconds from the start.
        double energyCentre = 0;
    };

    static Reading Measure(const eng::AudioClip& clip);
};

} // namespace glimmerix
