/*
 * Turns a world into a flat list of drawing commands, then runs that list on the SDL renderer.
 * List fills `commands` in drawing order and keeps the list before it in `previous`, from which
 * Damage works out the area that changed. DrawListed replays the whole list, or just the commands
 * touching a damaged area, while `area` and `partial` make the clip helpers stay inside it.
 * Commands hold bare texture and sprite pointers, so they must be run before the next List, which
 * lets the caches replace what they point to.
 */
#include "engine/backend/sdl/SceneRenderer.hpp"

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

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

constexpr float PI = 3.14159265358979f;
// DrawRadial makes 65 evenly spaced angles (0 to 64) and adds up to four corners, 69 in all, which
// fits the 72 of RADIAL_POINTS. Its arrays have that fixed size, so more angles there need more
// room here.
constexpr int RADIAL_STEPS = 64;
// Steps of the full turn plus the four corners, the centre and the end.
constexpr size_t RADIAL_POINTS = RADIAL_STEPS + 8;
constexpr Color FOCUS_RING{1.0f, 0.92f, 0.45f, 1.0f};
// Canvas units, outside the button's area.
constexpr float FOCUS_RING_WIDTH = 4;
// How much further than half its longer side a turned picture can reach:
// half a square's diagonal less half its side.
constexpr float TURNED_REACH = 0.21f;

Uint8 Byte(float v)
{
    // Clamped before scaling, so 1.2 gives 255 instead of wrapping round; 0.5 gives 128.
    return static_cast<Uint8>(std::lround(Clamp(v, 0, 1) * 255));
}

SDL_RendererFlip FlipOf(const ScreenLayout::Placement& at)
{
    // Built as an int because SDL's enum has no name for both flips together.
    int flip = SDL_FLIP_NONE;
    if (at.flipX) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (at.flipY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    return static_cast<SDL_RendererFlip>(flip);
}

bool Visible(Color c)
{
    return c.a > 0;
}

// Whole pixels: pieces laid edge to edge (frame, tiles, slices) round their
// shared edge the same way, so no gap or overlap shows between them.
float Snap(float v)
{
    return std::round(v);
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* r, SpriteTextures& s, TextCache& t)
    : renderer(r), sprites(s), texts(t), layout(s.Pictures())
{
}

// Builds the list for this frame without drawing it, and returns whether it differs from the one
// before. Later commands cover earlier ones: background, world, UI, then the focus ring.
bool SceneRenderer::List(const World& world)
{
    const Engine& engine = Engine::Current();
    screenWidth = engine.ScreenWidth();
    screenHeight = engine.ScreenHeight();
    layout.SetScreen(screenWidth, screenHeight);
    drawn = 0;
    // Before any look-up: textures drawn again replace the ones the last list used.
    sprites.EndFrame();
    // The last list becomes `previous`, and the storage of the one before it is reused for the new
    // list.
    previous.swap(commands);
    commands.clear();
    const Camera* camera = Camera::Main();
    walk.Walk(world, camera);
    const Color background = camera ? camera->background : Color{0, 0, 0, 1};
    commands.push_back({Kind::Background, nullptr, nullptr, {}, background, {}, false});
    // Without a camera there is no way to place world items, but the UI is still listed over a
    // black background.
    if (camera) {
        for (const SceneWalk::WorldItem& item : walk.WorldItems()) {
            ListWorldItem(item, *camera);
        }
    }
    for (const SceneObject* object : walk.UiObjects()) {
        ListUiObject(*object);
    }
    if (FocusNavigator::Area focus; engine.Focus().FocusedArea(focus)) {
        ListFocusRing(focus);
    }
    // Runs after the last text look-up of the list, unlike the sprites' EndFrame, which has to
    // come before the first.
    texts.EndFrame();
    return commands != previous;
}

void SceneRenderer::DrawListed()
{
    partial = false;
    for (const Command& command : commands) {
        Run(command);
    }
}

void SceneRenderer::DrawListed(const SDL_Rect& damaged)
{
    area = clipKeepsScaledPixels ? damaged : WithWholeScaledPictures(damaged);
    partial = true;
    SDL_RenderSetClipRect(renderer, &area);
    for (const Command& command : commands) {
        // The background has no placement of its own, so it counts as covering the whole area.
        const SDL_Rect bounds = command.kind == Kind::Background ? area : BoundsOf(command.at);
        if (SDL_HasIntersection(&bounds, &area)) {
            Run(command);
        }
    }
    partial = false;
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool SceneRenderer::Scaled(const Command& command)
{
    if (command.kind != Kind::Picture && command.kind != Kind::Sliced) {
        return false;
    }
    // Compares the rounded size: a 64-texel sprite reaching from 10 to 74.3 covers 64 whole pixels
    // and is not scaled. A sliced picture counts as scaled at every size, since its pieces are
    // stretched separately.
    const SDL_FRect dest = DestOf(command.at);
    return command.kind == Kind::Sliced || std::lround(dest.w) != command.sprite->width ||
           std::lround(dest.h) != command.sprite->height;
}

// A scaled blit cut by a clip samples its picture a little differently from
// the whole one, so a seam would show where the redrawn area ends; pictures
// drawn scaled are redrawn whole instead. Pixel-for-pixel ones cut exactly.
SDL_Rect SceneRenderer::WithWholeScaledPictures(SDL_Rect damaged) const
{
    // Taking in one picture can make the area touch another that was already passed over, so the
    // list is gone through until nothing grows. The area only ever grows towards the bounds of a
    // finite list, so this ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Command& command : commands) {
            if (command.kind == Kind::Background || !Scaled(command)) {
                continue;
            }
            const SDL_Rect bounds = BoundsOf(command.at);
            SDL_Rect both{0, 0, 0, 0};
            if (SDL_HasIntersection(&bounds, &damaged)) {
                SDL_UnionRect(&bounds, &damaged, &both);
                grew = grew || !SDL_RectEquals(&both, &damaged);
                damaged = both;
            }
        }
    }
    return damaged;
}

