/*
 * Keeps scene objects in reusable slots and runs the lifecycle of their behaviours. A new
 * behaviour on an active object is awoken and enabled at once, or when the outermost build ends;
 * StartPending then starts it and UpdateBehaviours calls it each frame. Callbacks may create or
 * destroy objects during a pass, so the passes walk their lists by index and a destroyed
 * component's entries turn null, to be swept out later. Destroying notifies at once, while
 * ReleaseDestroyed frees the memory and belongs after the frame's passes.
 */
#include "engine/World.hpp"

#include "engine/Animation.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Canvas.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/FocusScope.hpp"
#include "engine/Log.hpp"
#include "engine/ScrollView.hpp"

#include <algorithm>
#include <string>

namespace eng {

namespace {

constexpr size_t RESERVED_OBJECTS = 1024;

// `item` must come from a T pointer, as the cast back from void adjusts no address. Entries turn
// null instead of being erased, so the indices of a loop in progress stay right.
template <class T>
void NullOut(std::vector<T*>& list, const void* item)
{
    std::replace(list.begin(), list.end(), static_cast<T*>(const_cast<void*>(item)), static_cast<T*>(nullptr));
}

} // namespace

bool IsObjectAlive(ObjectId id)
{
    return Engine::HasCurrent() && Engine::Current().GetWorld().IsAlive(id);
}

ObjectId IdOf(const SceneObject& object)
{
    return object.Id();
}

World::World()
{
    slots.reserve(RESERVED_OBJECTS);
    behaviours.reserve(RESERVED_OBJECTS);
    updating.reserve(RESERVED_OBJECTS);
    pendingStart.reserve(RESERVED_OBJECTS);
    pendingRelease.reserve(RESERVED_OBJECTS);
}

// Destroying an object uses the current engine's scheduler and tweens, so both must still exist if
// objects are left here.
World::~World()
{
    DestroyAll();
    ReleaseDestroyed();
}

void World::LogException(const SceneObject* object, const char* what, const char* message)
{
    std::string line = "Exception in ";
    line += object ? object->Name() : std::string("(no object)");
    line += ".";
    line += what;
    line += ": ";
    line += message;
    Log::Warn(line);
}

SceneObject& World::Create(std::string name, SceneObject* parent)
{
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    // The id carries the slot's generation: when slot 5 is released its generation goes from 1 to
    // 2, and an old id {5, 1} no longer matches the object that reuses the slot.
    slot.object = std::make_unique<SceneObject>(*this, ObjectId{index, slot.generation}, nextSerial++, std::move(name));
    SceneObject& object = *slot.object;
    ++liveObjects;
    if (parent && !parent->destroyed) {
        object.parent = parent;
        object.activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(&object);
    } else {
        roots.push_back(&object);
    }
    return object;
}

SceneObject& World::Instantiate(const Template& build, SceneObject* parent)
{
    SceneObject* root = nullptr;
    Build([&] {
        // Set before the template runs, so one that throws still leaves a root to return, with
        // whatever was built so far.
        root = &Create("", parent);
        if (build) {
            build(*root);
        }
    });
    return *root;
}

SceneObject& World::Instantiate(const Template& build, SceneObject* parent, Vec3 localPosition)
{
    SceneObject& root = Instantiate(build, parent);
    root.SetLocalPosition(localPosition);
    return root;
}

// Builds may nest, and only the outermost flushes the queue. GuardCall swallows what fn throws, so
// the depth is counted down even then and behaviours queued before the throw are still activated.
void World::Build(const std::function<void()>& fn)
{
    ++buildDepth;
    GuardCall(nullptr, "Build", fn);
    --buildDepth;
    if (buildDepth == 0) {
        FlushBuildQueue();
    }
}

void World::FlushBuildQueue()
{
    // Activation may queue nothing more (we are outside a build), but it may
    // destroy queued behaviours, which nulls them here.
    for (size_t i = 0; i < buildQueue.size(); ++i) {
        Behaviour* b = buildQueue[i];
        if (b && b->Object().ActiveInHierarchy()) {
            Activate(*b);
        }
    }
    buildQueue.clear();
}

void World::Register(Component& component)
{
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviours.push_back(behaviour);
        updating.push_back(behaviour);
        pendingStart.push_back(behaviour);
        if (component.Object().ActiveInHierarchy()) {
            QueueOrActivate(*behaviour);
        }
    } else if (auto* animation = dynamic_cast<Animation*>(&component)) {
        animation->order = nextAnimationOrder++;
    } else if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        colliders.push_back(collider);
    } else if (auto* view = dynamic_cast<ScrollView*>(&component)) {
        scrollViews.push_back(view);
    } else if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
        canvases.push_back(canvas);
    } else if (auto* scope = dynamic_cast<FocusScope*>(&component)) {
        focusScopes.push_back(scope);
    }
}

