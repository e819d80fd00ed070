#include "engine/backend/web/WebSceneRenderer.hpp"

#include "art/catalog/SpriteCatalog.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/ClipArea.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "engine/WorldText.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr Color SLIDER_TRACK{0.08f, 0.07f, 0.18f, 0.85f};
constexpr Color SLIDER_FILL{0.45f, 0.8f, 1.0f, 1.0f};
constexpr Vec2 DEFAULT_UI_SIZE{100, 40};

// The painter's calls, one per picture: plain numbers cross into the page
// cheaply; the text is read from memory only for texts.
EM_JS(void, PaintClear, (float r, float g, float b), { Module.painter.clear(r, g, b); });
EM_JS(void, PaintPicture,
      (int index, float cx, float cy, float w, float h, float angle, int flipX, int flipY, float r, float g, float b,
       float a, int method, float amount, float slice, float sliceShare),
      {
          Module.painter.picture(index, cx, cy, w, h, angle, flipX, flipY, r, g, b, a, method, amount, slice,
                                 sliceShare);
      });
EM_JS(void, PaintText,
      (const char* text, float px, float x, float cy, int align, float r, float g, float b, float a, float fitWidth),
      { Module.painter.text(UTF8ToString(text), px, x, cy, align, r, g, b, a, fitWidth); });
EM_JS(void, PaintClip, (int left, int top, int width, int height), { Module.painter.clip(left, top, width, height); });
EM_JS(void, PaintUnclip, (), { Module.painter.unclip(); });

} // namespace

void WebSceneRenderer::Draw(const World& world)
{
    const Engine& engine = Engine::Current();
    screenWidth = engine.ScreenWidth();
    screenHeight = engine.ScreenHeight();
    drawn = 0;
    walk.Walk(world);
    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->background : Color{0, 0, 0, 1};
    PaintClear(background.r, background.g, background.b);
    if (camera) {
        for (const SceneWalk::WorldItem& item : walk.WorldItems()) {
            DrawWorldItem(item, *camera);
        }
    }
    for (const SceneObject* object : walk.UiObjects()) {
        DrawUiObject(*object);
    }
}

void WebSceneRenderer::DrawWorldItem(const SceneWalk::WorldItem& item, const Camera& camera)
{
    const SceneObject& object = *item.object;
    const Vec2 screen = camera.WorldToScreenPoint(object.WorldPosition());
    const float unitY = static_cast<float>(screenHeight) / (2 * camera.orthographicSize);
    const float unitX = static_cast<float>(screenWidth) / (2 * camera.orthographicSize * camera.Aspect());
    const Vec3 scale = object.WorldScale();
    const float cy = static_cast<float>(screenHeight) - screen.y;
    if (item.text) {
        const WorldText& text = *object.GetComponent<WorldText>();
        DrawString(text.text, text.height * unitY * std::fabs(scale.y), screen.x, cy, TextAlign::Center, text.color);
        return;
    }
    const SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
    const Placement at{screen.x,
                       cy,
                       sprite.size.x * std::fabs(scale.x) * unitX,
                       sprite.size.y * std::fabs(scale.y) * unitY,
                       -object.WorldRotation(),
                       scale.x < 0,
                       scale.y < 0};
    if (item.clipOwner) {
        DrawClipped(sprite.sprite, at, sprite.color, *item.clipOwner, camera);
    } else {
        DrawPicture(sprite.sprite, at, sprite.color, {});
    }
}

void WebSceneRenderer::DrawClipped(const std::string& name, const Placement& at, Color color,
                                   const SceneObject& clipOwner, const Camera& camera)
{
    const ClipArea& clip = *clipOwner.GetComponent<ClipArea>();
    const float reach = std::max(at.width, at.height);
    for (const ClipArea::Box& box : clip.boxes) {
        const ClipArea::ScreenBox on = clip.OnScreen(box, camera, screenHeight);
        const bool apart = at.cx + reach < static_cast<float>(on.left) ||
                           at.cx - reach > static_cast<float>(on.left + on.width) ||
                           at.cy + reach < static_cast<float>(on.top) ||
                           at.cy - reach > static_cast<float>(on.top + on.height);
        if (apart || on.width <= 0 || on.height <= 0) {
            continue;
        }
        PaintClip(on.left, on.top, on.width, on.height);
        DrawPicture(name, at, color, {});
        PaintUnclip();
    }
}

