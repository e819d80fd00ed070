/*
 * Runs keyframe clips on a scene object: Play adds an entry to the playing list, and Advance moves
 * its time on, writes the curves into the object and its descendants, then fires the events that
 * the step passed. The entries point at clips owned by the component's clip list, so a clip has to
 * leave the playing list first. Event callbacks can start or stop clips midway, so entries are
 * found again by id and not held by pointer across a callback.
 */
#include "engine/Animation.hpp"

#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace eng {

namespace {

// Layers that can play at once on one object; more are advanced next frame.
constexpr size_t MAX_LAYERS = 8;

// Position and scale are read whole and written back with one axis changed, so curves on different
// axes do not undo each other.
void SetProperty(SceneObject& target, AnimProperty property, float value)
{
    Vec3 position = target.LocalPosition();
    Vec3 scale = target.LocalScale();
    switch (property) {
    case AnimProperty::PositionX:
        position.x = value;
        target.SetLocalPosition(position);
        break;
    case AnimProperty::PositionY:
        position.y = value;
        target.SetLocalPosition(position);
        break;
    case AnimProperty::PositionZ:
        position.z = value;
        target.SetLocalPosition(position);
        break;
    case AnimProperty::ScaleX:
        scale.x = value;
        target.SetLocalScale(scale);
        break;
    case AnimProperty::ScaleY:
        scale.y = value;
        target.SetLocalScale(scale);
        break;
    case AnimProperty::RotationZ:
        target.SetLocalRotation(value);
        break;
    case AnimProperty::SpriteAlpha:
        // An image is tried only when the target has no sprite; with neither, the curve has no
        // effect.
        if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
            sprite->color.a = value;
        } else if (auto* image = target.GetComponent<Image>()) {
            image->color.a = value;
        }
        break;
    case AnimProperty::Active:
        target.SetActive(value != 0);
        break;
    case AnimProperty::AnimationEnabled:
        if (auto* animation = target.GetComponent<Animation>()) {
            animation->enabled = value != 0;
        }
        break;
    }
}

} // namespace

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip)
{
    if (!clip) {
        return;
    }
    // A replaced clip may be playing; it must stop before its last owner goes.
    std::erase_if(playing, [&](const Playing& p) { return p.clip->name == clip->name; });
    std::erase_if(clips, [&](const auto& c) { return c->name == clip->name; });
    clips.push_back(std::move(clip));
}

bool Animation::HasClip(std::string_view name) const
{
    return FindClip(name) != nullptr;
}

const AnimationClip* Animation::FindClip(std::string_view name) const
{
    for (const auto& clip : clips) {
        if (clip->name == name) {
            return clip.get();
        }
    }
    return nullptr;
}

// The pointer leads into the playing list, so it holds only until that list changes.
Animation::Playing* Animation::FindPlaying(uint32_t id)
{
    for (Playing& p : playing) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

bool Animation::Play(std::string_view name)
{
    const AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Warn("Animation clip not found: " + std::string(name) + " on " + Object().Name());
        return false;
    }
    // Keeps one entry a layer; replaying a running clip also drops its old entry and starts again
    // from 0.
    std::erase_if(playing, [&](const Playing& p) { return p.clip->layer == clip->layer; });
    if (playing.capacity() < MAX_LAYERS) {
        playing.reserve(MAX_LAYERS);
    }
    // The fresh mark lets the first step fire events at time 0, and the new id tells this run from
    // an earlier one of the same clip.
    playing.push_back({clip, 0, true, nextPlayId++});
    Object().OwnerWorld().AnimationPlays(*this);
    return true;
}

// Properties keep the values last written; nothing is put back.
void Animation::Stop()
{
    playing.clear();
}

void Animation::Stop(std::string_view name)
{
    std::erase_if(playing, [&](const Playing& p) { return p.clip->name == name; });
}

bool Animation::IsPlaying() const
{
    return !playing.empty();
}

bool Animation::IsPlaying(std::string_view name) const
{
    return std::any_of(playing.begin(), playing.end(), [&](const Playing& p) { return p.clip->name == name; });
}

