#pragma once

#include "engine/ObjectId.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class SceneObject;

// Small timed motions on game time: a move along x and a repeating scale
// pulse. Each dies with its object.
class Tweens {
public:
    using Id = uint32_t;

    // Moves the object's local x to `toX` over `seconds`, linearly.
    Id MoveX(SceneObject& object, float toX, float seconds);
    // Scales the object between its current scale and `factor` times it, back
    // and forth, each half taking `halfPeriod` seconds, until killed.
    Id PulseScale(SceneObject& object, float factor, float halfPeriod);
    void Kill(Id id);
    void KillAllOf(const SceneObject& object);
    bool IsRunning(Id id) const;

    void Advance(float deltaTime);
    size_t Count() const { return tweens.size(); }

private:
    enum class Kind : uint8_t { MoveX, PulseScale };
    struct State {
        Id id;
        Kind kind;
        ObjectId target;
        float from;
        float to;
        float fromScaleY;
        float duration;
        float elapsed;
    };

    std::vector<State> tweens;
    Id nextId = 1;
};

} // namespace eng