SDL_Rect SceneRenderer::BoundsOf(const Placement& at) const
{
    // Filtering and rounding to whole pixels reach a pixel past the edges.
    constexpr float MARGIN = 2;
    // A 10 x 10 picture at (20, 20) reaches 5 + 2 either way, from 13 to 27. Turned by any angle
    // it reaches 7.07 + 2, which is rounded outward to 10 and 30.
    const float halfW = (at.angle == 0 ? at.width / 2 : std::hypot(at.width, at.height) / 2) + MARGIN;
    const float halfH = (at.angle == 0 ? at.height / 2 : std::hypot(at.width, at.height) / 2) + MARGIN;
    const int left = static_cast<int>(std::floor(at.cx - halfW));
    const int top = static_cast<int>(std::floor(at.cy - halfH));
    return {left, top, static_cast<int>(std::ceil(at.cx + halfW)) - left, static_cast<int>(std::ceil(at.cy + halfH)) - top};
}

SDL_Rect SceneRenderer::Damage() const
{
    const SDL_Rect screen = Screen();
    // The lists are compared position by position, which says nothing once an item was added or
    // removed, so everything is redrawn.
    if (commands.size() != previous.size()) {
        return screen;
    }
    SDL_Rect damage{0, 0, 0, 0};
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i] == previous[i]) {
            continue;
        }
        if (commands[i].kind == Kind::Background || previous[i].kind == Kind::Background) {
            return screen;
        }
        // Both places count: the new one to show the change, the old one to uncover what lay
        // behind it.
        for (const Command* changed : {&commands[i], &previous[i]}) {
            const SDL_Rect bounds = BoundsOf(changed->at);
            SDL_UnionRect(&damage, &bounds, &damage);
        }
    }
    SDL_Rect onScreen{0, 0, 0, 0};
    // Items partly off the screen stretch the union past its edges. With nothing changed the
    // result is an empty rectangle.
    SDL_IntersectRect(&damage, &screen, &onScreen);
    return onScreen;
}

void SceneRenderer::Draw(const World& world)
{
    List(world);
    DrawListed();
}

