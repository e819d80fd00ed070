#pragma once

#include "engine/Component.hpp"

#include <functional>

namespace eng {

// A vertical list that the player drags. Content position 0 shows the top;
// it grows as the content moves up, up to the content height minus the view.
class ScrollView : public Component {
public:
    float contentHeight = 0;
    float viewHeight = 800;
    float deceleration = 0.135f;
    bool inertia = true;
    std::function<void(float)> onValueChanged;

    float ContentPosition() const { return position; }
    void SetContentPosition(float y);
    float Velocity() const { return velocity; }
    bool Dragging() const { return dragging; }

    void BeginDrag();
    void Drag(float deltaY);
    void EndDrag();
    // Inertia after the drag, on unscaled time so a paused game still scrolls.
    void Advance(float deltaTime);

private:
    float MaxPosition() const;
    float position = 0;
    float velocity = 0;
    bool dragging = false;
};

} // namespace eng
