#include "support/PlayFixture.hpp"

#include "board/BoardGrid.hpp"

#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/backend/sdl/OffscreenTarget.hpp"
#include "engine/backend/sdl/SceneRenderer.hpp"
#include "engine/backend/sdl/SdlSession.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"
#include "layouts/PlayLayout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 800;
// Pixels per world unit on the 480 x 800 screen.
constexpr float UNIT = 80;
// A channel may differ this much between two drawings of the same scene.
constexpr int TOLERANCE = 8;
// Long enough for the three new jewels to land.
constexpr int FALL_FRAMES = 90;

// The play screen drawn by the window backend's renderer into memory.
class Drawing {
public:
    Drawing() : target(WIDTH, HEIGHT), sprites(target.Renderer()), texts(target.Renderer()),
                renderer(target.Renderer(), sprites, texts)
    {
        sprites.Prepare(static_cast<double>(HEIGHT) / eng::Canvas::REFERENCE_HEIGHT);
    }

    // The pixels of a screen rectangle, rows from the top.
    std::vector<uint32_t> Grab(int left, int top, int width, int height)
    {
        renderer.Draw(eng::Engine::Current().GetWorld());
        std::vector<uint32_t> pixels;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                pixels.push_back(target.PixelAt(x, y));
            }
        }
        return pixels;
    }

private:
    eng::SdlSession session;
    eng::OffscreenTarget target;
    eng::SpriteTextures sprites;
    eng::TextCache texts;
    eng::SceneRenderer renderer;
};

int LargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int ca = static_cast<int>((a[i] >> shift) & 0xFF);
            const int cb = static_cast<int>((b[i] >> shift) & 0xFF);
            largest = std::max(largest, std::abs(ca - cb));
        }
    }
    return largest;
}

int ScreenColumn(float boardX)
{
    return static_cast<int>(WIDTH / 2 + (BOARD_ORIGIN_X + boardX * BOARD_SCALE) * UNIT);
}

int ScreenRow(float boardY)
{
    return static_cast<int>(HEIGHT / 2 - (BOARD_ORIGIN_Y + boardY * BOARD_SCALE) * UNIT);
}

TEST(CellMaskLookTest, JewelsFallingThroughTheHolesAboveAColumnAreNotSeen)
{
    // Level 4 (the fixture's default): the left column has cells in rows 2 to 6 only; a line of three
    // there sends three new jewels down through the holes of rows 7 and 8.
    PlayFixture play;
    play.OpenAndSettle();
    play.LayJewels(PlayFixture::QuietDiagram({{0, 2, '6'}, {0, 3, '6'}, {1, 4, '6'}, {0, 0, 'x'}, {0, 1, 'x'},
        {0, 7, 'x'}, {0, 8, 'x'}, {1, 0, 'x'}, {1, 8, 'x'}, {5, 0, 'x'}, {5, 8, 'x'}, {6, 0, 'x'}, {6, 1, 'x'},
        {6, 7, 'x'}, {6, 8, 'x'}}));
    // Past the opening's fades, so only the fall can change the picture.
    play.Runner().Step(120);
    Drawing drawing;
    // The holes above the column, from the top cell's edge up to the HUD.
    const int left = ScreenColumn(-0.5f);
    const int top = ScreenRow(BOARD_TOP_ROW + 0.5f);
    const int width = ScreenColumn(0.5f) - left;
    const int height = ScreenRow(6.5f) - top - 2;
    const std::vector<uint32_t> before = drawing.Grab(left, top, width, height);

    play.Runner().Drag(play.ScreenPointOf(1, 4), play.ScreenPointOf(0, 4));
    int worst = 0;
    for (int frame = 0; frame < FALL_FRAMES; ++frame) {
        play.Runner().Step();
        worst = std::max(worst, LargestDifference(before, drawing.Grab(left, top, width, height)));
    }
    EXPECT_LE(worst, TOLERANCE);
}

} // namespace