void SceneRenderer::ListWorldItem(const SceneWalk::WorldItem& item, const Camera& camera)
{
    const SceneObject& object = *item.object;
    // The components are used without a null check: an item marked as text must have a WorldText,
    // and any other a SpriteRenderer.
    if (item.text) {
        ListString(layout.WorldString(object, *object.GetComponent<WorldText>(), camera));
        return;
    }
    const SpriteRenderer& sprite = *object.GetComponent<SpriteRenderer>();
    const Placement at = PlacementOf(layout.WorldSprite(object, sprite, camera));
    if (item.clipOwner) {
        ListClipped(sprite.sprite, at, sprite.color, *item.clipOwner, camera);
    } else {
        ListPicture(sprite.sprite, at, sprite.color, {});
    }
}

SceneRenderer::Placement SceneRenderer::PlacementOf(const ScreenLayout::Placement& at)
{
    return {at.cx, at.cy, at.width, at.height, at.angle, FlipOf(at)};
}

// One copy of the picture for each box of the clip area it meets, cut to it.
void SceneRenderer::ListClipped(const std::string& name, const Placement& at, Color color,
                                const SceneObject& clipOwner, const Camera& camera)
{
    // A turned picture reaches as far as its diagonal.
    const float reach = at.angle == 0 ? 0 : std::max(at.width, at.height) * TURNED_REACH;
    // The left and top are rounded down and the far edges up, so a partly covered pixel still
    // belongs to the rectangle.
    const float left = std::floor(at.cx - at.width / 2 - reach);
    const float top = std::floor(at.cy - at.height / 2 - reach);
    const SDL_Rect picture{static_cast<int>(left), static_cast<int>(top),
                           static_cast<int>(std::ceil(at.cx + at.width / 2 + reach - left)),
                           static_cast<int>(std::ceil(at.cy + at.height / 2 + reach - top))};
    // The walk names a clip owner only while its clip area is there.
    const ClipArea* clip = clipOwner.GetComponent<ClipArea>();
    if (clip == nullptr) {
        return;
    }
    for (const ClipArea::Box& box : clip->boxes) {
        const ClipArea::ScreenBox on = clip->OnScreen(box, camera, screenHeight);
        const SDL_Rect cut{on.left, on.top, on.width, on.height};
        SDL_Rect shown{};
        if (SDL_IntersectRect(&cut, &picture, &shown) == SDL_FALSE) {
            continue;
        }
        // ListPicture may add nothing, for a transparent colour or an unknown sprite, and the cut
        // must not land on an earlier command then. A picture meeting two boxes is listed twice,
        // each time with its own cut.
        const size_t before = commands.size();
        ListPicture(name, at, color, {});
        if (commands.size() > before) {
            commands.back().cut = {shown.x, shown.y, shown.w, shown.h};
        }
    }
}

void SceneRenderer::ListFocusRing(const FocusNavigator::Area& focus)
{
    const float k = Canvas::ScaleFactor();
    const float width = focus.size.x;
    const float height = focus.size.y;
    // At least one pixel, so the ring does not vanish on a small canvas: at a scale of 0.2 the 4
    // units would be 0.8 pixels.
    const float line = std::max(1.0f, FOCUS_RING_WIDTH * k);
    const float cx = focus.centre.x;
    // The focus centre is measured from the bottom and placements from the top: on a 720 pixel
    // high screen, 100 becomes 620.
    const float cy = static_cast<float>(screenHeight) - focus.centre.y;
    const float outerW = width + 2 * line;
    const float outerH = height + 2 * line;
    // Around a 100 x 40 area with a line of 4, the outer size is 108 x 48. The top side is centred
    // 22 above the middle and runs from 24 to 20 above it, so it just touches the area. The sides
    // overlap at the corners, which does not show because the ring is opaque.
    const std::array<Placement, 4> sides{{{cx, cy - (outerH - line) / 2, outerW, line},
                                          {cx, cy + (outerH - line) / 2, outerW, line},
                                          {cx - (outerW - line) / 2, cy, line, outerH},
                                          {cx + (outerW - line) / 2, cy, line, outerH}}};
    for (const Placement& side : sides) {
        ListPicture(EMPTY, side, FOCUS_RING, {});
    }
}

