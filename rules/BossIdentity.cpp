#include "rules/BossIdentity.hpp"

#include "engine/Animation.hpp"
#include "engine/Image.hpp"
#include "engine/SceneObject.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/Shown.hpp"

namespace glimmerix {

void BossIdentity::ShowPlayer()
{
    Object().SetActive(true);
    if (AnimatedBG) {
        SetShown(TopBackground, true);
    } else if (staticBackgroundObject) {
        if (auto* picture = staticBackgroundObject->GetComponent<eng::Image>()) {
            picture->sprite = backgrondSprite;
        }
        staticBackgroundObject->SetActive(true);
    }
    Play(idleAnimation);
}

void BossIdentity::HidePlayer()
{
    Object().SetActive(false);
    SetShown(AnimatedBG ? TopBackground : staticBackgroundObject, false);
}

void BossIdentity::ShowCrackScreen()
{
    // The attack's sound and timing stay; the cracked screen is motion some players cannot take.
    SetCrackShown(!PlayerSettings::ReducedMotion());
}

void BossIdentity::HideCrackScreen()
{
    SetCrackShown(false);
}

// The glass's parent is switched as well, since a child stays invisible under an inactive parent.
void BossIdentity::SetCrackShown(bool shown)
{
    if (!CrackedGlass) {
        return;
    }
    CrackedGlass->SetActive(shown);
    SetShown(CrackedGlass->Parent(), shown);
}

void BossIdentity::PlayHit()
{
    Play(hitAnimation);
}

void BossIdentity::PlayAttack()
{
    // The lunge at the screen, as the crack, is left out with reduced motion.
    if (!PlayerSettings::ReducedMotion()) {
        Play(attackAnimation);
    }
}

void BossIdentity::PlayDefeat()
{
    Play(defeatAnimation);
}

// A missing animator, an empty name or a clip the animator lacks is skipped, so a boss may leave
// some clips unset.
void BossIdentity::Play(const std::string& clip)
{
    if (animator && !clip.empty() && animator->HasClip(clip)) {
        animator->Play(clip);
    }
}

} // namespace glimmerix
