#pragma once

#include "board/Jewel.hpp"
#include "board/JewelList.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

#include <cstdint>

namespace eng {
class Animation;
class Collider2D;
class SceneObject;
class SpriteRenderer;
}

namespace glimmerix {

// One jewel on the board: its record, the match rule through a position, its
// landing check, destruction, regroup, fall and small animations.
//
// Scene structure (built by the jewel templates): a 2D collider on the jewel
// object (`collider`); its first child is the render object, which holds the picture
// (`render`) and the animation player with every clip of the jewel.
class JewelObj : public eng::Behaviour {
public:
    // Tuning
    // The jewel's waits and slides.
    static constexpr float DELAY = 0.2f;
    // An absorbed jewel leaves its cell this long before it slides.
    static constexpr float REGROUP_DELAY = 0.185f;
    // Crash flashes sit just in front of the jewels.
    static constexpr float CRASH_DEPTH = -0.2f;
    // The smallest group that is a match.
    static constexpr int MATCH_SIZE = 3;

    static constexpr const char* CLIP_BOUNCE = "bounce";
    static constexpr const char* CLIP_DISABLE = "Disable";
    static constexpr const char* CLIP_ENABLE = "Enable";
    static constexpr const char* CLIP_SUGGESTION = "Suggesttion";
    static constexpr const char* CLIP_MOVEBACK_UP = "MoveBack_Up";
    static constexpr const char* CLIP_MOVEBACK_DOWN = "MoveBack_Down";
    static constexpr const char* CLIP_MOVEBACK_LEFT = "MoveBack_Left";
    static constexpr const char* CLIP_MOVEBACK_RIGHT = "MoveBack_Right";

    // Wired by the layout
    eng::SpriteRenderer* render = nullptr;
    eng::Collider2D* collider = nullptr;

    // State
    Jewel jewel;
    bool Checked = false;

    // Operations
    // Line scans from Pos outwards, nearest first (see Scan for where they stop).
    JewelList GetLeft(eng::Vec2 Pos, int32_t type) const;
    JewelList GetRight(eng::Vec2 Pos, int32_t type) const;
    JewelList GetTop(eng::Vec2 Pos, int32_t type) const;
    JewelList GetBot(eng::Vec2 Pos, int32_t type) const;
    // The row through Pos from its left end to its right end with bonus in
    // the middle, or empty when it makes no line of three with Pos.
    JewelList GetRow(eng::Vec2 Pos, int32_t type, JewelObj* bonus) const;
    // The same for the column, from its top end down.
    JewelList GetCollumn(eng::Vec2 Pos, int32_t type, JewelObj* bonus) const;
    // This jewel's group at its own position: row (right end first), itself, column.
    JewelList getList();
    int getListcount();

    // The check a jewel makes on itself when it lands or is freed: a group
    // of three or more goes to the play controller, resolved here.
    void RuleChecker();
    // Picks the member whose own group is largest (ties to the earlier one)
    // and returns that member's group.
    JewelList listProcess(const JewelList& list);

    void Destroy();
    void RemoveFromList(int x, int y);
    // Whether the jewel table holds this jewel at its recorded position.
    bool OnBoard() const;
    void PowerProcess(int power);
    // Absorbed into a power jewel made at pos.
    void ReGroup(eng::Vec2 pos);
    void JewelCrash();
    // Falls to the lowest free cell of its column above the nearest lock.
    void getNewPosition();
    // Falls from where its object stands to NewPos; a new fall replaces the
    // one running, so a jewel never falls on two routines at once.
    void StartFall(eng::Vec2 NewPos);
    // The refused-swap nudge toward the other jewel and back.
    void SetBackAnimation(const eng::SceneObject& other);

    void Bounce();
    void JewelDisable();
    void JewelEnable();
    void JewelSuggesttion();
    void JewelStopSuggesttion();
    void ResetRenderer();

    void OnDestroy() override;

private:
    eng::Routine DestroyRoutine();
    eng::Routine ReGroupRoutine(eng::Vec2 pos);
    JewelList Scan(eng::Vec2 Pos, int32_t type, int dx, int dy) const;
    eng::Animation* RenderAnimation() const;
    void PlayRenderClip(const char* clip);

    // State
    eng::RoutineHandle fall;
};

} // namespace glimmerix