void SceneRenderer::ListUiObject(const SceneObject& object)
{
    const ScreenLayout::UiShow& shown = layout.UiObject(object);
    for (size_t i = 0; i < shown.pictureCount; ++i) {
        const ScreenLayout::Picture& picture = shown.pictures[i];
        ListPicture(*picture.sprite, PlacementOf(picture.at), picture.color, {picture.fill.method, picture.fill.amount});
    }
    // Listed after the object's own pictures, so the text lies over them.
    if (shown.hasText) {
        ListString(shown.text);
    }
}

void SceneRenderer::ListString(const ScreenLayout::String& text)
{
    int pixels = static_cast<int>(std::lround(text.pixelSize));
    if (text.fit) {
        pixels = texts.FittedSize(*text.text, pixels, text.align, text.fitWidth);
    }
    ListString(*text.text, pixels, text.x, text.cy, text.align, text.color);
}

void SceneRenderer::ListPicture(const std::string& name, const Placement& at, Color color, Fill fill)
{
    // Drops what could not show. It also guarantees a positive width and height for the drawing
    // code, which divides by them.
    if (!Visible(color) || fill.amount <= 0 || at.width <= 0 || at.height <= 0 || !OnScreen(at)) {
        return;
    }
    // A picture without a name is a plain coloured shape and needs no texture.
    if (name.empty()) {
        ++drawn;
        commands.push_back({Kind::Solid, nullptr, nullptr, at, color, fill, false});
        return;
    }
    const SDL_FRect dest = DestOf(at);
    // Asks with the same rounded size the picture will be drawn at, the one Scaled later compares
    // with the texture's.
    const SpriteTextures::Sprite* sprite = sprites.FindShown(name, static_cast<int>(std::lround(dest.w)),
                                                             static_cast<int>(std::lround(dest.h)));
    if (!sprite) {
        ReportUnknown(name);
        return;
    }
    ++drawn;
    Kind kind = Kind::Picture;
    // A partial radial fill comes before slicing, and a full one is drawn like any other picture.
    // DrawSliced knows neither angle nor flip, so a turned or flipped picture with slices is drawn
    // whole instead.
    if (fill.method == FillMethod::Radial && fill.amount < 1) {
        kind = Kind::Radial;
    } else if (sprite->info->slice > 0 && at.angle == 0 && at.flip == SDL_FLIP_NONE) {
        kind = Kind::Sliced;
    }
    commands.push_back({kind, sprite->texture, sprite, at, color, fill, sprites.Premultiplied()});
}

void SceneRenderer::ListString(const std::string& text, int pixelSize, float x, float cy, TextAlign align, Color color)
{
    if (!Visible(color)) {
        return;
    }
    const TextCache::Rendered* rendered = texts.Get(text, pixelSize, align);
    if (!rendered) {
        return;
    }
    const float w = static_cast<float>(rendered->width);
    const float h = static_cast<float>(rendered->height);
    // The alignment decides which point of the text x names. With x at 200 and a width of 60,
    // left-aligned text covers 200 to 260, centred 170 to 230 and right-aligned 140 to 200.
    float left = x - w / 2;
    if (align == TextAlign::Left) {
        left = x;
    } else if (align == TextAlign::Right) {
        left = x - w;
    }
    const Placement at{left + w / 2, cy, w, h};
    if (!OnScreen(at)) {
        return;
    }
    ++drawn;
    commands.push_back({Kind::Text, rendered->texture, nullptr, at, color, {}, false});
}

bool SceneRenderer::OnScreen(const Placement& at) const
{
    // A turned picture stays inside the circle through its corners.
    const float halfW = at.angle == 0 ? at.width / 2 : std::hypot(at.width, at.height) / 2;
    const float halfH = at.angle == 0 ? at.height / 2 : halfW;
    // Touching an edge counts as being on the screen, so an item is dropped only when it lies
    // wholly outside.
    return at.cx + halfW >= 0 && at.cx - halfW <= static_cast<float>(screenWidth) && at.cy + halfH >= 0 &&
           at.cy - halfH <= static_cast<float>(screenHeight);
}

