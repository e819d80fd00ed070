/*
 * Sums up a clip in one pass over its samples, then turns the totals into levels, rates and times.
 */
#include "sound/ClipMeter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace glimmerix {

namespace {

constexpr double FULL_SCALE = 32768.0;

} // namespace

ClipMeter::Reading ClipMeter::Measure(const eng::AudioClip& clip)
{
    Reading reading;
    const size_t count = clip.samples.size();
    // Such a clip gives a reading of zeros, since the divisions below need a positive count and
    // rate.
    if (count == 0 || clip.sampleRate <= 0) {
        return reading;
    }
    double sum = 0;
    double energy = 0;
    double stepEnergy = 0;
    double timedEnergy = 0;
    int crossings = 0;
    int peak = 0;
    for (size_t i = 0; i < count; ++i) {
        const double x = clip.samples[i] / FULL_SCALE;
        peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
        sum += x;
        energy += x * x;
        timedEnergy += x * x * static_cast<double>(i);
        if (i > 0) {
            const double previous = clip.samples[i - 1] / FULL_SCALE;
            stepEnergy += (x - previous) * (x - previous);
            // Zero counts as positive: a step from -1 to 0 is a crossing, one from 0 to 5 is not.
            crossings += (previous < 0) != (x < 0) ? 1 : 0;
        }
    }
    const double rate = clip.sampleRate;
    reading.seconds = static_cast<double>(count) / rate;
    reading.peak = peak / FULL_SCALE;
    reading.rms = std::sqrt(energy / static_cast<double>(count));
    reading.mean = sum / static_cast<double>(count);
    reading.crossingsPerSecond = crossings / reading.seconds;
    // A silent clip has no energy to divide by, so this and the next figure stay 0.
    reading.brightness = energy > 0 ? std::sqrt(stepEnergy / energy) : 0;
    // The quotient is the energy-weighted mean sample index. Equal energy at samples 0 and 100
    // gives 50, or 0.05 s at a rate of 1000.
    reading.energyCentre = energy > 0 ? timedEnergy / energy / rate : 0;
    return reading;
}

} // namespace glimmerix
