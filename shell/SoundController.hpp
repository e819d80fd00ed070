#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

#include <array>
#include <memory>

namespace eng {
struct AudioClip;
class AudioSource;
}

// The sound-effects player of the whole run.
class SoundController : public eng::Behaviour {
public:
    // Indices of SoundClips.
    static constexpr int LOCK_CRASH_CLIP = 2;
    static constexpr int ICE_CRASH_CLIP = 3;
    static constexpr int CLIP_COUNT = 11;

    static inline SoundController* Sound = nullptr;

    std::array<std::shared_ptr<const eng::AudioClip>, CLIP_COUNT> SoundClips{};
    eng::AudioSource* audiosource = nullptr;
    eng::Vec3 originalPosition;

    void Awake() override;
    void OnDestroy() override;

    void LockCrash();
    void IceCrash();
    void resetPosition();

private:
    void PlayClip(int index);
};
