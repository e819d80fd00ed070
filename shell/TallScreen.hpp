#pragma once

namespace eng {
class Camera;
}

namespace glimmerix {

// Phones of 2 : 1 and taller see the world through a narrower view, so the
// layouts made for 480 x 800 keep their proportions across. The loading, home,
// map and play screens all apply this one rule.
class TallScreen {
public:
    // Displays this tall or taller (height over width) get the narrower view.
    static constexpr float TALL_SCREEN_RATIO = 2.0f;
    static constexpr float TALL_SCREEN_ASPECT = 18.0f / 37.0f;

    // Height over width at two decimals, halves to the even neighbour.
    static float RoundedScreenRatio(int width, int height);
    // Whether the current screen is that tall.
    static bool Applies();
    // Gives the camera the narrow aspect on such a screen; true when it did.
    static bool Apply(eng::Camera* camera);
};

} // namespace glimmerix
