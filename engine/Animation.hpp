#pragma once

#include "engine/AnimationClip.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/ObjectId.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

// Plays named clips on its object on game time.
class Animation : public Component {
public:
    static constexpr const char* STRAIGHT_MOVE_CLIP = "Moveto";

    bool enabled = true;

    // Moves the object's local x and y from `from` to `to` in a straight line
    // (holding its z at `*z` when given) through a one-off clip on its
    // animation player, which switches itself off at the end. An object
    // without a player stays where it is, with a log line.
    static void MoveStraight(SceneObject& obj, Vec2 from, Vec2 to, float duration, const float* z);

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    bool HasClip(std::string_view name) const;
    // Returns false, with a log line, for a clip it does not hold.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return clips; }

    void Advance(float deltaTime);

private:
    friend class World;

    struct Playing {
        const AnimationClip* clip;
        float time;
        bool fresh;
        uint32_t id;
    };

    const AnimationClip* FindClip(std::string_view name) const;
    Playing* FindPlaying(uint32_t id);
    void Apply(const AnimationClip& clip, float time);
    // Fires the events in (from, to], or [from, to] when `includeFrom`. Stops
    // early and returns false when an event ended this playing.
    bool FireEvents(const AnimationClip& clip, uint32_t id, float from, float to, bool includeFrom);
    void AdvanceOne(uint32_t id, float deltaTime);

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<Playing> playing;
    uint32_t nextPlayId = 1;
    // Place in the order animations advance (the order they were added), and
    // whether the world lists this one among those playing.
    uint64_t order = 0;
    bool listed = false;
};

} // namespace eng
