#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace eng {

// A layer of user interface drawn over the world. Its objects are placed in
// canvas units: the 480 x 800 reference screen, origin at the centre, y up;
// the canvas scales them to fit the real screen, which shows all of the
// reference and more of it across or down.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 480;
    static constexpr float REFERENCE_HEIGHT = 800;

    // Where the reference sits on a screen taller than it: in the middle, or
    // against the top with the room left below. Each screen load starts
    // with the middle.
    enum class Anchor { Middle, Top };

    int sortingOrder = 0;
    bool enabled = true;

    static float ScaleFactor();
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    static void SetAnchor(Anchor anchor);
    static Anchor CurrentAnchor();
    // Canvas units the screen shows beyond the reference's height, above and below together.
    static float ExtraHeight();
    // The canvas y of the screen's top edge, its bottom edge and its middle.
    static float ShownTop();
    static float ShownBottom();
    static float ShownMiddle();
    // The canvas that an object of the interface belongs to, if any.
    static Canvas* Of(const SceneObject& object);
};

} // namespace eng
