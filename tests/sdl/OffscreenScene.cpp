/*
 * Sets up a small engine world, draws it into an offscreen target and reads single pixels back as
 * colour channels. The factory calls add objects to the world but paint nothing. Draw has to run
 * after the last change, because Pixel reads whatever the target holds at that moment. Near and
 * Describe then judge and print the probed colour.
 */
#include "OffscreenScene.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"

#include <cmath>
#include <cstdlib>

using namespace glimmerix;

// The sprite and text caches take the target's renderer, so the target has to be declared, and
// thus built, before them.
OffscreenScene::OffscreenScene()
    : runner(eng::HeadlessRunner::DEFAULT_FRAME_TIME, WIDTH, HEIGHT),
      target(WIDTH, HEIGHT),
      sprites(target.Renderer(), pictures),
      texts(target.Renderer()),
      renderer(target.Renderer(), sprites, texts)
{
    sprites.Prepare(1.0);
    camera = &World().Create("Main Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->AddComponent<eng::Camera>();
}

eng::SceneObject& OffscreenScene::Square(eng::Color color, eng::Vec3 at, int order, eng::Vec2 size)
{
    eng::SceneObject& object = World().Create("Square");
    object.SetLocalPosition(at);
    auto& sprite = object.AddComponent<eng::SpriteRenderer>("", order);
    sprite.color = color;
    sprite.size = size;
    return object;
}

eng::SceneObject& OffscreenScene::CanvasWithImage(eng::Color color, eng::Vec2 at, eng::Vec2 size, int order)
{
    eng::SceneObject& canvas = World().Create("Canvas");
    canvas.AddComponent<eng::Canvas>().sortingOrder = order;
    eng::SceneObject& image = World().Create("Image", &canvas);
    image.SetLocalPosition({at.x, at.y, 0});
    image.AddComponent<eng::UiRect>(size);
    image.AddComponent<eng::Image>().color = color;
    return image;
}

void OffscreenScene::Draw()
{
    renderer.Draw(World());
}

OffscreenScene::Rgba OffscreenScene::Pixel(int x, int y) const
{
    // The word is packed as ARGB: 0xFF00FF00 gives r 0, g 255, b 0, a 255.
    const uint32_t p = target.PixelAt(x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
            static_cast<int>(p >> 24)};
}

// Alpha is not compared. A wanted 0.5 becomes 128, so a tolerance of 6 accepts 122 to 134.
bool Near(OffscreenScene::Rgba got, eng::Color want, int tolerance)
{
    const auto close = [tolerance](int channel, float expected) {
        return std::abs(channel - static_cast<int>(std::lround(expected * 255))) <= tolerance;
    };
    return close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b);
}

std::string Describe(OffscreenScene::Rgba c)
{
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}