void Animation::Advance(float deltaTime)
{
    if (playing.empty()) {
        return;
    }
    // Events may play or stop clips, so walk a copy of the ids.
    std::array<uint32_t, MAX_LAYERS> ids{};
    const size_t count = std::min(playing.size(), MAX_LAYERS);
    for (size_t i = 0; i < count; ++i) {
        ids[i] = playing[i].id;
    }
    // A clip started by an event is not among the ids and first moves on the next call; one
    // stopped by an event is no longer found and is skipped.
    for (size_t i = 0; i < count; ++i) {
        AdvanceOne(ids[i], deltaTime);
    }
}

void Animation::AdvanceOne(uint32_t id, float deltaTime)
{
    Playing* p = FindPlaying(id);
    if (!p) {
        return;
    }
    const AnimationClip& clip = *p->clip;
    const float from = p->time;
    const bool includeFrom = p->fresh;
    p->fresh = false;
    float to = from + deltaTime;
    const bool ended = !clip.loop && to >= clip.length;
    // Clamping lands on the exact end: at 0.9 of a clip of length 1, a step of 0.2 samples 1, not
    // 1.1.
    if (ended) {
        to = clip.length;
    }
    // A length of 0 must not reach fmod. With length 2, a step from 1.5 to 2.25 samples 0.25 and
    // fires the events in (1.5, 2], then those in [0, 0.25].
    const bool wrapped = clip.loop && clip.length > 0 && to >= clip.length;
    const float sampleAt = wrapped ? std::fmod(to, clip.length) : to;
    // The time is stored before any event runs, as p may dangle afterwards; events then see the
    // object already posed for this step.
    p->time = sampleAt;
    Apply(clip, sampleAt);
    if (wrapped) {
        if (!FireEvents(clip, id, from, clip.length, includeFrom) || !FireEvents(clip, id, 0, sampleAt, true)) {
            return;
        }
    } else if (!FireEvents(clip, id, from, to, includeFrom)) {
        return;
    }
    if (ended) {
        // Looked up by id because events may have shifted the list; until here the ending clip
        // still counts as playing.
        std::erase_if(playing, [id](const Playing& q) { return q.id == id; });
    }
}

void Animation::Apply(const AnimationClip& clip, float time)
{
    SceneObject& self = Object();
    for (const AnimCurve& curve : clip.curves) {
        SceneObject* target = curve.path.empty() ? &self : self.Find(curve.path);
        // A curve whose target is absent or destroyed is skipped, and the others still apply.
        if (target && !target->Destroyed()) {
            SetProperty(*target, curve.property, curve.Sample(time));
        }
    }
}

bool Animation::FireEvents(const AnimationClip& clip, uint32_t id, float from, float to, bool includeFrom)
{
    SceneObject& self = Object();
    for (const AnimEvent& event : clip.events) {
        // Leaving out the start keeps an event from firing twice: with steps 0 to 0.5 and 0.5 to
        // 1, one at 0.5 fires in the first only.
        const bool after = includeFrom ? event.time >= from : event.time > from;
        if (!after || event.time > to) {
            continue;
        }
        World::GuardCall(&self, "AnimationEvent", [&] { event.fn(self); });
        if (self.Destroyed() || !FindPlaying(id)) {
            return false;
        }
    }
    return true;
}

void Animation::MoveStraight(SceneObject& obj, Vec2 from, Vec2 to, float duration, const float* z)
{
    auto* animation = obj.GetComponent<Animation>();
    if (!animation) {
        Log::Warn("MoveTo: " + obj.Name() + " has no animation player");
        return;
    }
    auto clip = AnimationClip::LinearMove(STRAIGHT_MOVE_CLIP, from.x, from.y, to.x, to.y, duration);
    if (z) {
        // Two equal keys hold z constant for the whole move.
        clip->Curve("", AnimProperty::PositionZ, {{0, *z}, {duration, *z}});
    }
    // With duration 2 the value is 0.5 at time 1, still on, and 0 at time 2, which switches the
    // player off.
    clip->Curve("", AnimProperty::AnimationEnabled, {{0, 1}, {duration, 0}});
    // Adding a clip of the same name replaces the previous move's clip, so
    // one-off clips never pile up on an object.
    animation->AddClip(std::move(clip));
    // An earlier move that ran to its end left the player switched off.
    animation->enabled = true;
    animation->Play(STRAIGHT_MOVE_CLIP);
}

} // namespace eng