void WebSceneRenderer::DrawUiObject(const SceneObject& object)
{
    const Image* image = object.GetComponent<Image>();
    const Slider* slider = object.GetComponent<Slider>();
    const Text* text = object.GetComponent<Text>();
    if (!image && !slider && !text) {
        return;
    }
    const Vec2 centre = Canvas::CanvasToScreen(object.WorldPosition().XY());
    const float k = Canvas::ScaleFactor();
    const Vec3 scale = object.WorldScale();
    const UiRect* rect = object.GetComponent<UiRect>();
    Vec2 size = rect ? rect->size : DEFAULT_UI_SIZE;
    if (!rect && image) {
        if (const art::SpriteInfo* info = art::FindSprite(image->ShownSprite())) {
            size = {info->width, info->height};
        }
    }
    const Placement at{centre.x,
                       static_cast<float>(screenHeight) - centre.y,
                       size.x * std::fabs(scale.x) * k,
                       size.y * std::fabs(scale.y) * k,
                       -object.WorldRotation(),
                       scale.x < 0,
                       scale.y < 0};
    const bool imageShown = image && image->enabled;
    if (slider) {
        const std::string& track = imageShown ? image->ShownSprite() : EMPTY;
        DrawPicture(track, at, imageShown ? image->color : SLIDER_TRACK, {});
        const std::string& fill = FillSpriteOf(track);
        DrawPicture(fill, at, fill.empty() ? SLIDER_FILL : (imageShown ? image->color : Color{}),
                    {FillMethod::Horizontal, slider->Normalized()});
    } else if (imageShown) {
        DrawPicture(image->ShownSprite(), at, image->color, {image->fillMethod, image->fillAmount});
    }
    if (text && text->enabled) {
        float x = at.cx;
        if (text->align == TextAlign::Left) {
            x = rect ? at.cx - at.width / 2 : at.cx;
        } else if (text->align == TextAlign::Right) {
            x = rect ? at.cx + at.width / 2 : at.cx;
        }
        DrawString(text->text, text->fontSize * k * std::fabs(scale.y), x, at.cy, text->align, text->color,
                   rect && text->shrinkToFit ? at.width : 0);
    }
}

const std::string& WebSceneRenderer::FillSpriteOf(const std::string& track)
{
    auto it = fillSprites.find(track);
    if (it == fillSprites.end()) {
        const std::string fill = art::BarFillSprite(track);
        it = fillSprites.emplace(track, track.empty() || !art::FindSprite(fill) ? std::string() : fill).first;
    }
    return it->second;
}

int WebSceneRenderer::IndexOf(const std::string& sprite)
{
    if (indices.empty()) {
        const auto& catalogue = art::Sprites();
        for (size_t i = 0; i < catalogue.size(); ++i) {
            indices.emplace(catalogue[i].name, static_cast<int>(i));
        }
    }
    const auto it = indices.find(sprite);
    return it == indices.end() ? -1 : it->second;
}

void WebSceneRenderer::DrawPicture(const std::string& name, const Placement& at, Color color, Fill fill)
{
    if (color.a <= 0 || fill.amount <= 0 || at.width <= 0 || at.height <= 0) {
        return;
    }
    int index = -1;
    float slice = 0;
    float sliceShare = 0;
    if (!name.empty()) {
        index = IndexOf(name);
        if (index < 0) {
            if (reported.insert(name).second) {
                Log::Write("Unknown sprite: " + name);
            }
            return;
        }
        // Borders stay unstretched only on upright, unmirrored pictures, as in the window.
        const art::SpriteInfo& info = art::Sprites()[static_cast<size_t>(index)];
        if (info.slice > 0 && at.angle == 0 && !at.flipX && !at.flipY) {
            const float unit = std::min(at.width / info.width, at.height / info.height);
            slice = std::min({info.slice * unit, at.width / 2, at.height / 2});
            sliceShare = info.slice / info.width;
        }
    }
    ++drawn;
    PaintPicture(index, at.cx, at.cy, at.width, at.height, at.angle, at.flipX, at.flipY, color.r, color.g, color.b,
                 Clamp(color.a, 0, 1), static_cast<int>(fill.method), std::min(fill.amount, 1.0f), slice, sliceShare);
}

void WebSceneRenderer::DrawString(const std::string& text, float pixelSize, float x, float cy, TextAlign align,
                                  Color color, float fitWidth)
{
    if (color.a <= 0 || text.empty()) {
        return;
    }
    ++drawn;
    PaintText(text.c_str(), std::round(pixelSize), x, cy, static_cast<int>(align), color.r, color.g, color.b,
              Clamp(color.a, 0, 1), fitWidth);
}

} // namespace eng
