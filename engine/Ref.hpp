#pragma once

#include "engine/ObjectId.hpp"

#include <cstddef>

namespace eng {

class SceneObject;
bool IsObjectAlive(ObjectId id);
ObjectId IdOf(const SceneObject& object);

// A weak reference to a scene object or to a component of one. It turns false
// the moment the object is destroyed, which is how the game asks "is it still
// there?". The pointer itself stays readable until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target), id(target ? IdFor(*target) : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}

    bool Alive() const { return ptr != nullptr && IsObjectAlive(id); }
    explicit operator bool() const { return Alive(); }
    T* Get() const { return Alive() ? ptr : nullptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }

private:
    static ObjectId IdFor(const T& target)
    {
        if constexpr (requires { target.OwnerId(); }) {
            return target.OwnerId();
        } else {
            return IdOf(target);
        }
    }

    T* ptr = nullptr;
    ObjectId id;
};

} // namespace eng
