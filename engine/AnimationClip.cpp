/*
 * Builds clips from curves and events, and computes a curve's value at a given time. Sampling
 * relies on the keys being in ascending time order; nothing here sorts them.
 */
#include "engine/AnimationClip.hpp"

#include "engine/Math.hpp"

namespace eng {

// Finds the first key at or after `time` and blends from the key before it: keys (0, 10) and (2,
// 20) give 12.5 at 0.5. Times outside the keys hold the nearest end value, and a curve without
// keys gives 0.
float AnimCurve::Sample(float time) const
{
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        if (time <= b.time) {
            const Keyframe& a = keys[i - 1];
            const float span = b.time - a.time;
            return span <= 0 ? b.value : Lerp(a.value, b.value, (time - a.time) / span);
        }
    }
    return keys.back().value;
}

AnimationClip& AnimationClip::Curve(std::string path, AnimProperty property, std::vector<Keyframe> keys)
{
    // Returning the clip lets calls be chained.
    curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::function<void(SceneObject&)> fn)
{
    events.push_back({time, std::move(fn)});
    return *this;
}

std::shared_ptr<AnimationClip> AnimationClip::LinearMove(std::string name, float fromX, float fromY, float toX,
                                                         float toY, float seconds)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = seconds;
    clip->Curve("", AnimProperty::PositionX, {{0, fromX}, {seconds, toX}});
    clip->Curve("", AnimProperty::PositionY, {{0, fromY}, {seconds, toY}});
    return clip;
}

} // namespace eng