void World::Unregister(Component& component)
{
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        NullOut(behaviours, behaviour);
        NullOut(updating, behaviour);
        NullOut(pendingStart, behaviour);
        NullOut(buildQueue, behaviour);
    } else if (auto* animation = dynamic_cast<Animation*>(&component)) {
        for (Listed& listed : playingAnimations) {
            if (listed.animation == animation) {
                listed.animation = nullptr;
            }
        }
    } else if (auto* collider = dynamic_cast<Collider2D*>(&component)) {
        NullOut(colliders, collider);
    } else if (auto* view = dynamic_cast<ScrollView*>(&component)) {
        NullOut(scrollViews, view);
    } else if (auto* canvas = dynamic_cast<Canvas*>(&component)) {
        NullOut(canvases, canvas);
    } else if (auto* scope = dynamic_cast<FocusScope*>(&component)) {
        NullOut(focusScopes, scope);
    }
    behavioursDirty = true;
}

void World::QueueOrActivate(Behaviour& b)
{
    if (buildDepth > 0) {
        buildQueue.push_back(&b);
    } else {
        Activate(b);
    }
}

// May be called again for the same behaviour: `awoken` lets Awake run once, and `live` keeps
// OnEnable and OnDisable in pairs. Each flag is set before its callback, so a callback that leads
// back here is not repeated, and one that throws counts as done.
void World::Activate(Behaviour& b)
{
    SceneObject& object = b.Object();
    if (!b.awoken) {
        b.awoken = true;
        GuardCall(&object, "Awake", [&] { b.Awake(); });
    }
    // Tested after Awake, which may have disabled the behaviour or destroyed or deactivated its
    // object.
    if (b.enabled && !b.live && !object.destroyed && object.ActiveInHierarchy()) {
        b.live = true;
        GuardCall(&object, "OnEnable", [&] { b.OnEnable(); });
    }
}

void World::Deactivate(Behaviour& b)
{
    if (b.live) {
        b.live = false;
        GuardCall(&b.Object(), "OnDisable", [&] { b.OnDisable(); });
    }
}

void World::HierarchyActivated(SceneObject& object)
{
    // The size is read on each turn because callbacks may add components; a second visit changes
    // nothing, as Activate checks its flags.
    for (size_t i = 0; i < object.components.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(object.components[i].get())) {
            QueueOrActivate(*b);
        }
    }
}

void World::HierarchyDeactivated(SceneObject& object)
{
    RoutineScheduler& scheduler = Engine::Current().Scheduler();
    for (size_t i = 0; i < object.components.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(object.components[i].get())) {
            // A deactivated object's routines end, as they would on a phone.
            scheduler.StopAllOf(*b);
            Deactivate(*b);
        }
    }
}

void World::Destroy(SceneObject* object)
{
    if (!object || object->destroyed) {
        return;
    }
    DestroyTree(*object);
    object->DetachFromParent();
}

// The mark comes first, so ids of the object are dead inside its own callbacks and a nested
// Destroy of it returns at once. A behaviour that never awoke gets no OnDestroy, and one that is
// not live gets no OnDisable.
void World::DestroyTree(SceneObject& object)
{
    object.destroyed = true;
    --liveObjects;
    Engine& engine = Engine::Current();
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (auto* b = dynamic_cast<Behaviour*>(&component)) {
            engine.Scheduler().Forget(*b);
            Deactivate(*b);
            if (b->awoken) {
                GuardCall(&object, "OnDestroy", [&] { b->OnDestroy(); });
            }
            // A callback above may have started new routines or calls on it.
            engine.Scheduler().Forget(*b);
        }
        Unregister(component);
    }
    engine.GetTweens().KillAllOf(object);
    for (size_t i = 0; i < object.children.size(); ++i) {
        DestroyTree(*object.children[i]);
    }
    pendingRelease.push_back(&object);
}

void World::DestroyScreenObjects()
{
    for (size_t i = roots.size(); i-- > 0;) {
        // Callbacks may remove other roots, hence the second bounds check: if destroying the last
        // of five takes two more with it, two remain and the turns for 3 and 2 are skipped.
        if (i < roots.size() && !roots[i]->survivesLoads) {
            Destroy(roots[i]);
        }
    }
}

void World::DestroyAll()
{
    // Roots created by an OnDestroy callback go too; the loop ends because Destroy takes each root
    // out of the list.
    while (!roots.empty()) {
        Destroy(roots.back());
    }
}

void World::Root(SceneObject& object)
{
    roots.push_back(&object);
}

void World::Unroot(SceneObject& object)
{
    std::erase(roots, &object);
}

