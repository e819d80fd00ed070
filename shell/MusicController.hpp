#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

#include <array>
#include <memory>

namespace eng {
struct AudioClip;
class AudioSource;
}

// The background-music player of the whole run.
class MusicController : public eng::Behaviour {
public:
    static constexpr int TRACK_COUNT = 2;

    static inline MusicController* Music = nullptr;

    // 0 the menu music, 1 the play music.
    std::array<std::shared_ptr<const eng::AudioClip>, TRACK_COUNT> MusicClips{};
    eng::AudioSource* audiosource = nullptr;
    eng::Vec3 originalPosition;

    void Awake() override;
    void OnDestroy() override;
    void resetPosition();
};
