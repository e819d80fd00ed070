#pragma once

#include "engine/Component.hpp"

namespace eng {

// Marks a world object with a collider (a button drawn in the world, such as a
// stop on a map) as one the keyboard focus can move to; pressing it taps the
// pointer on its collider. Interface buttons take the focus without it.
class Focusable : public Component {};

} // namespace eng
