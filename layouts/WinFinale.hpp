#pragma once

#include "board/BoardGrid.hpp"
#include "board/FixedList.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

#include <cstdint>

namespace glimmerix {

class JewelObj;

// When a map level is won, the board clears in a finale before the win panel:
// the jewels vanish row by row from the top down, and the power jewels still
// on the board go off one after another on their own cells (a blast, a row or
// a column of lightning, a clock), each vanishing as it fires. The star stays.
// Only pictures: the score is already final. It takes the board's clearing
// over from the level clock (the layout sets Timer::boardFinale).
class WinFinale : public eng::Behaviour {
public:
    // Every power jewel has gone off and every row has gone by then, well
    // before the win panel.
    static constexpr float FINALE_SECONDS = 2.4f;
    static constexpr float LONGEST_GAP = 0.3f;
    static constexpr float BURST_SECONDS = 0.7f;
    // The top row goes at once, the bottom one by this time.
    static constexpr float SWEEP_SECONDS = 2.0f;

    void Update() override;
    int Fired() const { return fired; }
    int Leftover() const { return leftover.Count(); }
    // Rows of jewels the sweep has taken, from the top.
    int RowsCleared() const { return rowsCleared; }

private:
    FixedList<eng::Ref<JewelObj>, BOARD_COLUMNS * BOARD_ROWS> leftover;
    int fired = 0;
    int rowsCleared = 0;
    bool started = false;
    float elapsed = 0;

    void Begin();
    void FirePowers();
    void Sweep();
    void Fire(JewelObj& jewel);
};

} // namespace glimmerix
