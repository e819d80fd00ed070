#pragma once

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"

#include <functional>

namespace eng {

// Game logic attached to a scene object. The engine calls the lifecycle
// operations; any exception escaping them is logged as one line.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A behaviour that does not override it is not called again.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The primary pointer went down / up on this object's collider.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabled && Object().ActiveInHierarchy() && !Object().Destroyed(); }

    // Runs the routine up to its first wait, then hands it to the scheduler.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls fn after the given seconds of game time, unless cancelled or the
    // object is destroyed first.
    void Invoke(std::function<void()> fn, double seconds);
    void CancelInvokes();

private:
    friend class World;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool updates = true;
    // Whether OnEnable has run without a matching OnDisable.
    bool live = false;
};

} // namespace eng
