#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <vector>

namespace eng {
class Button;
class Hand;
}

namespace glimmerix {

// Random input on whatever screen is up: taps and drags anywhere, drags from
// a jewel onto a neighbour, the back key and presses of the buttons a player
// can see. Its choices come from its own seeded generator, so one seed
// replays the same session. Call Think before every frame.
class Monkey {
public:
    // Shares of the actions, out of their sum.
    static constexpr int TAP_SHARE = 25;
    static constexpr int DRAG_SHARE = 15;
    static constexpr int SWAP_SHARE = 25;
    static constexpr int BACK_SHARE = 5;
    static constexpr int BUTTON_SHARE = 20;
    static constexpr int IDLE_SHARE = 10;
    static constexpr int MAX_IDLE_FRAMES = 30;
    // Now and then, in the middle of a level, the monkey puts the phone down
    // until the clock has run out and a little longer, so that levels reach
    // their end and their end panels.
    static constexpr int LONG_WAIT_ODDS = 400;
    static constexpr int MAX_WAIT_AFTER_CLOCK_SECONDS = 20;
    static constexpr int MAX_HOLD_FRAMES = 10;
    static constexpr int MAX_DRAG_FRAMES = 8;
    // Screen pixels a loose drag travels at most, each way.
    static constexpr float MAX_DRAG_REACH = 160;

    struct Counts {
        int taps = 0;
        int drags = 0;
        int swaps = 0;
        int backs = 0;
        int presses = 0;
        int longWaits = 0;
        int adsClosed = 0;
    };

    Monkey(eng::Hand& hand, uint64_t seed);

    void Think();
    const Counts& Done() const { return counts; }

private:
    uint64_t Next();
    int Below(int n);
    float Between(float lo, float hi);
    eng::Vec2 AnyPoint();
    void Tap();
    void Drag();
    // Falls back to a tap while no board is up.
    void Swap();
    void Back();
    // Falls back to a tap while no button is shown.
    void Press();
    void Idle();
    void LongWait();

    eng::Hand& hand;
    uint64_t state;
    Counts counts;
    std::vector<eng::Button*> buttons;
};

} // namespace glimmerix
