#pragma once

#include "board/BoardGrid.hpp"
#include "engine/Behaviour.hpp"

#include <array>

namespace eng {
class SpriteRenderer;
}

namespace glimmerix {

// An empty cell below a lock gets no new jewel until the lock breaks: it shows
// a faint lock of its own, fading in once the cell has stayed empty a moment
// (so cells only passed by falling jewels do not flicker).
class LockWait : public eng::Behaviour {
public:
    static constexpr float MARK_SIZE = 0.5f;
    static constexpr float MARK_ALPHA = 0.5f;
    static constexpr float SETTLE_SECONDS = 0.4f;
    static constexpr float FADE_SECONDS = 0.4f;

    void Update() override;
    // The mark of a cell, null where the cell can never wait for a lock.
    const eng::SpriteRenderer* MarkAt(int x, int y) const;

private:
    static constexpr size_t CELLS = static_cast<size_t>(BOARD_COLUMNS * BOARD_ROWS);
    std::array<eng::SpriteRenderer*, CELLS> marks{};
    std::array<float, CELLS> emptyFor{};
    bool made = false;

    void MakeMarks();
    static size_t Index(int x, int y) { return static_cast<size_t>(x * BOARD_ROWS + y); }
};

} // namespace glimmerix
