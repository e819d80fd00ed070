/*
 * Runs moves and scale pulses by writing to their objects on each Advance. A tween holds its
 * target's id, not a pointer, and looks it up again every time, so an object destroyed in between
 * just ends its tweens. Killing a tween leaves the object as the last Advance set it.
 */
#include "engine/Tweens.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

Tweens::Id Tweens::MoveX(SceneObject& object, float toX, float seconds)
{
    const Id id = nextId++;
    tweens.push_back({id, Kind::MoveX, object.Id(), object.LocalPosition().x, toX, 0, seconds, 0});
    return id;
}

Tweens::Id Tweens::PulseScale(SceneObject& object, float factor, float halfPeriod)
{
    const Id id = nextId++;
    const Vec3 scale = object.LocalScale();
    // The present x and y scale become the base that each later step multiplies, so rounding
    // errors do not build up.
    tweens.push_back({id, Kind::PulseScale, object.Id(), scale.x, factor, scale.y, halfPeriod, 0});
    return id;
}

void Tweens::Kill(Id id)
{
    std::erase_if(tweens, [id](const State& s) { return s.id == id; });
}

void Tweens::KillAllOf(const SceneObject& object)
{
    const ObjectId target = object.Id();
    std::erase_if(tweens, [target](const State& s) { return s.target == target; });
}

bool Tweens::IsRunning(Id id) const
{
    return std::any_of(tweens.begin(), tweens.end(), [id](const State& s) { return s.id == id; });
}

void Tweens::Advance(float deltaTime)
{
    World& world = Engine::Current().GetWorld();
    for (State& tween : tweens) {
        SceneObject* object = world.Get(tween.target);
        if (!object) {
            // A negative duration marks the tween for the sweep after the loop; erasing here would
            // upset the iteration.
            tween.duration = -1;
            continue;
        }
        tween.elapsed += deltaTime;
        if (tween.kind == Kind::MoveX) {
            // A duration of zero or less jumps straight to the end.
            const float t = tween.duration <= 0 ? 1 : std::min(1.0f, tween.elapsed / tween.duration);
            Vec3 p = object->LocalPosition();
            p.x = Lerp(tween.from, tween.to, t);
            object->SetLocalPosition(p);
            if (t >= 1) {
                tween.duration = -1;
            }
        } else {
            // Triangle wave between 1 and the factor.
            const float phase = tween.duration <= 0 ? 0 : std::fmod(tween.elapsed / tween.duration, 2.0f);
            // The second half of the phase is folded back: with a half period of 0.5 and factor
            // 1.2, elapsed 0.75 gives phase 1.5, folded to 0.5, so k is 1.1.
            const float k = Lerp(1.0f, tween.to, phase <= 1 ? phase : 2 - phase);
            Vec3 scale = object->LocalScale();
            scale.x = tween.from * k;
            scale.y = tween.fromScaleY * k;
            object->SetLocalScale(scale);
        }
    }
    std::erase_if(tweens, [](const State& s) { return s.duration < 0; });
}

} // namespace eng