void SceneRenderer::Run(const Command& command)
{
    // A negative width means the command has no cut of its own.
    if (command.cut[2] >= 0) {
        // A clip area's box; inside a partial redraw, only where both allow.
        const SDL_Rect box{command.cut[0], command.cut[1], command.cut[2], command.cut[3]};
        // SDL keeps just one clip rectangle, so the box and the redrawn area have to be joined
        // into one by hand.
        SDL_Rect cut = box;
        if (partial && SDL_IntersectRect(&box, &area, &cut) == SDL_FALSE) {
            return;
        }
        SDL_RenderSetClipRect(renderer, &cut);
        RunUncut(command);
        RestoreClip();
        return;
    }
    RunUncut(command);
}

void SceneRenderer::RunUncut(const Command& command)
{
    switch (command.kind) {
    case Kind::Background: DrawBackground(command.color); break;
    case Kind::Solid: DrawSolid(command.at, command.color, command.fill); break;
    case Kind::Radial: DrawRadial(command.texture, command.at, command.color, command.fill.amount); break;
    case Kind::Picture:
    case Kind::Sliced:
    case Kind::Text: DrawTextured(command); break;
    }
}

void SceneRenderer::DrawBackground(Color color)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), 255);
    // No rectangle means the whole viewport, but the clip still applies, so a partial redraw
    // clears only its own area.
    SDL_RenderFillRect(renderer, nullptr);
    // Untextured shapes (dimming layers, plain bars) blend with what is under them.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::DrawTextured(const Command& command)
{
    const Placement& at = command.at;
    // The tint is state of the texture, which several commands may share, so it is set before each
    // draw.
    Tint(command.texture, command.color, command.premultiplied);

    if (command.kind == Kind::Text) {
        // Text keeps its exact position, without the rounding to whole pixels that DestOf does,
        // and ignores any fill.
        const SDL_FRect dest{at.cx - at.width / 2, at.cy - at.height / 2, at.width, at.height};
        SDL_RenderCopyF(renderer, command.texture, nullptr, &dest);
        return;
    }
    const bool clipped = ClipTo(at, command.fill);
    if (command.kind == Kind::Sliced) {
        DrawSliced(*command.sprite, at);
    } else {
        const SDL_FRect dest = DestOf(at);
        // The angle is in degrees clockwise, and with no centre given SDL turns the picture about
        // the middle of its rectangle.
        SDL_RenderCopyExF(renderer, command.texture, nullptr, &dest, at.angle, nullptr, at.flip);
    }
    if (clipped) {
        RestoreClip();
    }
}

