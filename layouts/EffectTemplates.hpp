#pragma once

#include "engine/World.hpp"
#include "rules/EffectSpawner.hpp"

#include <array>

namespace glimmerix {

// The effect templates of the play screen, indexed as EffectSpawner expects;
// indices without an effect yet are empty.
std::array<eng::Template, EffectSpawner::EFFECT_COUNT> PlayEffectTemplates();

} // namespace glimmerix
