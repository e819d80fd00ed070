/*
 * Passes enable changes to the world, and routines and delayed calls to the scheduler. Each is
 * started with this behaviour as its owner, which is how the stop-all and cancel calls find them.
 */
#include "engine/Behaviour.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

namespace eng {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on)
{
    if (enabled == on) {
        return;
    }
    enabled = on;
    World& world = Engine::Current().GetWorld();
    // Before Awake, or on an inactive or destroyed object, only the flag changes and the world is
    // not told.
    if (!awoken || !Object().ActiveInHierarchy() || Object().Destroyed()) {
        return;
    }
    if (on) {
        world.Activate(*this);
    } else {
        world.Deactivate(*this);
    }
}

void Behaviour::Update()
{
    // Reaching this base version clears the flag, so an override must not call it if it wants
    // further updates.
    updates = false;
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    return Engine::Current().Scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle)
{
    Engine::Current().Scheduler().Stop(handle);
}

void Behaviour::StopAllRoutines()
{
    Engine::Current().Scheduler().StopAllOf(*this);
}

void Behaviour::Invoke(std::function<void()> fn, double seconds)
{
    Engine::Current().Scheduler().Invoke(*this, std::move(fn), seconds);
}

void Behaviour::CancelInvokes()
{
    Engine::Current().Scheduler().CancelInvokesOf(*this);
}

} // namespace eng
