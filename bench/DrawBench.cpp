/*
 * Measures how long the game's pictures and screens take to draw. Two benchmarks draw the whole
 * sprite catalogue, on one thread and in parallel; two others draw a scene from a headless
 * engine's world into an offscreen target. The board scene is put together by hand from cells,
 * jewels, frame pieces and interface objects, while the map scene is loaded through the registered
 * screens and stepped until it is ready. OffscreenDrawing owns the engine and renderer for both
 * scenes, and its Measure times the drawing alone, after the setup is done.
 */
#include "art/ArtPictures.hpp"
#include "art/Painter.hpp"
#include "art/catalog/FramePieces.hpp"
#include "art/catalog/SpriteCatalog.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Slider.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "engine/backend/sdl/OffscreenTarget.hpp"
#include "engine/backend/sdl/SceneRenderer.hpp"
#include "engine/backend/sdl/SdlSession.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"
#include "layouts/Screens.hpp"
#include "map/DataLoader.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>

using namespace glimmerix;

namespace {

// Grids here are indexed by column first, then by row, with row 0 at the bottom.
constexpr int COLUMNS = 7;
constexpr int ROWS = 9;
// At 80 canvas units per world unit, 480 by 800 shows 6 by 10 world units.
constexpr int SCREEN_WIDTH = 480;
constexpr int SCREEN_HEIGHT = 800;
// The board is scaled to fit the 6 world units of the portrait view.
constexpr float BOARD_SCALE = 0.8f;
// Jewels sort after the frame, so a frame piece reaching into a cell doesn't cover its jewel; the
// background uses -1.
constexpr int JEWEL_ORDER = 2;
constexpr int FRAME_ORDER = 1;

// Every picture of the art module at the reference size.
void BM_DrawAllArt(benchmark::State& state)
{
    for (auto _ : state) {
        for (const art::SpriteInfo& info : art::Sprites()) {
            // A scale of 1.0 draws one pixel per canvas unit, less where a picture's detail is
            // below 1. DoNotOptimize keeps the compiler from dropping a drawing whose result is
            // otherwise unused.
            benchmark::DoNotOptimize(art::DrawSprite(info, 1.0).pixels.data());
        }
    }
    state.counters["sprites"] = static_cast<double>(art::Sprites().size());
}
BENCHMARK(BM_DrawAllArt)->Unit(benchmark::kMillisecond);

// The same on every core, as the window does when it opens or its scale changes.
void BM_DrawAllArtInParallel(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(art::DrawAll(1.0).data());
    }
}
// By default the library goes by the CPU time of the main thread, which would leave out work done
// on other threads, so this benchmark uses wall time.
BENCHMARK(BM_DrawAllArtInParallel)->Unit(benchmark::kMillisecond)->UseRealTime();

