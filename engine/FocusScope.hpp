#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace eng {

class SceneObject;

// Marks a screen's interface or a popup (its object and everything under it)
// as a place of its own for the keyboard focus. When a scope comes up, the
// focus starts on its `first` target, the main action. While a `modal` scope
// is shown, the focus stays inside it: Tab, the arrows and Enter reach only
// its targets, and a behaviour's claim on the arrows (a board cursor) lapses
// until it closes. Of several shown scopes the topmost counts: the one on the
// higher canvas, then the later made.
class FocusScope : public Component {
public:
    bool modal = true;
    Ref<SceneObject> first;
};

} // namespace eng
