#pragma once

namespace eng {
class Camera;
}

namespace glimmerix {

// A screen narrower than the portrait layout of 480 x 800 (a phone of 9 : 16,
// 9 : 19.5, up to 9 : 21 and beyond) shows the whole screen, not bars: the
// world's view keeps the layout's width and reaches as far up and down as the
// screen does, as the interface's canvas does. Where the canvas keeps the
// layout against the top (the play screen), the view's top edge stays where
// the layout's is, so the board and its frame meet the interface as they do
// at 480 x 800. The loading, home, map and play screens all apply this rule.
class TallScreen {
public:
    // Half the height of the world's view in the portrait layout.
    static constexpr float LAYOUT_HALF_HEIGHT = 5;

    // Whether the current screen is narrower than the layout.
    static bool Applies();
    // Fits the camera's view to such a screen; true when it did.
    static bool Apply(eng::Camera* camera);
};

} // namespace glimmerix
