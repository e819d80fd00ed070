#pragma once

#include "engine/Behaviour.hpp"

namespace eng {
class Image;
}

namespace glimmerix {

// The first screen: fills its bar over 120 frames, then opens the home screen.
class LoadWaiting : public eng::Behaviour {
public:
    static constexpr int FILL_FRAMES = 120;
    static constexpr float FILL_STEP = 0.008333334f;

    eng::Image* loadbar = nullptr;

    void Awake() override;
    void Start() override;

private:
    eng::Routine FillBar();
};

} // namespace glimmerix
