#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Input.hpp"

namespace eng {
class SpriteRenderer;
}

namespace glimmerix {

// The keyboard's and gamepad's hand on the board. The arrows move a ring over
// the cells (holes are stepped over); Enter or A taps the jewel under it; an
// arrow while that jewel is selected taps its neighbour, which asks for the
// swap. Taps go through the pointer, so selection, swap rules, boosters and
// the touch blocker work exactly as under a finger. The ring shows once a key
// is used and hides while the board takes no moves or the mouse is used. While
// the board is held (a popup, a reshuffle, an advertisement) the keys reach the buttons; when it
// opens again it takes them back.
class BoardCursor : public eng::Behaviour {
public:
    static constexpr int START_COLUMN = 3;
    static constexpr int START_ROW = 4;

    eng::SpriteRenderer* ring = nullptr;
    int column = START_COLUMN;
    int row = START_ROW;

    void Update() override;
    bool Shown() const { return shown; }

private:
    // Whether the board takes moves now (playing, no blocker up).
    static bool BoardOpen();
    void Step(eng::NavStep step);
    // The next cell that exists from here in the step's direction; false when none does.
    bool NextCell(eng::NavStep step, int& x, int& y) const;
    bool SelectionUnderCursor() const;
    void TapCell(int x, int y) const;
    void Place();

    bool shown = false;
    bool wasOpen = false;
};

} // namespace glimmerix
