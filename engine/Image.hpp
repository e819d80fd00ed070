/*
 * Holds what is needed to show a picture: its sprite, a colour and how much of it is filled.
 */
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <string>

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Component {
public:
    std::string sprite;
    // Shown instead of sprite while set.
    std::string overrideSprite;
    Color color;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Stays within 0 to 1 when set through SetFillAmount: 1.4 becomes 1.
    float fillAmount = 1;
    bool enabled = true;

    const std::string& ShownSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    void SetFillAmount(float amount) { fillAmount = Clamp(amount, 0, 1); }
};

} // namespace eng
