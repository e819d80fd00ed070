#pragma once

#include "engine/SceneObject.hpp"

namespace glimmerix {

// Panels and popups named by a layout may be absent; showing one that is not
// there does nothing.
inline void SetShown(eng::SceneObject* object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

inline bool IsShown(const eng::SceneObject* object)
{
    return object && object->ActiveSelf();
}

} // namespace glimmerix
