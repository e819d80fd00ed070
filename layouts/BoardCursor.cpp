/*
 * Turns key steps and confirm presses into a cursor cell on the board and into taps at that cell's
 * place on the screen. Each update first settles whether the board takes moves, then handles at
 * most one step or confirm, and last moves its own object onto the cursor's cell and shows or
 * hides the ring. The column and row are kept while the board is closed, and they are corrected
 * when the level has no cell there.
 */
#include "layouts/BoardCursor.hpp"

#include "board/BoardGrid.hpp"
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

namespace {

struct Direction {
    int dx = 0;
    int dy = 0;
};

Direction DirectionOf(eng::NavStep step)
{
    switch (step) {
    case eng::NavStep::Up: return {0, 1};
    case eng::NavStep::Down: return {0, -1};
    case eng::NavStep::Left: return {-1, 0};
    case eng::NavStep::Right: return {1, 0};
    default: return {};
    }
}

// Null when there is no grid or the grid has no cell at this place, which is how the stepping and
// placing below recognise holes.
eng::SceneObject* CellObject(int x, int y)
{
    const CellObj* cell = GribManager::cell ? GribManager::cell->CellAt(x, y) : nullptr;
    return cell ? &cell->Object() : nullptr;
}

} // namespace

bool BoardCursor::BoardOpen()
{
    // A full-screen advertisement or a popup over the game has the keys while it is up.
    const eng::Engine& engine = eng::Engine::Current();
    return Playing() && Timer::timer && GribManager::cell && JewelSpawner::spawn && !BlockerUp() && !engine.Covered()
           && !engine.Focus().ModalShown();
}

void BoardCursor::Update()
{
    eng::FocusNavigator& focus = eng::Engine::Current().Focus();
    const bool open = BoardOpen();
    if (open) {
        focus.ClaimArrows();
        // Only on the update that opens the board. Clearing on each one would take the focus from
        // a button that gained it while the board was open.
        if (!wasOpen) {
            focus.Clear();
        }
    }
    wasOpen = open;
    if (open && !focus.Focused()) {
        // A tap sent by TapCell goes through the pointer as well, so a press is ignored while one
        // is under way; otherwise the cursor's own tap could hide the ring.
        if (eng::Input::PointerDown() && !focus.Tapping()) {
            shown = false;
        }
        if (const eng::NavStep step = eng::Input::Navigation(); step != eng::NavStep::None) {
            Step(step);
        } else if (eng::Input::ConfirmPressed()) {
            shown = true;
            TapCell(column, row);
        }
    }
    Place();
    if (ring) {
        ring->enabled = open && shown && focus.Focused() == nullptr;
    }
}

// The first step after the ring was hidden only reveals it: with the cursor at 3, 4, Right shows
// the ring there, and a second Right moves it to 4, 4 if that cell exists.
void BoardCursor::Step(eng::NavStep step)
{
    const bool wasShown = shown;
    shown = true;
    int x = column;
    int y = row;
    if (!wasShown || !NextCell(step, x, y)) {
        return;
    }
    // Asked before the column and row change, since the answer depends on the cell being left.
    if (SelectionUnderCursor()) {
        TapCell(x, y);
    }
    column = x;
    row = y;
}

// Writes x and y only on success. With a hole at column 4, Right from column 3 gives column 5;
// with no cell before the edge it returns false.
bool BoardCursor::NextCell(eng::NavStep step, int& x, int& y) const
{
    const Direction d = DirectionOf(step);
    if (d.dx == 0 && d.dy == 0) {
        return false;
    }
    for (int cx = x + d.dx, cy = y + d.dy; InsideBoard(cx, cy); cx += d.dx, cy += d.dy) {
        if (CellObject(cx, cy)) {
            x = cx;
            y = cy;
            return true;
        }
    }
    return false;
}

bool BoardCursor::SelectionUnderCursor() const
{
    const eng::SceneObject* selected = GameController::action->Pointer.Get();
    // The null test keeps "nothing selected" from matching an empty grid entry.
    return selected && JewelSpawner::spawn->JewelGrib[column][row] == selected;
}

void BoardCursor::TapCell(int x, int y) const
{
    const eng::SceneObject* cell = CellObject(x, y);
    const eng::Camera* camera = eng::Camera::Main();
    if (cell && camera) {
        eng::Engine::Current().Focus().Tap(camera->WorldToScreenPoint(cell->WorldPosition()));
    }
}

void BoardCursor::Place()
{
    if (!CellObject(column, row)) {
        // The level's shape has no cell here: start from the first cell there is.
        for (int x = 0; x < BOARD_COLUMNS && !CellObject(column, row); ++x) {
            // The break leaves only this column; the outer loop then stops because its condition
            // finds a cell under the cursor. On a board without cells the cursor stays as it was.
            for (int y = 0; y < BOARD_ROWS; ++y) {
                if (CellObject(x, y)) {
                    column = x;
                    row = y;
                    break;
                }
            }
        }
    }
    if (const eng::SceneObject* cell = CellObject(column, row)) {
        Object().SetWorldPosition(cell->WorldPosition());
        Object().SetLocalScale(cell->WorldScale());
    }
}

} // namespace glimmerix
