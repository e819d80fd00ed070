#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <string>

namespace eng {

// A bar whose fill follows a value: drawn over the track its object's image
// shows, as the `fillSprite` picture cut to the value, or as a plain bar
// when there is no such picture.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    std::string fillSprite;

    float Value() const { return value; }
    void SetValue(float v) { value = Clamp(v, minValue, maxValue); }
    // Where the value stands between minimum and maximum, 0 to 1.
    float Normalized() const;

private:
    float value = 0;
};

} // namespace eng
