#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/ObjectId.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng {

class Behaviour;
class World;

// A node of the scene: a name, an active flag, a transform in its parent's
// space, ordered children and components. The world owns it; game code holds
// it through Ref<SceneObject>.
class SceneObject {
public:
    SceneObject(World& world, ObjectId id, uint64_t serial, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    ObjectId Id() const { return id; }
    uint64_t Serial() const { return serial; }
    bool Destroyed() const { return destroyed; }

    // Active flags: the object's own, and whether it and every ancestor are on.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Transform. Rotation is about z, in degrees.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position) { localPosition = position; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    Vec3 WorldScale() const;
    float WorldRotation() const;
    // Maps a point of this object's local space to world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    SceneObject* Parent() const { return parent; }
    // Keeps the local transform; the object moves with its new parent.
    void SetParent(SceneObject* newParent);
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject* Child(int index) const;
    // Finds a descendant by a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;

    World& OwnerWorld() const { return world; }

    // Objects marked to survive are kept when another screen loads.
    void SurviveScreenLoads() { survivesLoads = true; }
    bool SurvivesScreenLoads() const { return survivesLoads; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->typeKey = &ComponentType<T>::key;
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components) {
            if (IsComponentOf<T>(*component)) {
                return ComponentAs<T>(component.get());
            }
        }
        return nullptr;
    }

    // Depth first, this object included; inactive objects are searched too.
    template <class T>
    T* GetComponentInChildren() const
    {
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (SceneObject* child : children) {
            if (T* found = child->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void DetachFromParent();
    void RefreshActiveInHierarchy();

    World& world;
    ObjectId id;
    uint64_t serial;
    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    bool survivesLoads = false;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace eng
