/*
 * Draws one frame by walking the world, asking the layout where each item goes in pixels and
 * passing the numbers to the page's painter. Draw stores the screen size first, because the layout
 * and the clip boxes work from it. World items need a main camera; canvas objects do not, and come
 * later, so they lie on top. Everything painted goes through DrawPicture or DrawString, which drop
 * what would be invisible and count the rest.
 */
#include "engine/backend/web/WebSceneRenderer.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/ClipArea.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "engine/WorldText.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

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

WebSceneRenderer::WebSceneRenderer(const PictureCatalog& catalog) : pictures(catalog), layout(catalog)
{
}

void WebSceneRenderer::Draw(const World& world)
{
    const Engine& engine = Engine::Current();
    screenWidth = engine.ScreenWidth();
    screenHeight = engine.ScreenHeight();
    drawn = 0;
    layout.SetScreen(screenWidth, screenHeight);
    const Camera* camera = Camera::Main();
    // The walk comes before both loops, which read the lists it holds; the camera may be null
    // here.
    walk.Walk(world, camera);
    // Without a main camera the canvas is cleared to black and only the canvas objects are drawn.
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
    // Texts return before the clip owner is looked at, so a clip area has no effect on them. The
    // component is dereferenced unchecked: an item marked as text must have a WorldText, any other
    // a SpriteRenderer.
    if (item.text) {
        DrawString(layout.WorldString(object, *object.GetComponent<WorldText>(), camera));
        return;
    }
    const SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
    const Placement at = layout.WorldSprite(object, sprite, camera);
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
    // The larger side, measured from the centre, covers the picture at any angle, since half the
    // diagonal is never longer than that. A 40 by 30 picture has a half diagonal of 25 and a reach
    // of 40.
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
        // The picture is painted once for each box it may touch, so one lying across two boxes
        // shows in both and adds 2 to the count. The clip is lifted each time, or it would still
        // hold for whatever is drawn next.
        PaintClip(on.left, on.top, on.width, on.height);
        DrawPicture(name, at, color, {});
        PaintUnclip();
    }
}

void WebSceneRenderer::DrawUiObject(const SceneObject& object)
{
    // This refers to the layout's own storage, which the next UiObject call refills, so it is
    // painted in full before returning.
    const ScreenLayout::UiShow& shown = layout.UiObject(object);
    for (size_t i = 0; i < shown.pictureCount; ++i) {
        const ScreenLayout::Picture& picture = shown.pictures[i];
        DrawPicture(*picture.sprite, picture.at, picture.color, picture.fill);
    }
    if (shown.hasText) {
        DrawString(shown.text);
    }
}

void WebSceneRenderer::DrawPicture(const std::string& name, const Placement& at, Color color, Fill fill)
{
    // This comes before the lookup, so an invisible picture with an unknown name is not reported
    // either.
    if (color.a <= 0 || fill.amount <= 0 || at.width <= 0 || at.height <= 0) {
        return;
    }
    // An empty name keeps -1, which stands for a plain rectangle; a found picture puts its
    // catalogue index here.
    int index = -1;
    float slice = 0;
    float sliceShare = 0;
    if (!name.empty()) {
        const PictureInfo* found = pictures.Find(name);
        if (!found) {
            // The insert succeeds only the first time, so a missing sprite drawn every frame is
            // logged once.
            if (reported.insert(name).second) {
                Log::Warn("Unknown sprite: " + name);
            }
            return;
        }
        index = found->index;
        // Borders stay unstretched only on upright, unmirrored pictures, as in the window.
        const PictureInfo& info = *found;
        if (info.slice > 0 && at.angle == 0 && !at.flipX && !at.flipY) {
            // The border grows by the smaller of the two stretches and is capped at half of each
            // side, so opposite borders cannot overlap. A 100 by 50 picture with a slice of 10,
            // drawn at 300 by 100, gets unit 2, a slice of 20 pixels and a share of 0.1 of its own
            // width.
            const float unit = std::min(at.width / info.width, at.height / info.height);
            slice = std::min({info.slice * unit, at.width / 2, at.height / 2});
            sliceShare = info.slice / info.width;
        }
    }
    ++drawn;
    PaintPicture(index, at.cx, at.cy, at.width, at.height, at.angle, at.flipX, at.flipY, color.r, color.g, color.b,
                 Clamp(color.a, 0, 1), static_cast<int>(fill.method), std::min(fill.amount, 1.0f), slice, sliceShare);
}

void WebSceneRenderer::DrawString(const ScreenLayout::String& text)
{
    if (text.color.a <= 0 || text.text->empty()) {
        return;
    }
    ++drawn;
    // The page turns the characters into its own string during the call, so the pointer is not
    // needed afterwards. A fit width of 0 tells the painter that no shrinking was asked for.
    PaintText(text.text->c_str(), std::round(text.pixelSize), text.x, text.cy, static_cast<int>(text.align),
              text.color.r, text.color.g, text.color.b, Clamp(text.color.a, 0, 1), text.fit ? text.fitWidth : 0);
}

} // namespace eng
