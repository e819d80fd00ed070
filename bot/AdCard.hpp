#pragma once

namespace eng {
class Button;
class SceneObject;
}

namespace glimmerix {

// The house network's full-window card, as a player sees it.
class AdCard {
public:
    // The card's close button when it can be pressed; before a video's end
    // (which forfeits the reward) only when `forfeit` is true.
    static eng::Button* CloseButton(bool forfeit);
    // Whether the card is up.
    static bool Shown();

private:
    static const eng::SceneObject* Card();
};

} // namespace glimmerix
