#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/PixelGrid.hpp"

#include <vector>

namespace eng {

class Camera;

// Keeps the world pictures of an object's descendants inside a union of
// rectangles, given in the object's own space (its position and scale, no
// turn). A picture crossing two rectangles shows its part in each. Without
// rectangles nothing is cut.
class ClipArea : public Component {
public:
    struct Box {
        Vec2 min;
        Vec2 max;
    };

    // A box on the screen in whole pixels, rows counted from the top.
    struct ScreenBox {
        int left;
        int top;
        int width;
        int height;
    };

    std::vector<Box> boxes;
    bool enabled = true;

    bool Active() const { return enabled && !boxes.empty(); }
    // Where one of the boxes lies on a screen `screenHeight` pixels tall,
    // drawn with `stretch`.
    ScreenBox OnScreen(const Box& box, const Camera& camera, int screenHeight, const ScreenStretch& stretch = {}) const;
};

} // namespace eng