void SceneRenderer::DrawSolid(const Placement& at, Color color, Fill fill)
{
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const float turn = static_cast<float>(at.angle) * PI / 180;
    const float cosT = std::cos(turn);
    const float sinT = std::sin(turn);
    const auto corner = [&](float sx, float sy) {
        const float ox = sx * at.width / 2;
        const float oy = sy * at.height / 2;
        // With y pointing down, a positive angle turns clockwise, as in SDL's own turned copies.
        // For a 100 x 20 shape at 90 degrees, the top right corner (50, -10) moves to (10, 50),
        // the bottom right.
        return SDL_Vertex{{at.cx + ox * cosT - oy * sinT, at.cy + ox * sinT + oy * cosT}, c, {0, 0}};
    };
    const std::array<SDL_Vertex, 4> quad{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    constexpr std::array<int, 6> TRIANGLES{0, 1, 2, 0, 2, 3};
    const bool clipped = ClipTo(at, fill);
    SDL_RenderGeometry(renderer, nullptr, quad.data(), static_cast<int>(quad.size()), TRIANGLES.data(),
                       static_cast<int>(TRIANGLES.size()));
    if (clipped) {
        RestoreClip();
    }
}

SDL_FRect SceneRenderer::DestOf(const Placement& at)
{
    // A turned picture shares no straight pixel edge with a neighbour, so it keeps its exact size.
    if (at.angle != 0) {
        return {at.cx - at.width / 2, at.cy - at.height / 2, at.width, at.height};
    }
    const float left = Snap(at.cx - at.width / 2);
    const float top = Snap(at.cy - at.height / 2);
    // The size is the distance between rounded edges, not a rounded size: from 10.4 to 20.6
    // becomes 10 to 21, and a neighbour starting at 20.6 starts at 21 too.
    return {left, top, Snap(at.cx + at.width / 2) - left, Snap(at.cy + at.height / 2) - top};
}

// Limits drawing to the filled part of a picture. Returns true when it set a clip, and the caller
// then has to call RestoreClip after drawing.
bool SceneRenderer::ClipTo(const Placement& at, Fill fill)
{
    if (fill.amount >= 1) {
        return false;
    }
    const float left = at.cx - at.width / 2;
    const float top = at.cy - at.height / 2;
    SDL_Rect clip{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                  static_cast<int>(std::ceil(at.width)) + 1, static_cast<int>(std::ceil(at.height)) + 1};
    // A vertical fill rises from the bottom: with the top at 100, a height of 40 and an amount of
    // 0.25, rows 130 to 139 show.
    if (fill.method == FillMethod::Vertical) {
        const float shown = at.height * fill.amount;
        clip.y = static_cast<int>(std::lround(top + at.height - shown));
        clip.h = static_cast<int>(std::lround(top + at.height)) - clip.y;
    } else {
        // Otherwise the fill grows from the left: with a left edge at 100, a width of 80 and an
        // amount of 0.5, the clip is 40 wide.
        clip.w = static_cast<int>(std::lround(left + at.width * fill.amount)) - clip.x;
    }
    // Setting a clip replaces the one of the partial redraw, so the fill is cut to the area first.
    if (partial) {
        SDL_Rect inside{0, 0, 0, 0};
        SDL_IntersectRect(&clip, &area, &inside);
        clip = inside;
    }
    SDL_RenderSetClipRect(renderer, &clip);
    return true;
}

void SceneRenderer::RestoreClip()
{
    SDL_RenderSetClipRect(renderer, partial ? &area : nullptr);
}

void SceneRenderer::DrawSliced(const SpriteTextures::Sprite& sprite, const Placement& at)
{
    // Screen pixels per unit of the picture, taken from the tighter direction so corners keep
    // their shape. A 40 x 40 picture with a slice of 10, shown at 200 x 80, has a unit of 2. From
    // a texture 80 texels wide, corners of 20 texels become corners of 20 pixels, and the middle
    // stretches over 160 x 40.
    const float unit = std::min(at.width / sprite.info->width, at.height / sprite.info->height);
    const float texelsPerUnit = static_cast<float>(sprite.width) / sprite.info->width;
    // The corners leave at least one line of texels between them to stretch:
    // corners meeting in the middle would leave a stretched area with nothing to show.
    const int source = std::min({static_cast<int>(std::lround(sprite.info->slice * texelsPerUnit)),
                                 (sprite.width - 1) / 2, (sprite.height - 1) / 2});
    // Starts from the limited `source`, so corners cut down in the texture shrink on screen as
    // well. Half the shown size is the most they may take, or opposite corners would overlap.
    const float dest = std::min({static_cast<float>(source) / texelsPerUnit * unit, at.width / 2, at.height / 2});
    const std::array<int, 4> sx{0, source, sprite.width - source, sprite.width};
    const std::array<int, 4> sy{0, source, sprite.height - source, sprite.height};
    const float left = at.cx - at.width / 2;
    const float top = at.cy - at.height / 2;
    const std::array<float, 4> dx{Snap(left), Snap(left + dest), Snap(left + at.width - dest), Snap(left + at.width)};
    const std::array<float, 4> dy{Snap(top), Snap(top + dest), Snap(top + at.height - dest), Snap(top + at.height)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t col = 0; col < 3; ++col) {
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A slice that rounds to no texels leaves empty border pieces; the middle piece then
            // covers the whole picture alone.
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) {
                SDL_RenderCopyF(renderer, sprite.texture, &src, &dst);
            }
        }
    }
}

