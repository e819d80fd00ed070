#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class SceneObject;
}

namespace glimmerix {

// The flying star that presents the star jewel when it comes onto the board:
// it flies to the middle of the view, then onto the star jewel, hands over to
// the jewel's own picture and goes. Its animation, when it ends, shows the
// star instruction, which holds the game once.
//
// It lives on a root object, so its local position is its world position.
class StarMove : public eng::Behaviour {
public:
    // Tuning
    // X or Y at this value: no target on that axis.
    static constexpr float NO_TARGET = -1;
    // Flies to the middle this long, then follows the star jewel this long.
    static constexpr double CENTRE_TIME = 1.0;
    static constexpr double FOLLOW_TIME = 0.75;
    // Closer than this, a move snaps onto its target.
    static constexpr float SNAP_DISTANCE = 0.15f;
    static constexpr float SPEED_X = 6;
    static constexpr float SPEED_Y = 8;
    static constexpr const char* STAR_JEWEL_NAME = "JewelStar";
    // The flying star's animation, played when it appears.
    static constexpr const char* FLY_CLIP = "StarFly";
    static constexpr const char* SHOWING_LOG = "showingInstruction";
    static constexpr const char* SHOWN_LOG = "showingInstruction after after";

    // Wired by the layout
    eng::SceneObject* Instruction = nullptr;
    eng::SceneObject* NoSelect = nullptr;

    // State
    float X = NO_TARGET;
    float Y = NO_TARGET;
    bool actived = false;

    // Operations
    void OnEnable() override;
    // The follow step.
    void Update() override;

    void MoveToX(float x);
    void MoveToY(float y);
    // Called by the flying star's animation when it ends.
    void FinishAnim();
    eng::Routine showingInstruction();
    // The instruction's close button. The flying star has gone by the time
    // the player closes it, so the button names the objects itself.
    static void closeInstruction(eng::SceneObject* Instruction, eng::SceneObject* NoSelect);

private:
    eng::Routine Appear();

    // State
    bool appeared = false;
};

} // namespace glimmerix
