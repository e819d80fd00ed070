#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <string>

namespace eng {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    std::string text;
    float fontSize = 24;
    Color color;
    TextAlign align = TextAlign::Center;
    bool enabled = true;
};

} // namespace eng
