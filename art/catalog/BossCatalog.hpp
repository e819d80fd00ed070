#pragma once

#include "engine/Math.hpp"
#include "engine/Messages.hpp"

#include <array>

namespace glimmerix::art {

// One boss: who it is (its name marked for the message catalogue), its
// picture, the colour of the halo behind it and how it moves while it waits.
struct BossEntry {
    const char* name;
    const char* sprite;
    eng::Color halo;
    // The idle movement: its period in seconds, how far it bobs (world
    // units), sways (degrees) and breathes (a share of its size).
    float idlePeriod;
    float bob;
    float sway;
    float breathe;
};

// The bosses in boss-number order: the one place a new boss goes, beside its
// painter (art/CharacterArt.cpp) and the play screen's count of bosses
// (EffectSpawner::BOSS_KINDS), which static_asserts hold to this list.
inline constexpr std::array<BossEntry, 4> BOSSES{{
    {eng::Marked("Ember Golem"), "boss_1", {1, 0.5f, 0.2f, 1}, 1.8f, 0.03f, 2, 0.05f},
    {eng::Marked("Frost Wisp"), "boss_2", {0.5f, 0.85f, 1, 1}, 2.4f, 0.09f, 7, 0.03f},
    {eng::Marked("Thorn Beetle"), "boss_3", {0.55f, 1, 0.4f, 1}, 1.1f, 0.02f, 4, 0.06f},
    {eng::Marked("Night Bat"), "boss_4", {0.8f, 0.5f, 1, 1}, 0.8f, 0.06f, 10, 0.04f},
}};

} // namespace glimmerix::art
