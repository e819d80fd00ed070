#pragma once

#include "bot/RefusedInputWatch.hpp"
#include "engine/Ref.hpp"

#include <cstdint>
#include <string>

namespace eng {
class SceneObject;
}

namespace glimmerix {

class GameController;

// Watches a session, frame by frame, for a screen the player cannot get out
// of: ten seconds of real frames in which the time scale is 0 and no shown
// panel offers a way to bring it back, or in which the level is won or lost
// and no end panel shows; or a board that, while the clock runs, refuses
// several touches in a row that the game should have answered (see
// RefusedInputWatch). A level decided twice (won and lost on one screen) is
// reported at once. The first finding stops the watch; the runners end the
// session there and report it with their seed.
class StallDetector {
public:
    static constexpr double STALL_SECONDS = 10;
    static constexpr const char* LOG_PREFIX = "Stall: ";
    static constexpr const char* FROZEN = "time scale 0 with no way out";
    static constexpr const char* NO_END_PANEL = "level over with no end panel";
    static constexpr const char* TWO_OUTCOMES = "level decided twice";
    static constexpr const char* INPUT_REFUSED = "input refused";

    // Checks the frame just played; false once a stall has been found.
    bool Check();
    bool Stalled() const { return !finding.empty(); }
    // What stalled, since which frame and where, e.g. "time scale 0 with no
    // way out from frame 1200 to frame 1800 (state 2, screen PlayScene)".
    const std::string& Finding() const { return finding; }

private:
    // Real seconds a condition has held, and the frame it began.
    struct Watch {
        double seconds = 0;
        uint64_t since = 0;
        bool Hold(bool holds);
    };

    static bool WayOutShown();
    static bool EndPanelShown();
    static bool HasPressableButton(const eng::SceneObject* panel);
    void CheckOutcome();
    void Report(const char* what, uint64_t since);

    Watch frozen;
    Watch endless;
    RefusedInputWatch refused;
    // The play screen whose level has been decided, and how.
    eng::Ref<GameController> decidedScreen;
    int32_t decided = 0;
    std::string finding;
};

} // namespace glimmerix