void SceneRenderer::DrawRadial(SDL_Texture* texture, const Placement& at, Color color, float amount)
{
    // A fan from the centre, starting straight up and running clockwise.
    std::array<float, RADIAL_POINTS> angles{};
    size_t count = 0;
    const float end = amount * 2 * PI;
    const float hw = at.width / 2;
    const float hh = at.height / 2;
    // The angle from straight up to the top right corner: a quarter of pi for a square, larger for
    // a wide picture. The other three corners follow by symmetry.
    const float corner = std::atan2(hw, hh);
    for (int i = 0; i <= RADIAL_STEPS; ++i) {
        // Steps past the end all collapse onto it: at an amount of 0.25 the end is reached at step
        // 16, and the 48 after it repeat the same angle.
        angles[count++] = std::min(end, 2 * PI * static_cast<float>(i) / RADIAL_STEPS);
    }
    // Triangles have straight outer edges, so without a point at each corner the fan would cut the
    // corner off.
    for (const float c : {corner, PI - corner, PI + corner, 2 * PI - corner}) {
        if (c < end) {
            angles[count++] = c;
        }
    }
    std::sort(angles.begin(), angles.begin() + static_cast<std::ptrdiff_t>(count));

    const bool premultiplied = sprites.Premultiplied();
    const float a = Clamp(color.a, 0, 1);
    // For premultiplied textures the colour has to carry the alpha too: white at half alpha
    // becomes 128 in all four channels.
    const float tint = premultiplied ? a : 1;
    const SDL_Color vertexColour{Byte(color.r * tint), Byte(color.g * tint), Byte(color.b * tint), Byte(a)};
    const float turn = static_cast<float>(at.angle) * PI / 180;
    const float cosT = std::cos(turn);
    const float sinT = std::sin(turn);
    // Takes an offset from the centre of the unturned picture. The texture position comes from
    // that offset before turning, so the image turns together with its outline.
    const auto vertex = [&](float ox, float oy) {
        return SDL_Vertex{{at.cx + ox * cosT - oy * sinT, at.cy + ox * sinT + oy * cosT},
                          vertexColour,
                          // SDL refuses the whole fan if rounding puts one coordinate outside 0..1.
                          {Clamp(0.5f + ox / at.width, 0, 1), Clamp(0.5f + oy / at.height, 0, 1)}};
    };
    std::array<SDL_Vertex, RADIAL_POINTS * 3> triangles{};
    size_t used = 0;
    const auto rim = [&](float angle) {
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
        // The ray stops at whichever edge it meets first. For half sizes of 50 and 20, the 45
        // degree ray takes the shorter length of 28.3 and ends at (20, -20). The 1e9 stands in for
        // a ray parallel to an edge, avoiding a division by nearly zero.
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return vertex(dx * t, dy * t);
    };
    for (size_t i = 0; i + 1 < count; ++i) {
        // Skips the repeated angles left by the clamped steps, and a corner that falls exactly on
        // a step.
        if (angles[i + 1] <= angles[i]) {
            continue;
        }
        triangles[used++] = vertex(0, 0);
        triangles[used++] = rim(angles[i]);
        triangles[used++] = rim(angles[i + 1]);
    }
    // The vertices already carry the tint, so the texture's own is put back to neutral after
    // whatever an earlier command set.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(used), nullptr, 0);
}

void SceneRenderer::Tint(SDL_Texture* texture, Color color, bool premultiplied)
{
    const float a = Clamp(color.a, 0, 1);
    // With premultiplied texels, (1, 0.5, 0) at half alpha is set as (128, 64, 0) with alpha 128;
    // otherwise the colour stays as given and only the alpha is halved.
    const float k = premultiplied ? a : 1;
    SDL_SetTextureColorMod(texture, Byte(color.r * k), Byte(color.g * k), Byte(color.b * k));
    SDL_SetTextureAlphaMod(texture, Byte(a));
}

void SceneRenderer::ReportUnknown(const std::string& sprite)
{
    // The insertion succeeds only the first time, so a missing sprite is logged once and not on
    // every frame.
    if (reported.insert(sprite).second) {
        Log::Warn("Unknown sprite: " + sprite);
    }
}

} // namespace eng
