#pragma once

#include "art/ArtPictures.hpp"
#include "engine/Math.hpp"
#include "engine/SceneObject.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "engine/backend/sdl/OffscreenTarget.hpp"
#include "engine/backend/sdl/SceneRenderer.hpp"
#include "engine/backend/sdl/SdlSession.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"

#include <string>

// A 480 x 800 engine drawn offscreen by the window backend's renderer, with a
// camera at the origin over a black background.
class OffscreenScene {
public:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 800;
    // Pixels per world unit: 800 pixels show 10 units.
    static constexpr float UNIT = 80;

    struct Rgba {
        int r;
        int g;
        int b;
        int a;
    };

    OffscreenScene();

    eng::World& World() { return runner.GetWorld(); }
    const eng::PictureSource& Pictures() const { return pictures; }
    eng::SceneObject& Camera() { return *camera; }
    // A solid square sprite (no picture) in the world.
    eng::SceneObject& Square(eng::Color color, eng::Vec3 at, int order = 0, eng::Vec2 size = {1, 1});
    // A canvas with one solid image on it.
    eng::SceneObject& CanvasWithImage(eng::Color color, eng::Vec2 at, eng::Vec2 size, int order = 0);
    void Draw();
    // Rows counted from the top, as in the picture.
    Rgba Pixel(int x, int y) const;
    // Screen point of a world point, rows counted from the top.
    static int ColumnOf(float worldX) { return static_cast<int>(WIDTH / 2 + worldX * UNIT); }
    static int RowOf(float worldY) { return static_cast<int>(HEIGHT / 2 - worldY * UNIT); }

    eng::HeadlessRunner runner;
    eng::SdlSession session;
    eng::OffscreenTarget target;
    glimmerix::art::ArtPictures pictures;
    eng::SpriteTextures sprites;
    eng::TextCache texts;
    eng::SceneRenderer renderer;
    eng::SceneObject* camera = nullptr;
};

// Colour probe with a tolerance, for EXPECT_TRUE messages.
bool Near(OffscreenScene::Rgba got, eng::Color want, int tolerance = 6);
std::string Describe(OffscreenScene::Rgba c);
