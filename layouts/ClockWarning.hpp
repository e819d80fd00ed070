#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

#include <cstdint>

namespace eng {
class Text;
}

namespace glimmerix {

// The clock's last ten seconds: its text turns red and beats, and each second
// ticks, so a player looking at the board still hears time running out.
class ClockWarning : public eng::Behaviour {
public:
    static constexpr int32_t WARNING_SECONDS = 10;
    static constexpr eng::Color WARNING_COLOUR{1, 0.25f, 0.2f, 1};
    static constexpr float BEAT_SECONDS = 0.5f;
    static constexpr float BEAT_SWELL = 0.18f;

    eng::Text* clock = nullptr;

    void Update() override;
    // Whether a clock showing these seconds is in its warning.
    static bool Warns(int32_t seconds) { return seconds > 0 && seconds <= WARNING_SECONDS; }

private:
    eng::Color calmColour;
    bool warning = false;
    int32_t lastSecond = -1;

    void Begin();
    void End();
};

} // namespace glimmerix
