#pragma once

namespace eng {
class Camera;
}

// Phones of 2 : 1 and taller see the world through a narrower view, so the
// layouts made for 480 x 800 keep their proportions across.
class TallScreen {
public:
    // Whether the current screen is that tall (height over width at two decimals).
    static bool Applies();
    // Gives the camera the narrow aspect on such a screen; true when it did.
    static bool Apply(eng::Camera* camera);
};
