#pragma once

#include "engine/Component.hpp"

#include <functional>

namespace eng {

class Button : public Component {
public:
    std::function<void()> onClick;
    bool interactable = true;

    Button() = default;
    explicit Button(std::function<void()> click) : onClick(std::move(click)) {}
    // What a press and release on the button does; also how tests press it.
    void Click();
};

} // namespace eng