bool World::IsAlive(ObjectId id) const
{
    if (id.index >= slots.size()) {
        return false;
    }
    const Slot& slot = slots[id.index];
    // A destroyed object keeps its slot and generation until it is released, so the flag has to be
    // tested as well.
    return slot.generation == id.generation && slot.object && !slot.object->destroyed;
}

SceneObject* World::Get(ObjectId id) const
{
    return IsAlive(id) ? slots[id.index].object.get() : nullptr;
}

namespace {

// Depth first, the object before its children; no allocation, as callers ask every frame.
SceneObject* FindInTree(SceneObject& at, std::string_view name)
{
    if (at.Name() == name) {
        return &at;
    }
    for (SceneObject* child : at.Children()) {
        if (SceneObject* found = FindInTree(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

SceneObject* World::FindByName(std::string_view name) const
{
    for (SceneObject* root : roots) {
        if (SceneObject* found = FindInTree(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

// Compacts the list while walking it: behaviours not ready yet move to the front, in order, and
// are tried again next frame. With A and C ready, B inactive and A's Start creating D, the list A,
// B, C becomes B, D.
void World::StartPending()
{
    const size_t count = pendingStart.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = pendingStart[i];
        if (!b) {
            continue;
        }
        if (b->awoken && b->IsActiveAndEnabled()) {
            pendingStart[i] = nullptr;
            b->started = true;
            GuardCall(&b->Object(), "Start", [&] { b->Start(); });
        } else {
            // Null first, then store: while nothing has been dropped, `kept` equals `i`, and the
            // other order would wipe the entry.
            pendingStart[i] = nullptr;
            pendingStart[kept++] = b;
        }
    }
    // Behaviours created by a Start wait for the next frame's pass.
    size_t write = kept;
    for (size_t i = count; i < pendingStart.size(); ++i) {
        if (pendingStart[i]) {
            pendingStart[write++] = pendingStart[i];
        }
    }
    pendingStart.resize(write);
}

void World::UpdateBehaviours()
{
    // Behaviours added during the pass wait for the next frame.
    const size_t count = updating.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = updating[i];
        if (b && b->started && b->IsActiveAndEnabled()) {
            GuardCall(&b->Object(), "Update", [&] { b->Update(); });
        }
    }
    // Erased only after the pass, as a removal inside it would shift the next behaviour out of its
    // turn.
    std::erase_if(updating, [](const Behaviour* b) { return !b || !b->updates; });
}

void World::AnimationPlays(Animation& animation)
{
    if (animation.listed) {
        return;
    }
    animation.listed = true;
    const auto at = std::upper_bound(playingAnimations.begin(), playingAnimations.end(), animation.order,
                                     [](uint64_t order, const Listed& listed) { return order < listed.order; });
    const auto index = static_cast<size_t>(at - playingAnimations.begin());
    // An entry inserted at or before the one being advanced pushes that one up, so the index
    // follows. With orders 2, 5, 9 and 5 advancing, a new 3 moves the index from 1 to 2 and waits
    // for the next pass; a new 7 lands later and is advanced in this one.
    if (advancing != NOT_ADVANCING && index <= advancing) {
        ++advancing;
    }
    playingAnimations.insert(at, {animation.order, &animation});
}

void World::AdvanceAnimations(float deltaTime)
{
    for (advancing = 0; advancing < playingAnimations.size(); ++advancing) {
        Animation* animation = playingAnimations[advancing].animation;
        if (animation && animation->enabled && animation->Object().ActiveInHierarchy()) {
            animation->Advance(deltaTime);
        }
    }
    advancing = NOT_ADVANCING;
    // Clearing `listed` lets a finished animation be inserted again when it next plays. One still
    // playing on an inactive object stays in the list.
    std::erase_if(playingAnimations, [](const Listed& listed) {
        if (listed.animation && listed.animation->IsPlaying()) {
            return false;
        }
        if (listed.animation) {
            listed.animation->listed = false;
        }
        return true;
    });
}

void World::ReleaseDestroyed()
{
    if (behavioursDirty) {
        std::erase(behaviours, nullptr);
        std::erase(colliders, nullptr);
        std::erase(scrollViews, nullptr);
        std::erase(canvases, nullptr);
        std::erase(focusScopes, nullptr);
        behavioursDirty = false;
    }
    // Releasing an object deletes its components, whose destructors must not
    // find it alive; its children are in the list too.
    for (size_t i = 0; i < pendingRelease.size(); ++i) {
        // Read before the reset deletes the object. The generation rises before the slot is
        // offered again, so old ids cannot match its next object.
        const ObjectId id = pendingRelease[i]->Id();
        Slot& slot = slots[id.index];
        slot.object.reset();
        ++slot.generation;
        freeSlots.push_back(id.index);
    }
    pendingRelease.clear();
}

} // namespace eng
