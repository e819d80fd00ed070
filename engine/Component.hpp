#pragma once

#include "engine/ObjectId.hpp"

#include <array>
#include <cstddef>
#include <type_traits>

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
    // Tells the component's exact type apart from every other: one address a type.
    const void* TypeKey() const { return typeKey; }

private:
    friend class SceneObject;
    SceneObject* owner = nullptr;
    ObjectId ownerId;
    const void* typeKey = nullptr;
};

template <class T>
struct ComponentType {
    static constexpr char key = 0;
};

// Whether the component is a T. Look-ups run many times a frame, and a failed
// dynamic_cast walks the class tree comparing type names, so the answer is
// kept for each exact type it has been asked about.
template <class T>
bool IsComponentOf(const Component& component)
{
    const void* key = component.TypeKey();
    if (key == &ComponentType<T>::key) {
        return true;
    }
    if constexpr (std::is_final_v<T>) {
        return false;
    }
    if (key == nullptr) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    struct Known {
        const void* key;
        bool is;
    };
    static std::array<Known, 64> known{};
    static size_t count = 0;
    for (size_t i = 0; i < count; ++i) {
        if (known[i].key == key) {
            return known[i].is;
        }
    }
    const bool is = dynamic_cast<const T*>(&component) != nullptr;
    if (count < known.size()) {
        known[count++] = {key, is};
    }
    return is;
}

// The component as a T, when IsComponentOf<T> said it is one.
template <class T>
T* ComponentAs(Component* component)
{
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}

} // namespace eng
