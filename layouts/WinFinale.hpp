#pragma once

#include "board/BoardGrid.hpp"
#include "board/FixedList.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

#include <cstdint>

namespace glimmerix {

class JewelObj;

// When a map level is won, the power jewels still on the board go off one
// after another, in the seconds before the win panel: a blast, a row or a
// column of lightning, a clock. Only pictures: the score is already final.
class WinFinale : public eng::Behaviour {
public:
    // Every power jewel has gone off by then, well before the win panel.
    static constexpr float FINALE_SECONDS = 2.4f;
    static constexpr float LONGEST_GAP = 0.3f;
    static constexpr float BURST_SECONDS = 0.7f;

    void Update() override;
    int Fired() const { return fired; }
    int Leftover() const { return leftover.Count(); }

private:
    FixedList<eng::Ref<JewelObj>, BOARD_COLUMNS * BOARD_ROWS> leftover;
    int fired = 0;
    bool started = false;
    float elapsed = 0;

    void Begin();
    void Fire(JewelObj& jewel);
};

} // namespace glimmerix
