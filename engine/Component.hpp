#pragma once

#include "engine/ObjectId.hpp"

namespace eng {

class SceneObject;

// Anything attached to a scene object. Plain data components (sprites, texts,
// colliders) derive from this directly; game logic derives from Behaviour.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }
    ObjectId OwnerId() const { return ownerId; }

private:
    friend class SceneObject;
    SceneObject* owner = nullptr;
    ObjectId ownerId;
};

} // namespace eng
