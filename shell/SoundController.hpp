#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

#include <array>
#include <memory>

namespace eng {
struct AudioClip;
class AudioSource;
}

namespace glimmerix {

// The sound-effects player of the whole run. Each effect plays its clip once
// over whatever is playing; an empty slot plays nothing.
class SoundController : public eng::Behaviour {
public:
    // Tuning
    // Indices of SoundClips.
    static constexpr int CLICK_CLIP = 0;
    static constexpr int JEWEL_CRASH_CLIP = 1;
    static constexpr int LOCK_CRASH_CLIP = 2;
    static constexpr int ICE_CRASH_CLIP = 3;
    static constexpr int WIN_CLIP = 4;
    static constexpr int LOSE_CLIP = 5;
    static constexpr int STAR_IN_CLIP = 6;
    static constexpr int FIRE_CLIP = 7;
    static constexpr int GUN_CLIP = 8;
    static constexpr int BOOM_CLIP = 9;
    static constexpr int GLASS_BREAK_CLIP = 10;
    static constexpr int CLIP_COUNT = 11;

    // Wired by the layout
    std::array<std::shared_ptr<const eng::AudioClip>, CLIP_COUNT> SoundClips{};
    eng::AudioSource* audiosource = nullptr;

    // State
    static inline SoundController* Sound = nullptr;
    eng::Vec3 originalPosition;

    // Operations
    void Awake() override;
    void OnDestroy() override;

    void Click();
    void JewelCrash();
    void LockCrash();
    void IceCrash();
    void Win();
    void Lose();
    void StarIn();
    void Fire();
    void Gun();
    void Boom();
    void GlassBreak();

    void SoundON();
    void SoundOFF();
    void resetPosition();

    // The click of a button action, when the player exists.
    static void PlayClick();

private:
    void PlayClip(int index);
};

} // namespace glimmerix
