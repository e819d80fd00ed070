#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <functional>
#include <string>

namespace eng {

// A bar whose fill follows a value: drawn over the track its object's image
// shows, as the `fillSprite` picture cut to the value, or as a plain bar
// when there is no such picture.
//
// An `interactive` slider is also a control: a press on its track sets the
// value under the pointer and a drag follows it; with the keyboard focus on
// it (it then needs a Button beside it, as every focus target does) the left
// and right steps move the value by `step`.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    std::string fillSprite;
    bool interactive = false;
    // One keyboard or gamepad step, in value units.
    float step = 0.1f;
    // Told when the player moved the value, with the new value.
    std::function<void(float)> onValueChanged;

    float Value() const { return value; }
    void SetValue(float v) { value = Clamp(v, minValue, maxValue); }
    // Where the value stands between minimum and maximum, 0 to 1.
    float Normalized() const;

    // The player's changes: set the value and tell `onValueChanged` when it moved.
    void SlideTo(float canvasX);
    void StepBy(int steps);

private:
    void Changed(float before);

    float value = 0;
};

} // namespace eng
