#pragma once

namespace glimmerix {

class EffectSpawner;
class GameController;
class JewelSpawner;
class PLayerInfo;
class Timer;

// What the level's interface is wired to.
struct PlayHudWiring {
    GameController& game;
    PLayerInfo& info;
    EffectSpawner& effects;
    Timer& timer;
    JewelSpawner& spawner;
};

// The level's interface on the play screen: the HUD over the board (level,
// score, best, clock, energy, pause), the pause, win and lose panels, the
// no-move banner, and the flying star with its instruction popup.
void BuildPlayHud(const PlayHudWiring& play);

// Canvas sorting orders, back to front. The clock's own canvases sit at
// Timer::CANVAS_ORDER (raised over the first-level popup while it shows).
inline constexpr int HUD_ORDER = 0;
inline constexpr int NOTICE_ORDER = 3;
inline constexpr int PAUSE_ORDER = 4;
inline constexpr int SETTINGS_ORDER = 5;
inline constexpr int END_BACKDROP_ORDER = 6;
inline constexpr int END_PANEL_ORDER = 7;

} // namespace glimmerix
