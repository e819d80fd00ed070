/*
 * Picks one input action at a time for a game under test and hands it to the hand. Think is the
 * entry point: while the hand is busy it does nothing, otherwise it closes a closable ad, starts a
 * long wait or draws an action by weight. The choices come from Next through Below and Between, so
 * the number and order of draws are part of what a seed replays; adding or reordering one changes
 * the rest of the session. Swap and Press turn into Tap when the screen offers nothing to aim at.
 */
#include "bot/Monkey.hpp"

#include "bot/AdCard.hpp"
#include "bot/PlayState.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Engine.hpp"
#include "engine/Hand.hpp"

#include <array>

namespace glimmerix {

namespace {

constexpr std::array<BoardSpot, 4> NEIGHBOURS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
// 2^-24: turns the top 24 bits of a draw into a float in [0, 1).
constexpr float UNIT = 1.0f / 16777216.0f;

} // namespace

Monkey::Monkey(eng::Hand& driven, uint64_t seed) : hand(driven), state(seed) {}

uint64_t Monkey::Next()
{
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Monkey::Below(int n)
{
    // Gives 0 to n - 1. An n of zero or less gives 0 without using up a draw.
    return n > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(n)) : 0;
}

float Monkey::Between(float lo, float hi)
{
    // The shift keeps 24 bits, as many as a float holds exactly, so the conversion does not round.
    return lo + (hi - lo) * static_cast<float>(Next() >> 40) * UNIT;
}

eng::Vec2 Monkey::AnyPoint()
{
    const eng::Engine& engine = eng::Engine::Current();
    // Braces evaluate left to right, so x is drawn before y on every compiler.
    return {Between(0, static_cast<float>(engine.ScreenWidth())), Between(0, static_cast<float>(engine.ScreenHeight()))};
}

void Monkey::Think()
{
    if (hand.Busy()) {
        return;
    }
    // Whatever a card is, a restless player closes it as soon as it lets them.
    if (const eng::Button* close = AdCard::CloseButton(true)) {
        ++counts.adsClosed;
        hand.Tap(ScreenButtons::ScreenPoint(*close));
        return;
    }
    // The draw sits behind the playing test, so it is used up only during a level.
    if (PlayState::Playing() && Below(LONG_WAIT_ODDS) == 0) {
        LongWait();
        return;
    }
    constexpr int TOTAL = TAP_SHARE + DRAG_SHARE + SWAP_SHARE + BACK_SHARE + BUTTON_SHARE + IDLE_SHARE;
    int pick = Below(TOTAL);
    const std::array<std::pair<int, void (Monkey::*)()>, 6> actions{{
        {TAP_SHARE, &Monkey::Tap},
        {DRAG_SHARE, &Monkey::Drag},
        {SWAP_SHARE, &Monkey::Swap},
        {BACK_SHARE, &Monkey::Back},
        {BUTTON_SHARE, &Monkey::Press},
        {IDLE_SHARE, &Monkey::Idle},
    }};
    // Walks the shares, taking each passed one off the pick. With a total of 100, a pick of 45
    // becomes 20 after the tap share and 5 after the drag share, which is below 25 and so swaps.
    for (const auto& [share, action] : actions) {
        if (pick < share) {
            (this->*action)();
            return;
        }
        pick -= share;
    }
}

void Monkey::Tap()
{
    ++counts.taps;
    // Two draws as two arguments would run in the compiler's order (g++ and
    // clang differ), so a seed would play another game on another build.
    const eng::Vec2 point = AnyPoint();
    hand.Tap(point, 1 + Below(MAX_HOLD_FRAMES));
}

void Monkey::Drag()
{
    ++counts.drags;
    const eng::Vec2 from = AnyPoint();
    const eng::Vec2 to{from.x + Between(-MAX_DRAG_REACH, MAX_DRAG_REACH), from.y + Between(-MAX_DRAG_REACH, MAX_DRAG_REACH)};
    hand.Drag(from, to, 1 + Below(MAX_DRAG_FRAMES));
}

void Monkey::Swap()
{
    if (!PlayState::ScreenUp()) {
        Tap();
        return;
    }
    const BoardSpot from{Below(BOARD_COLUMNS), Below(BOARD_ROWS)};
    const BoardSpot step = NEIGHBOURS[static_cast<size_t>(Below(static_cast<int>(NEIGHBOURS.size())))];
    const BoardSpot to{from.x + step.x, from.y + step.y};
    // The fallback counts as a tap, so the swap count holds just the drags between two cells.
    if (!PlayState::HasCell(from) || !PlayState::HasCell(to)) {
        Tap();
        return;
    }
    ++counts.swaps;
    hand.Drag(PlayState::ScreenPointOf(from), PlayState::ScreenPointOf(to), 1 + Below(MAX_DRAG_FRAMES));
}

void Monkey::Back()
{
    ++counts.backs;
    hand.PressBack();
}

void Monkey::Press()
{
    buttons.clear();
    ScreenButtons::Visible(buttons);
    if (buttons.empty()) {
        Tap();
        return;
    }
    ++counts.presses;
    const eng::Button& button = *buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))];
    hand.Tap(ScreenButtons::ScreenPoint(button), 1 + Below(MAX_HOLD_FRAMES));
}

void Monkey::Idle()
{
    hand.Rest(1 + Below(MAX_IDLE_FRAMES));
}

void Monkey::LongWait()
{
    ++counts.longWaits;
    // With 30 seconds left and a draw of 4 the rest is 35 seconds; the added 1 carries it past the
    // end of the clock even on a draw of 0.
    const int seconds = PlayState::SecondsLeft() + 1 + Below(MAX_WAIT_AFTER_CLOCK_SECONDS);
    hand.Rest(static_cast<int>(static_cast<float>(seconds) / hand.FrameTime()));
}

} // namespace glimmerix
