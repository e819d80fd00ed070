#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace eng {
class Animation;
class SceneObject;
}

namespace glimmerix {

// One boss's presentation on the play screen: the boss itself, the
// background it comes with and the cracked glass of its attack. The layout
// fills in the objects and the names of the boss's clips.
class BossIdentity : public eng::Behaviour {
public:
    // Tuning
    // The boss winds up this long before the glass cracks.
    static constexpr float BREAK_TIME = 0.6f;

    float BreakTime = BREAK_TIME;
    bool AnimatedBG = true;

    // Wired by the layout
    // Laid over the screen; its parent object is shown and hidden with it.
    eng::SceneObject* CrackedGlass = nullptr;
    eng::SceneObject* TopBackground = nullptr;
    eng::SceneObject* staticBackgroundObject = nullptr;
    std::string backgrondSprite;
    // Who the boss is, for its introduction.
    std::string bossName;
    std::string portraitSprite;
    // Clips of the boss's animation component.
    std::string idleAnimation;
    std::string hitAnimation;
    std::string attackAnimation;
    std::string defeatAnimation;
    eng::Animation* animator = nullptr;

    // Operations
    void ShowPlayer();
    void HidePlayer();
    void ShowCrackScreen();
    void HideCrackScreen();
    // The boss flinches when a hit lands, lunges when it attacks and reels
    // when the last hit beats it.
    void PlayHit();
    void PlayAttack();
    void PlayDefeat();

private:
    void Play(const std::string& clip);
    void SetCrackShown(bool shown);
};

} // namespace glimmerix
