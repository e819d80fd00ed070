#include "ScreenDrawing.hpp"
#include "support/PlayFixture.hpp"

#include "board/BoardGrid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace glimmerix;

namespace {

// A channel may differ this much between two drawings of the same scene.
constexpr int TOLERANCE = 8;
// Long enough for the three new jewels to land.
constexpr int FALL_FRAMES = 90;

TEST(CellMaskLookTest, JewelsFallingThroughTheHolesAboveAColumnAreNotSeen)
{
    // Level 4 (the fixture's default): the left column has cells in rows 2 to
    // 6 only; a line of three there sends three new jewels down through the
    // holes of rows 7 and 8.
    PlayFixture play;
    play.OpenAndSettle();
    play.LayJewels(PlayFixture::QuietDiagram({{0, 2, '6'}, {0, 3, '6'}, {1, 4, '6'}, {0, 0, 'x'}, {0, 1, 'x'},
        {0, 7, 'x'}, {0, 8, 'x'}, {1, 0, 'x'}, {1, 8, 'x'}, {5, 0, 'x'}, {5, 8, 'x'}, {6, 0, 'x'}, {6, 1, 'x'},
        {6, 7, 'x'}, {6, 8, 'x'}}));
    // Past the opening's fades, so only the fall can change the picture.
    play.Runner().Step(120);
    ScreenDrawing drawing;
    // The holes above the column, from the top cell's edge up to the HUD.
    const int left = ScreenDrawing::ColumnOf(-0.5f);
    const int top = ScreenDrawing::RowOf(BOARD_TOP_ROW + 0.5f);
    const int width = ScreenDrawing::ColumnOf(0.5f) - left;
    const int height = ScreenDrawing::RowOf(6.5f) - top - 2;
    drawing.Draw();
    const std::vector<uint32_t> before = drawing.Pixels(left, top, width, height);

    play.Runner().Drag(play.ScreenPointOf(1, 4), play.ScreenPointOf(0, 4));
    int worst = 0;
    for (int frame = 0; frame < FALL_FRAMES; ++frame) {
        play.Runner().Step();
        drawing.Draw();
        worst = std::max(worst, LargestDifference(before, drawing.Pixels(left, top, width, height)));
        if (frame == FALL_FRAMES / 3) {
            drawing.Keep("cascade_level4");
        }
    }
    EXPECT_LE(worst, TOLERANCE);
}

} // namespace
