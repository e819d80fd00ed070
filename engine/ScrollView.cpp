#include "engine/ScrollView.hpp"

#include "engine/Math.hpp"
#include "engine/Time.hpp"

#include <cmath>

namespace eng {

namespace {

// Below this speed (canvas units per second) the list comes to rest.
constexpr float REST_SPEED = 1;

} // namespace

float ScrollView::MaxPosition() const
{
    return contentHeight > viewHeight ? contentHeight - viewHeight : 0;
}

void ScrollView::SetContentPosition(float y)
{
    const float clamped = Clamp(y, 0, MaxPosition());
    if (clamped == position) {
        return;
    }
    position = clamped;
    if (onValueChanged) {
        onValueChanged(position);
    }
}

void ScrollView::BeginDrag()
{
    dragging = true;
    velocity = 0;
}

void ScrollView::Drag(float deltaY)
{
    const float dt = Time::UnscaledDeltaTime();
    if (dt > 0) {
        velocity = Lerp(velocity, deltaY / dt, 0.5f);
    }
    SetContentPosition(position + deltaY);
}

void ScrollView::EndDrag()
{
    dragging = false;
    if (!inertia) {
        velocity = 0;
    }
}

void ScrollView::Advance(float deltaTime)
{
    if (dragging || velocity == 0) {
        return;
    }
    // Same decay as a phone list: the speed keeps `deceleration` of itself per second.
    velocity *= std::pow(deceleration, deltaTime);
    if (std::fabs(velocity) < REST_SPEED) {
        velocity = 0;
        return;
    }
    const float before = position;
    SetContentPosition(position + velocity * deltaTime);
    if (position == before) {
        velocity = 0;
    }
}

} // namespace eng
