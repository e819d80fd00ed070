#pragma once

#include "engine/Behaviour.hpp"

namespace glimmerix {

// The clock's per-frame companion: switched on in map mode and off in the
// classic mode when the clock starts. The clock itself ticks once a second
// from its own routine, never per frame, so this has no work of its own.
class TimerUpdate : public eng::Behaviour {};

} // namespace glimmerix
