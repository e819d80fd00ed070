/*
 * Renders the current engine's world into memory and hands the result to tests as pixels, a PNG or
 * measured labels. Reading pixels or saving takes whatever the target holds, so a drawing has to
 * come first. The labels need none: they walk the world and lay it out again, sharing the
 * renderer's text cache so that sizes agree.
 */
#include "ScreenDrawing.hpp"

#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneWalk.hpp"
#include "engine/render/ScreenLayout.hpp"
#include "layouts/PlayLayout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace glimmerix;

ScreenDrawing::ScreenDrawing(int width, int height)
    : target(width, height), sprites(target.Renderer(), pictures), texts(target.Renderer()),
      renderer(target.Renderer(), sprites, texts), screenWidth(width), screenHeight(height)
{
    // The smaller ratio lets the whole reference canvas fit both ways.
    sprites.Prepare(std::min(static_cast<double>(width) / eng::Canvas::REFERENCE_WIDTH,
                             static_cast<double>(height) / eng::Canvas::REFERENCE_HEIGHT));
}

void ScreenDrawing::Draw()
{
    renderer.Draw(eng::Engine::Current().GetWorld());
}

std::vector<uint32_t> ScreenDrawing::Pixels(int left, int top, int width, int height) const
{
    std::vector<uint32_t> pixels;
    // Row by row, so (x, y) lands at index (y - top) * width + (x - left).
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            pixels.push_back(target.PixelAt(x, y));
        }
    }
    return pixels;
}

void ScreenDrawing::Keep(const std::string& name) const
{
    if (const char* folder = std::getenv("GLIMMERIX_SCREENSHOTS")) {
        eng::SaveScreenshot(target.Renderer(), std::filesystem::path(folder) / (name + ".png"));
    }
}

namespace {

std::string PathOf(const eng::SceneObject& object)
{
    // Recurses up to the root, which adds no slash: "Canvas/Panel/Title".
    const eng::SceneObject* parent = object.Parent();
    return (parent ? PathOf(*parent) + "/" : std::string()) + object.Name();
}

} // namespace

std::vector<ScreenDrawing::Label> ScreenDrawing::Labels()
{
    eng::SceneWalk walk;
    walk.Walk(eng::Engine::Current().GetWorld(), nullptr);
    eng::ScreenLayout layout(pictures);
    layout.SetScreen(screenWidth, screenHeight);
    std::vector<Label> labels;
    for (const eng::SceneObject* object : walk.UiObjects()) {
        const eng::ScreenLayout::UiShow& shown = layout.UiObject(*object);
        if (!shown.hasText || shown.text.text->empty() || shown.text.color.a <= 0) {
            continue;
        }
        const eng::ScreenLayout::String& text = shown.text;
        const int design = static_cast<int>(std::lround(text.pixelSize));
        const int drawn = text.fit ? texts.FittedSize(*text.text, design, text.align, text.fitWidth) : design;
        const eng::TextCache::Rendered* rendered = texts.Get(*text.text, drawn, text.align);
        // Without a rendered text the label stays, with zero width.
        const float w = rendered ? static_cast<float>(rendered->width) : 0;
        // Centred unless aligned otherwise: x 240 and width 100 span 190 to 290, against 240 to
        // 340 for Left and 140 to 240 for Right.
        float left = text.x - w / 2;
        if (text.align == eng::TextAlign::Left) {
            left = text.x;
        } else if (text.align == eng::TextAlign::Right) {
            left = text.x - w;
        }
        labels.push_back(
            {PathOf(*object), *text.text, design, drawn, static_cast<int>(w), text.fitWidth, text.fit, left, left + w});
    }
    return labels;
}

// Counts from the middle of the default WIDTH, not screenWidth, so it holds for the default size
// only.
int ScreenDrawing::ColumnOf(float boardX)
{
    return static_cast<int>(WIDTH / 2 + (BOARD_ORIGIN_X + boardX * BOARD_SCALE) * UNIT);
}

int ScreenDrawing::RowOf(float boardY)
{
    // Subtracted because board positions rise upwards while rows count down.
    return static_cast<int>(HEIGHT / 2 - (BOARD_ORIGIN_Y + boardY * BOARD_SCALE) * UNIT);
}

int LargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int largest = 0;
    // Pixels beyond the shorter set are ignored; an empty set gives 0.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Blue, green and red; alpha is left out. 0xFF102030 against 0xFF10252E gives 5, from
        // green.
        for (int shift : {0, 8, 16}) {
            const int ca = static_cast<int>((a[i] >> shift) & 0xFF);
            const int cb = static_cast<int>((b[i] >> shift) & 0xFF);
            largest = std::max(largest, std::abs(ca - cb));
        }
    }
    return largest;
}
