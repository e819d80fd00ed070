/*
 * Keeps the scene tree: parent and child links, local transforms, active state and attached
 * components. World values are computed on demand by walking up the parents, so moving a parent
 * needs no update of its children. Active state works the other way: it is stored, and a change is
 * pushed down the subtree and reported to the world. Reparenting also moves an object in or out of
 * the world's own list of roots.
 */
#include "engine/SceneObject.hpp"

#include "engine/World.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

// Turns about the z axis and leaves z alone; 90 degrees takes (1, 0) to (0, 1).
Vec3 Rotate(Vec3 v, float degrees)
{
    if (degrees == 0) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 Scale(Vec3 v, Vec3 s)
{
    return {v.x * s.x, v.y * s.y, v.z * s.z};
}

Vec3 Unscale(Vec3 v, Vec3 s)
{
    // A zero scale flattens its axis and cannot be undone, so that coordinate becomes 0 instead of
    // infinity or NaN.
    auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

} // namespace

SceneObject::SceneObject(World& w, ObjectId objectId, uint64_t serialNumber, std::string objectName)
    : world(w), id(objectId), serial(serialNumber), name(std::move(objectName))
{
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active)
{
    if (destroyed || activeSelf == active) {
        return;
    }
    activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy()
{
    const bool now = activeSelf && (parent == nullptr || parent->activeInHierarchy);
    // An unchanged state ends the walk, as nothing below depends on anything else that changed
    // here.
    if (now == activeInHierarchy) {
        return;
    }
    // Stored before the world is told, so callbacks already see the new state of this object,
    // while its children still hold their old one.
    activeInHierarchy = now;
    if (now) {
        world.HierarchyActivated(*this);
    } else {
        world.HierarchyDeactivated(*this);
    }
    // Callbacks may add or destroy children, so walk by index.
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->RefreshActiveInHierarchy();
    }
}

Vec3 SceneObject::TransformPoint(Vec3 local) const
{
    // Scale, then rotate, then move: with scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), (0, 2) and finally (5, 2). InverseTransformPoint undoes these steps in
    // reverse order.
    const Vec3 inParent = localPosition + Rotate(Scale(local, localScale), localRotation);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const
{
    const Vec3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return Unscale(Rotate(inParent - localPosition, -localRotation), localScale);
}

Vec3 SceneObject::WorldPosition() const
{
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void SceneObject::SetWorldPosition(Vec3 position)
{
    localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Vec3 SceneObject::WorldScale() const
{
    // Multiplied axis by axis without regard to rotation: a child of scale 1 turned by 90 degrees
    // under a parent scaled (2, 1) still reports (2, 1).
    return parent ? Scale(parent->WorldScale(), localScale) : localScale;
}

float SceneObject::WorldRotation() const
{
    return parent ? parent->WorldRotation() + localRotation : localRotation;
}

void SceneObject::SetName(std::string newName)
{
    name = std::move(newName);
    world.NamesChanged();
}

void SceneObject::SetParent(SceneObject* newParent)
{
    if (newParent == parent || newParent == this || destroyed) {
        return;
    }
    // Refuses a parent from this object's own subtree, which would close a loop and make the
    // upward walks endless.
    for (SceneObject* p = newParent; p; p = p->parent) {
        if (p == this) {
            return;
        }
    }
    // Must come before `parent` changes, as it uses the old parent to know which list to leave.
    // The local transform is kept, so the object's world position generally changes with its
    // parent.
    DetachFromParent();
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
    } else {
        world.Root(*this);
    }
    world.NamesChanged();
    RefreshActiveInHierarchy();
}

void SceneObject::DetachFromParent()
{
    if (parent) {
        std::erase(parent->children, this);
        parent = nullptr;
    } else {
        world.Unroot(*this);
    }
}

SceneObject* SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children[static_cast<size_t>(index)];
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    // Descends one name per step, so "Panel/Title" looks for Title among the children of the first
    // child named Panel. An empty path gives this object itself, and a missing part gives nullptr.
    const SceneObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* child : at->children) {
            if (child->name == part) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    // Owner and id are set before Register, so the world receives a component that already knows
    // its object. The reference stays good after the move, because moving the unique_ptr leaves
    // the component where it is.
    component->owner = this;
    component->ownerId = id;
    Component& attached = *component;
    components.push_back(std::move(component));
    world.Register(attached);
}

} // namespace eng
