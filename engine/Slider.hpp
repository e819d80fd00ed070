#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    float Value() const { return value; }
    void SetValue(float v) { value = Clamp(v, minValue, maxValue); }
    // Where the value stands between minimum and maximum, 0 to 1.
    float Normalized() const;

private:
    float value = 0;
};

} // namespace eng
