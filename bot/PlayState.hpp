#pragma once

#include "board/BoardGrid.hpp"
#include "engine/Math.hpp"

#include <cstdint>

namespace glimmerix {

class JewelObj;

// What the bot, the monkey and the invariant checker read of the play
// screen, through the statics its controllers publish. Every question has a
// plain answer while no play screen exists.
class PlayState {
public:
    // Not a play state: the play screen is not there.
    static constexpr int32_t NO_GAME = -1;

    // The board's builder, spawner and play controller all exist.
    static bool ScreenUp();
    // The level has opened: its clock has been started.
    static bool LevelOpen();
    static int32_t GameState();
    // Open and in the playing state.
    static bool Playing();
    static bool BlockerUp();
    static bool IsBossLevel();
    // Health the boss has left, as its bar shows it; -1 without a boss.
    static int32_t BossHealthLeft();
    // The clock has counted down past zero and stopped.
    static bool ClockRunOut();
    static int32_t SecondsLeft();
    static int32_t Score();

    // Nothing moves on the board and nothing waits to: no drop armed, no jewel
    // leaving, falling, sliding or still untouchable, the blocker down.
    static bool Settled();

    static JewelObj* JewelAt(BoardSpot at);
    static bool HasCell(BoardSpot at);
    // Where a player touches to reach the cell at a position.
    static eng::Vec2 ScreenPointOf(BoardSpot at);
    // Its collider is on: it is not falling, just landed or just made.
    static bool Touchable(const JewelObj& jewel);

private:
    static bool JewelAtRest(const JewelObj& jewel, BoardSpot at);
};

} // namespace glimmerix
