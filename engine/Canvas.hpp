#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

// A layer of user interface drawn over the world. Its objects are placed in
// canvas units: the 480 x 800 reference screen, origin at the centre, y up;
// the canvas scales them to fit the real screen.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 480;
    static constexpr float REFERENCE_HEIGHT = 800;

    int sortingOrder = 0;
    bool enabled = true;

    static float ScaleFactor();
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    // The canvas that an object of the interface belongs to, if any.
    static Canvas* Of(const SceneObject& object);
};

} // namespace eng
