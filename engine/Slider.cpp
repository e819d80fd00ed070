/*
 * Turns pointer positions and key steps into clamped slider values and tells the listener only
 * when the value really changed.
 */
#include "engine/Slider.hpp"

#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"

#include <cmath>

namespace eng {

float Slider::Normalized() const
{
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SlideTo(float canvasX)
{
    const UiRect* rect = Object().GetComponent<UiRect>();
    const float width = rect ? rect->size.x * std::fabs(Object().WorldScale().x) : 0;
    if (width <= 0) {
        return;
    }
    // The object's position is the track's centre, hence the added half: on a track 200 wide, 50
    // right of centre gives 0.75.
    const float share = Clamp((canvasX - Object().WorldPosition().x) / width + 0.5f, 0, 1);
    const float before = value;
    SetValue(minValue + share * (maxValue - minValue));
    Changed(before);
}

void Slider::StepBy(int steps)
{
    const float before = value;
    SetValue(value + step * static_cast<float>(steps));
    Changed(before);
}

void Slider::Changed(float before)
{
    if (value != before && onValueChanged) {
        onValueChanged(value);
    }
}

} // namespace eng
