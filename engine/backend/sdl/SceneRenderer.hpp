#pragma once

#include "engine/FocusNavigator.hpp"
#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/SceneWalk.hpp"
#include "engine/backend/sdl/SpriteTextures.hpp"
#include "engine/backend/sdl/TextCache.hpp"
#include "engine/render/ScreenLayout.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace eng {

class Canvas;
class Camera;
class SceneObject;
class World;

// Draws the engine's picture components in the scene walk's order. Draws
// into the renderer's viewport, whose size must be the engine's screen size.
// A frame is first listed (what goes where, pictures outside the screen
// left out) and then drawn, so a window can keep its last picture when the
// list did not change.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, SpriteTextures& sprites, TextCache& texts);

    // Lists the world's picture; true when it differs from the last list.
    bool List(const World& world);
    // Draws the last list.
    void DrawListed();
    // Redraws only `area` of a picture that still holds the one before.
    void DrawListed(const SDL_Rect& area);
    // Whether the renderer draws a clipped scaled picture with exactly the
    // pixels of the whole one (OpenGL's scissor does; SDL's software blitter
    // samples a cut picture a little differently, so there the redrawn area
    // grows to hold such pictures whole).
    void SetClipKeepsScaledPixels(bool keeps) { clipKeepsScaledPixels = keeps; }
    // The part of the screen (viewport pixels) where the last list draws
    // differently from the one before it: everything drawn there, before or
    // now, changed. The whole screen when the lists are not comparable.
    SDL_Rect Damage() const;
    // Both, for a frame that is always drawn.
    void Draw(const World& world);
    // Sprites and texts listed in the last frame.
    int DrawnLastFrame() const { return drawn; }

private:
    // A picture placed on the screen: centre and size in pixels (y down),
    // turned clockwise by `angle` degrees.
    struct Placement {
        float cx;
        float cy;
        float width;
        float height;
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    struct Fill {
        FillMethod method = FillMethod::Horizontal;
        float amount = 1;
        friend bool operator==(Fill, Fill) = default;
    };
    enum class Kind : uint8_t { Background, Solid, Picture, Sliced, Radial, Text };
    // One drawing call of the frame, with everything it draws from.
    struct Command {
        Kind kind;
        SDL_Texture* texture;
        const SpriteTextures::Sprite* sprite;
        Placement at;
        Color color;
        Fill fill;
        bool premultiplied;
        // A clip area's box on screen (x, y, w, h); none while w < 0.
        std::array<int, 4> cut{0, 0, -1, -1};
        friend bool operator==(const Command&, const Command&) = default;
    };

    void ListWorldItem(const SceneWalk::WorldItem& item, const Camera& camera);
    void ListClipped(const std::string& sprite, const Placement& at, Color color, const SceneObject& clipOwner,
                     const Camera& camera);
    void ListUiObject(const SceneObject& object);
    // Sizes the text in whole pixels, shrunk where it must fit.
    void ListString(const ScreenLayout::String& text);
    // The keyboard's focus: a bright frame around the focused area.
    void ListFocusRing(const FocusNavigator::Area& focus);
    void ListPicture(const std::string& sprite, const Placement& at, Color color, Fill fill);
    void ListString(const std::string& text, int pixelSize, float x, float cy, TextAlign align, Color color);
    bool OnScreen(const Placement& at) const;
    static Placement PlacementOf(const ScreenLayout::Placement& at);
    void Run(const Command& command);
    void RunUncut(const Command& command);
    void DrawBackground(Color color);
    void DrawTextured(const Command& command);
    void DrawSolid(const Placement& at, Color color, Fill fill);
    void DrawSliced(const SpriteTextures::Sprite& sprite, const Placement& at);
    void DrawRadial(SDL_Texture* texture, const Placement& at, Color color, float amount);
    bool ClipTo(const Placement& at, Fill fill);
    void RestoreClip();
    static bool Scaled(const Command& command);
    SDL_Rect WithWholeScaledPictures(SDL_Rect damaged) const;
    SDL_Rect BoundsOf(const Placement& at) const;
    SDL_Rect Screen() const { return {0, 0, screenWidth, screenHeight}; }
    static SDL_FRect DestOf(const Placement& at);
    void Tint(SDL_Texture* texture, Color color, bool premultiplied);
    void ReportUnknown(const std::string& sprite);

    inline static const std::string EMPTY;

    SDL_Renderer* renderer;
    SpriteTextures& sprites;
    TextCache& texts;
    SceneWalk walk;
    ScreenLayout layout;
    std::vector<Command> commands;
    std::vector<Command> previous;
    // The area being redrawn; every clip stays inside it.
    SDL_Rect area{0, 0, 0, 0};
    bool partial = false;
    bool clipKeepsScaledPixels = false;
    std::unordered_set<std::string> reported;
    int screenWidth = 0;
    int screenHeight = 0;
    int drawn = 0;
};

} // namespace eng
