#pragma once

#include "board/FixedList.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

#include <array>

namespace glimmerix {

class JewelObj;

// Finds one swap that makes a match: for the hint, for the no-move test and
// for the pending-reshuffle flag that silences hints, bounces and nudges.
class Supporter : public eng::Behaviour {
public:
    // Tuning
    static constexpr float FIRST_HINT_DELAY = 3.0f;
    static constexpr float HINT_DELAY = 2.5f;
    static constexpr int MAX_CANDIDATES = 4;

    // Types
    // Candidate targets of the jewel being examined.
    using Candidates = FixedList<eng::Vec2, MAX_CANDIDATES>;

    // State
    static inline Supporter* sp = nullptr;

    bool isNomove = false;
    // [0] the jewel to move, [1] the position it moves to.
    std::array<eng::Vec2, 2> AvaiableMove{};
    // The jewels at those positions; a destroyed one counts as none.
    std::array<eng::Ref<JewelObj>, 2> AvaiableObj{};
    float SP_DELAY = FIRST_HINT_DELAY;
    Candidates vtmplist;
    JewelObj* obj = nullptr;

    // Operations
    void Awake() override;
    void OnDestroy() override;
    // The hint countdown.
    void Update() override;

    void RefreshTime();
    // Searches the board for a move and keeps it for the hint; true when
    // there is one.
    bool HasMove();
    // HasMove under its old name, which says the opposite of what it returns.
    bool isNoMoreMove() { return HasMove(); }
    JewelObj* MoveChecker(int x, int y, JewelObj* obj);
    const Candidates& getListPos(int x, int y);
    void PlaySuggestionAnim();
    void StopSuggestionAnim();
};

} // namespace glimmerix
