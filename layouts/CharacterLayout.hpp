#pragma once

namespace glimmerix {

class EffectSpawner;
class GameController;

// The characters of the play screen: the medallion between the HUD's plates
// with the boss (boss levels) or the friendly characters (normal levels), the
// boss's health bar, its introduction and the cracked glass of its attack.
void BuildCharacters(EffectSpawner& effects, GameController& game);

// World sorting orders, over the jewels, their effects and the HUD's edge.
inline constexpr int MEDALLION_ORDER = 8;
inline constexpr int HALO_ORDER = 9;
inline constexpr int CHARACTER_ORDER = 10;
inline constexpr int BOSS_HIT_ORDER = 11;

} // namespace glimmerix
