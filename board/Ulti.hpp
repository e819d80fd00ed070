#pragma once

#include "board/JewelList.hpp"
#include "engine/Animation.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"

namespace glimmerix {

// Small shared helpers of the board: the fall of one jewel, a straight move
// of any object, and the joining of the two halves of a line.
class Ulti {
public:
    // A fall ends when the jewel is this close above its target.
    static constexpr float LANDING_TOLERANCE = 0.1f;
    static constexpr const char* MOVE_CLIP = eng::Animation::STRAIGHT_MOVE_CLIP;

    // Started on the falling jewel's own behaviour, so it ends with the jewel.
    static eng::Routine IEDrop(eng::Ref<eng::SceneObject> obj, eng::Vec2 NewPos, float speed);

    // Moves the object's local x and y in a straight line through a one-off
    // clip on its animation player; the player switches itself off at the end.
    static void MoveTo(eng::SceneObject& obj, eng::Vec2 NewPos, float duration);
    static void MoveTo(eng::SceneObject& obj, eng::Vec2 NewPos, float duration, float z);
    static void MoveTo(eng::SceneObject& obj, eng::Vec2 startpos, eng::Vec2 NewPos, float duration, float z);

    // l1 from last to first, then bonus (when given), then l2 in order.
    static JewelList ListPlus(const JewelList& l1, const JewelList& l2, JewelObj* bonus);
};

} // namespace glimmerix
