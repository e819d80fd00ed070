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
    // A text wider than its object's rectangle is drawn smaller, so a label
    // never runs out of its button or panel, whatever the window's size.
    bool shrinkToFit = true;
};

} // namespace eng
