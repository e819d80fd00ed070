#pragma once

#include "engine/FocusNavigator.hpp"
#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Canvas;
class Camera;
class SceneObject;
class World;

// Draws the engine's picture components: the world's sprites and texts by
// sorting order, then depth (further away first), then creation; then every
// canvas by its sorting order, each in the order of its object tree. Draws
// into the renderer's viewport, whose size must be the engine's screen size.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextCache& texts);

    void Draw(const World& world);
    // Sprites and texts drawn in the last frame.
    int DrawnLastFrame() const { return drawn; }

private:
    struct WorldItem {
        const SceneObject* object;
        int order;
        float depth;
        uint64_t serial;
        bool text;
        // The nearest ancestor whose clip area cuts this picture, if any.
        const SceneObject* clipOwner;
    };
    struct CanvasItem {
        const SceneObject* object;
        int order;
    };
    // A picture placed on the screen: centre and size in pixels (y down),
    // turned clockwise by `angle` degrees.
    struct Placement {
        float cx;
        float cy;
        float width;
        float height;
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
    };
    struct Fill {
        FillMethod method = FillMethod::Horizontal;
        float amount = 1;
    };

    void Collect(const SceneObject& object, const SceneObject* clipOwner);
    void DrawWorldItem(const WorldItem& item, const Camera& camera);
    void DrawClipped(const std::string& sprite, const Placement& at, Color color, const SceneObject& clipOwner,
                     const Camera& camera);
    void DrawCanvasTree(const SceneObject& object);
    void DrawUiObject(const SceneObject& object);
    // The keyboard's focus: a bright frame around the focused area.
    void DrawFocusRing(const FocusNavigator::Area& area);
    void DrawPicture(const std::string& sprite, const Placement& at, Color color, Fill fill);
    void DrawSolid(const Placement& at, Color color, Fill fill);
    void DrawSliced(const SpriteTextures::Sprite& sprite, const Placement& at);
    void DrawRadial(SDL_Texture* texture, const Placement& at, Color color, float amount);
    void DrawString(const std::string& text, int pixelSize, float x, float cy, TextAlign align, Color color);
    // The largest pixel size up to `pixelSize` at which the text is no wider than `width`.
    int FittedSize(const std::string& text, int pixelSize, TextAlign align, float width);
    bool ClipTo(const Placement& at, Fill fill);
    static SDL_FRect DestOf(const Placement& at);
    void Tint(SDL_Texture* texture, Color color, bool premultiplied);
    void ReportUnknown(const std::string& sprite);
    // The fill sprite drawn over a bar's track, empty when it has none.
    const std::string& FillSpriteOf(const std::string& track);

    inline static const std::string EMPTY;

    SDL_Renderer* renderer;
    SpriteTextures& sprites;
    TextCache& texts;
    std::vector<WorldItem> worldItems;
    std::vector<CanvasItem> canvases;
    std::unordered_set<std::string> reported;
    std::unordered_map<std::string, std::string> fillSprites;
    int screenWidth = 0;
    int screenHeight = 0;
    int drawn = 0;
};

} // namespace eng
