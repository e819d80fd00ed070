#pragma once

#include "art/ArtPictures.hpp"
#include "engine/backend/sdl/OffscreenTarget.hpp"
#include "engine/backend/sdl/SceneRenderer.hpp"
#include "engine/backend/sdl/SdlSession.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The current engine's world drawn by the window backend's renderer into a
// picture in memory, 480 x 800 unless another screen size is given (the
// engine's screen should be that size).
class ScreenDrawing {
public:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 800;
    // Pixels per world unit.
    static constexpr float UNIT = 80;

    ScreenDrawing(int width = WIDTH, int height = HEIGHT);

    void Draw();
    // 0xAARRGGBB pixels of a rectangle (rows from the top) of the last drawing.
    std::vector<uint32_t> Pixels(int left, int top, int width, int height) const;
    // With GLIMMERIX_SCREENSHOTS naming a folder, writes the last drawing
    // there as NAME.png, so the pictures can be looked at.
    void Keep(const std::string& name) const;

    // A text the interface shows, measured with the window's font as the
    // renderer draws it (shrunk to its rectangle where it shrinks to fit).
    struct Label {
        std::string where;
        std::string text;
        int designSize;
        int drawnSize;
        int width;
        float room;
        bool shrinks;
        float left;
        float right;
    };
    // Every text of the current world's canvases that is shown.
    std::vector<Label> Labels();

    // Screen column and row (from the top) of a board position.
    static int ColumnOf(float boardX);
    static int RowOf(float boardY);

private:
    eng::SdlSession session;
    eng::OffscreenTarget target;
    glimmerix::art::ArtPictures pictures;
    eng::SpriteTextures sprites;
    eng::TextCache texts;
    eng::SceneRenderer renderer;
    int screenWidth;
    int screenHeight;
};

// The largest difference of one colour channel between two sets of pixels.
int LargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
