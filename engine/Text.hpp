#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <string>

namespace eng {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    std::string text;
    // The catalogue's English text this label was made with, if any: a
    // language switch gives the label that text's new translation, as long
    // as the label still shows the old one.
    std::string source;
    float fontSize = 24;
    Color color;
    TextAlign align = TextAlign::Center;
    bool enabled = true;
    // A text wider than its object's rectangle is drawn smaller, so a label
    // never runs out of its button or panel, whatever the window's size.
    bool shrinkToFit = true;
};

} // namespace eng
