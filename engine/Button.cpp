#include "engine/Button.hpp"

#include "engine/World.hpp"

namespace eng {

void Button::Click()
{
    if (!interactable || !onClick) {
        return;
    }
    // The action may destroy this button; keep the action alive for the call.
    std::function<void()> action = onClick;
    World::GuardCall(&Object(), "Click", action);
}

} // namespace eng
