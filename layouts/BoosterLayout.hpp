#pragma once

namespace glimmerix {

class GameController;
class Timer;

// The boosters on the play screen: the bar of three buttons in the band under
// the board (multicolor, row, extra time), their hint arrows, the hint panel
// with its pulsing hand, and the watch-ad popup.
void BuildBoosters(GameController& game, Timer& timer);

} // namespace glimmerix
