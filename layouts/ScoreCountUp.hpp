#pragma once

#include "engine/Behaviour.hpp"

#include <cstdint>

namespace eng {
class Text;
}

namespace glimmerix {

class WinUI;

// The win panel's score counts up from zero to the final score in its first
// moments, while the first star lands. The win screen's own score text stays
// the record of the score; this label is what the player watches.
class ScoreCountUp : public eng::Behaviour {
public:
    static constexpr float COUNT_SECONDS = 1.2f;

    const WinUI* screen = nullptr;
    eng::Text* shown = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    float elapsed = COUNT_SECONDS;
    int32_t lastShown = -1;
};

} // namespace glimmerix
