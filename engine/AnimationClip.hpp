#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneObject;

enum class AnimProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    RotationZ,
    SpriteAlpha,
    // Flags are on while the curve is not zero, so a curve falling linearly
    // from 1 to 0 turns its flag off exactly when it ends.
    Active,
    // The enabled flag of the target's own animation component.
    AnimationEnabled,
};

struct Keyframe {
    float time;
    float value;
};

// A curve changes one property of the clip's object or of a descendant named
// by `path` ("" for the object itself, "a/b" for a grandchild), linearly
// between keyframes.
struct AnimCurve {
    std::string path;
    AnimProperty property;
    std::vector<Keyframe> keys;

    float Sample(float time) const;
};

struct AnimEvent {
    float time;
    std::function<void(SceneObject&)> fn;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    // Playing a clip replaces the one playing on the same layer.
    int layer = 0;
    std::vector<AnimCurve> curves;
    std::vector<AnimEvent> events;

    AnimationClip& Curve(std::string path, AnimProperty property, std::vector<Keyframe> keys);
    AnimationClip& Event(float time, std::function<void(SceneObject&)> fn);
    // A straight move of the object from one local position to another.
    static std::shared_ptr<AnimationClip> LinearMove(std::string name, float fromX, float fromY, float toX, float toY,
                                                     float seconds);
};

} // namespace eng
