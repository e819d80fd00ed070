/*
 * Turns a slider's value into a fill fraction, giving 0 when the range is empty or reversed.
 */
#include "engine/Slider.hpp"

namespace eng {

float Slider::Normalized() const
{
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

} // namespace eng