// True for a hole and for every position outside the board, so the frame code treats the two
// alike. The bounds are tested first because a negative index cast to size_t would read far
// outside the array.
bool Open(const std::array<std::array<bool, ROWS>, COLUMNS>& cells, int x, int y)
{
    return x < 0 || y < 0 || x >= COLUMNS || y >= ROWS || !cells[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// Places a frame piece relative to the cell or block at x, y. Offsets and sizes stay in world
// units here, unlike in the sprite catalogue, and the parent board's scale shrinks both.
void Piece(eng::World& world, eng::SceneObject& board, const art::FramePiece& piece, float x, float y)
{
    eng::SceneObject& object = world.Create("Frame", &board);
    object.SetLocalPosition({x + piece.offsetX, y + piece.offsetY, 0});
    auto& sprite = object.AddComponent<eng::SpriteRenderer>(std::string(piece.sprite), FRAME_ORDER);
    sprite.size = {piece.width, piece.height};
}

// A full board with two holes: cells of every type, jewels, the frame round it.
void BuildBoard(eng::World& world)
{
    eng::SceneObject& board = world.Create("Board");
    board.SetLocalScale({BOARD_SCALE, BOARD_SCALE, 1});
    // Columns 0 to 6 have their middle at 3, so moving the board by -3 * 0.8 = -2.4 centres it at
    // x = 0. The 7 cells then take 5.6 of the 6 units in view.
    board.SetLocalPosition({-3 * BOARD_SCALE, -4.3f * BOARD_SCALE, 0});
    std::array<std::array<bool, ROWS>, COLUMNS> cells{};
    for (auto& column : cells) {
        column.fill(true);
    }
    // The hole at (3, 4) has cells all round it and gets four inner corners. The one at (0, 8)
    // cuts a corner off the board and gets a single inner corner, while its neighbours (0, 7) and
    // (1, 8) get outer ones.
    cells[3][4] = false;
    cells[0][8] = false;
    for (int x = 0; x < COLUMNS; ++x) {
        for (int y = 0; y < ROWS; ++y) {
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            if (Open(cells, x, y)) {
                continue;
            }
            eng::SceneObject& cell = world.Create("Cell", &board);
            cell.SetLocalPosition({fx, fy, 0});
            // Cycles through cell types 1 to 4: at (2, 3) it is 1 + 5 % 4 = 2.
            cell.AddComponent<eng::SpriteRenderer>(art::CellSprite(1 + (x + y) % 4));
            eng::SceneObject& jewel = world.Create("Jewel", &board);
            jewel.SetLocalPosition({fx, fy, -0.1f});
            // Gives colours 0 to 6, with neighbours always different: one step in x adds 3 and one
            // step in y adds 1, modulo 7.
            jewel.AddComponent<eng::SpriteRenderer>(art::JewelSprite((x * 3 + y) % 7), JEWEL_ORDER);
            // Below, above, left, right: the index of a side also selects its piece in
            // FRAME_EDGES, so the two orders must agree.
            const std::array<bool, 4> sides{Open(cells, x, y - 1), Open(cells, x, y + 1), Open(cells, x - 1, y),
                                            Open(cells, x + 1, y)};
            for (size_t side = 0; side < sides.size(); ++side) {
                if (sides[side]) {
                    Piece(world, board, art::FRAME_EDGES[side], fx, fy);
                }
            }
        }
    }
    // Corners depend on diagonal neighbours too. A filled cell is tested for outer corners, a hole
    // for inner ones.
    for (int x = 0; x < COLUMNS; ++x) {
        for (int y = 0; y < ROWS; ++y) {
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            if (!Open(cells, x, y)) {
                // Outer corners: both sides and the diagonal between them open.
                const std::array<std::array<int, 2>, 4> diagonal{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
                // The position in the diagonal list is the index in FRAME_CORNERS. At cell (0, 0)
                // the third entry, (-1, -1), finds all three neighbours open and draws corner 2.
                for (size_t c = 0; c < diagonal.size(); ++c) {
                    const int dx = diagonal[c][0];
                    const int dy = diagonal[c][1];
                    if (Open(cells, x + dx, y) && Open(cells, x, y + dy) && Open(cells, x + dx, y + dy)) {
                        Piece(world, board, art::FRAME_CORNERS[c], fx, fy);
                    }
                }
                continue;
            }
            // Inner corners of a hole, anchored at the lower left of their 2x2 block.
            const std::array<std::array<int, 3>, 4> inner{{{6, -1, -1}, {4, -1, 1}, {7, 1, -1}, {5, 1, 1}}};
            // Each entry holds a corner's index and the direction to look in. An inner corner
            // needs filled cells on both sides of the hole in that direction.
            for (const auto& [corner, dx, dy] : inner) {
                if (x + dx >= 0 && x + dx < COLUMNS && y + dy >= 0 && y + dy < ROWS && !Open(cells, x + dx, y) &&
                    !Open(cells, x, y + dy)) {
                    // Taking the smaller of the offset and 0 gives the block's lower left cell.
                    // For the hole at (3, 4), direction (-1, 1) gives (2, 4) and direction (1, -1)
                    // gives (3, 3).
                    Piece(world, board, art::FRAME_CORNERS[static_cast<size_t>(corner)],
                          static_cast<float>(x + std::min(dx, 0)), static_cast<float>(y + std::min(dy, 0)));
                }
            }
        }
    }
}

// Adds one interface picture under the canvas, with the sprite name also serving as the object's
// name. The object is returned so that a caller can add more to it, as BuildHud does with sliders.
eng::SceneObject& Ui(eng::World& world, eng::SceneObject& canvas, const char* sprite, eng::Vec2 at, eng::Vec2 size)
{
    eng::SceneObject& object = world.Create(sprite, &canvas);
    object.SetLocalPosition({at.x, at.y, 0});
    object.AddComponent<eng::UiRect>(size);
    object.AddComponent<eng::Image>().sprite = sprite;
    return object;
}

void BuildHud(eng::World& world)
{
    eng::SceneObject& canvas = world.Create("Hud");
    canvas.AddComponent<eng::Canvas>();
    Ui(world, canvas, "panel", {0, 350}, {470, 100});
    Ui(world, canvas, "bar_clock", {-20, 320}, {360, 28}).AddComponent<eng::Slider>().SetValue(0.6f);
    Ui(world, canvas, "button_pause", {200, 360}, {64, 64});
    Ui(world, canvas, "bar_energy", {0, -330}, {200, 24}).AddComponent<eng::Slider>().SetValue(0.3f);
    // std::pair deduces const char* from each literal, so the three pairs have one type and can
    // form a list despite their different text lengths.
    for (const auto& [sprite, x] : {std::pair{"booster_multicolor", -150.0f}, std::pair{"booster_row", 0.0f},
                                    std::pair{"booster_time", 150.0f}}) {
        Ui(world, canvas, sprite, {x, -370}, {64, 64});
    }
    eng::SceneObject& score = world.Create("Score", &canvas);
    score.SetLocalPosition({-120, 370, 0});
    score.AddComponent<eng::UiRect>(eng::Vec2{200, 40});
    auto& text = score.AddComponent<eng::Text>();
    text.text = "12340";
    text.fontSize = 28;
}

// The headless engine's world drawn by the window backend's software renderer, offscreen.
struct OffscreenDrawing {
    // Members are constructed in this order and destroyed in reverse. The sprites need the
    // target's renderer and the pictures, and the scene renderer needs the sprites and texts, so
    // each must stay below what it refers to. The session is read by no other member but lives
    // longer than the target.
    eng::HeadlessRunner runner{eng::HeadlessRunner::DEFAULT_FRAME_TIME, SCREEN_WIDTH, SCREEN_HEIGHT};
    const eng::SdlSession session;
    eng::OffscreenTarget target{SCREEN_WIDTH, SCREEN_HEIGHT};
    art::ArtPictures pictures;
    eng::SpriteTextures sprites{target.Renderer(), pictures};
    eng::TextCache texts{target.Renderer()};
    eng::SceneRenderer renderer{target.Renderer(), sprites, texts};

    // Prepares the sprites at scale 1 during construction, which keeps that work out of the timed
    // loop.
    OffscreenDrawing() { sprites.Prepare(1.0); }

    // The engine isn't stepped between draws, so each iteration draws the same unchanged world and
    // no game logic is timed.
    void Measure(benchmark::State& state)
    {
        for (auto _ : state) {
            renderer.Draw(runner.GetWorld());
        }
        // kIsRate divides the count by the elapsed time: 500 iterations in 2 seconds report 250.
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["pictures"] = renderer.DrawnLastFrame();
    }
};

// One frame of the play screen.
void BM_DrawBoardOffscreen(benchmark::State& state)
{
    OffscreenDrawing drawing;
    eng::World& world = drawing.runner.GetWorld();
    world.Create("Main Camera").AddComponent<eng::Camera>();
    eng::SceneObject& background = world.Create("Background");
    background.SetLocalPosition({0, 0, 5});
    // 6 by 10 world units fill the whole 480 by 800 target.
    background.AddComponent<eng::SpriteRenderer>(art::BackgroundSprite(0), -1).size = {6, 10};
    BuildBoard(world);
    BuildHud(world);
    drawing.Measure(state);
}
BENCHMARK(BM_DrawBoardOffscreen)->Unit(benchmark::kMillisecond);

// An upper limit on the frames stepped while waiting for the map, so that the wait ends even if
// loading doesn't finish.
constexpr int MAP_FRAMES_LIMIT = 600;

// One frame of the level map at rest: 720 buttons and the road behind them.
void BM_DrawMapOffscreen(benchmark::State& state)
{
    // The in-memory store is set before the engine is made, so the level 1 win below isn't written
    // to the player's stored progress.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    // Level 1 won already, so no popup opens by itself.
    eng::SettingsStore::Current().SetInt(StoredKeys::LEVEL_COMPLETE, 1);
    OffscreenDrawing drawing;
    eng::HeadlessRunner& runner = drawing.runner;
    RegisterScreens(runner.GetEngine().Screens());
    runner.GetEngine().Screens().Load(ButtonActionController::MAP_SCENE);
    // Waits until the map's data object exists and its loading display is hidden, so the loading
    // frames fall outside the measurement. The pointer is tested first because it can still be
    // null in the early frames.
    runner.StepUntil([] { return DataLoader::Data && !IsShown(DataLoader::Data->LoadingParent); }, MAP_FRAMES_LIMIT);
    drawing.Measure(state);
    eng::SettingsStore::SetCurrent(nullptr);
}
BENCHMARK(BM_DrawMapOffscreen)->Unit(benchmark::kMillisecond);

} // namespace
