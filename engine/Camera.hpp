#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

// An orthographic camera looking down -z; the half-height of its view is the
// orthographic size, the width follows the screen's aspect.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color background{0, 0, 0, 1};

    Camera();
    ~Camera() override;

    // The camera of the current screen: the last one created that still lives.
    static Camera* Main();

    // Width over height of the view: the screen's, unless a fixed aspect was
    // set (a game may letterbox very tall phones to a narrower view).
    float Aspect() const;
    void SetAspect(float widthOverHeight);
    void ResetAspect();
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

private:
    // 0 follows the screen.
    float fixedAspect = 0;
};

} // namespace eng
