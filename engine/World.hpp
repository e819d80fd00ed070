#pragma once

#include "engine/Math.hpp"
#include "engine/ObjectId.hpp"
#include "engine/SceneObject.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Animation;
class Behaviour;
class Canvas;
class Collider2D;
class FocusScope;
class ScrollView;

// A template builds an object tree into a fresh root object: its name, local
// placement, components and children.
using Template = std::function<void(SceneObject& root)>;

// Owns every scene object and runs their lifecycle. Destroyed objects count
// as gone at once; their memory is released at the end of the frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& build, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& build, SceneObject* parent, Vec3 localPosition);
    // Destroys the object and its children: OnDisable and OnDestroy run now,
    // routines and delayed calls stop, references turn false.
    void Destroy(SceneObject* object);
    // Runs fn while Awake and OnEnable of new components wait, so a builder
    // can finish a whole tree before any behaviour sees it.
    void Build(const std::function<void()>& fn);

    bool IsAlive(ObjectId id) const;
    SceneObject* Get(ObjectId id) const;
    const std::vector<SceneObject*>& Roots() const { return roots; }
    // The first live object with this name, searching roots then depth first.
    SceneObject* FindByName(std::string_view name) const;
    // Destroys every root not marked to survive screen loads.
    void DestroyScreenObjects();
    void DestroyAll();

    // Frame phases driven by the engine.
    void StartPending();
    void UpdateBehaviours();
    void ReleaseDestroyed();
    template <class Fn>
    void ForEachBehaviour(Fn&& fn)
    {
        const size_t count = behaviours.size();
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* b = behaviours[i]) {
                fn(*b);
            }
        }
    }
    // Advances every playing animation of an active object, in the order the
    // animations were added; one that starts playing during the pass is
    // advanced in it when it comes later in that order.
    void AdvanceAnimations(float deltaTime);
    // Called by an animation that starts a clip.
    void AnimationPlays(Animation& animation);
    const std::vector<Collider2D*>& Colliders() const { return colliders; }
    const std::vector<ScrollView*>& ScrollViews() const { return scrollViews; }
    // Every live canvas component, active or not (a gone one may leave a null
    // until the end of the frame).
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    // Every live focus scope, shown or not (a gone one may leave a null).
    const std::vector<FocusScope*>& FocusScopes() const { return focusScopes; }
    size_t ObjectCount() const { return liveObjects; }

    // Calls into game code go through here: an exception becomes one log line.
    template <class Fn>
    static void GuardCall(const SceneObject* object, const char* what, Fn&& fn)
    {
        try {
            fn();
        } catch (const std::exception& e) {
            LogException(object, what, e.what());
        } catch (...) {
            LogException(object, what, "unknown exception");
        }
    }

private:
    friend class SceneObject;
    friend class Behaviour;

    static constexpr size_t NOT_ADVANCING = static_cast<size_t>(-1);

    struct Slot {
        std::unique_ptr<SceneObject> object;
        uint32_t generation = 1;
    };

    static void LogException(const SceneObject* object, const char* what, const char* message);
    void Register(Component& component);
    void Unregister(Component& component);
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b);
    void HierarchyActivated(SceneObject& object);
    void HierarchyDeactivated(SceneObject& object);
    void DestroyTree(SceneObject& object);
    void FlushBuildQueue();
    void QueueOrActivate(Behaviour& b);
    void Root(SceneObject& object);
    void Unroot(SceneObject& object);

    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> pendingRelease;
    std::vector<Behaviour*> behaviours;
    // The behaviours still called each frame, in the same order: one whose
    // Update turns out to be the empty default leaves at the end of a pass.
    std::vector<Behaviour*> updating;
    std::vector<Behaviour*> pendingStart;
    std::vector<Behaviour*> buildQueue;
    struct Listed {
        uint64_t order;
        // None once the animation is gone.
        Animation* animation;
    };
    // Animations that may be playing, in the order they were added.
    std::vector<Listed> playingAnimations;
    size_t advancing = NOT_ADVANCING;
    uint64_t nextAnimationOrder = 1;
    std::vector<Collider2D*> colliders;
    std::vector<ScrollView*> scrollViews;
    std::vector<Canvas*> canvases;
    std::vector<FocusScope*> focusScopes;
    int buildDepth = 0;
    uint64_t nextSerial = 1;
    size_t liveObjects = 0;
    bool behavioursDirty = false;
};

} // namespace eng
