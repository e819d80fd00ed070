#pragma once

namespace glimmerix {

// The home screen ("HomeScene"): the menu slides in; play opens the map,
// classic starts the classic game; music and sound toggles, more games, rate
// and privacy policy; the back key asks before quitting.
void BuildHomeScreen();

} // namespace glimmerix
