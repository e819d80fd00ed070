#pragma once

#include "engine/Image.hpp"
#include "engine/Math.hpp"
#include "engine/PictureSource.hpp"
#include "engine/PixelGrid.hpp"
#include "engine/Text.hpp"

#include <array>
#include <cstddef>
#include <string>

namespace eng {

class Camera;
class SceneObject;
class SpriteRenderer;
class WorldText;

// Where the engine's pictures and texts go on the screen, before a backend
// paints them, so the window and the page place everything alike.
class ScreenLayout {
public:
    // `catalog` gives the size of images without a rectangle of their own,
    // and outlives the layout.
    explicit ScreenLayout(const PictureCatalog& catalog) : pictures(catalog) {}

    // Centre and size in pixels (y down), turned clockwise by `angle` degrees.
    struct Placement {
        float cx;
        float cy;
        float width;
        float height;
        float angle = 0;
        bool flipX = false;
        bool flipY = false;
    };
    struct Fill {
        FillMethod method = FillMethod::Horizontal;
        float amount = 1;
    };
    // A sprite, or a plain rectangle when its name is empty.
    struct Picture {
        const std::string* sprite;
        Placement at;
        Color color;
        Fill fill;
    };
    // `x` is the point the alignment holds to; with `fit` the text shrinks to `fitWidth`.
    struct String {
        const std::string* text;
        float pixelSize;
        float x;
        float cy;
        TextAlign align;
        Color color;
        bool fit;
        float fitWidth;
    };
    // What one canvas object shows, in drawing order: a bar's track and fill,
    // or its image; then its text.
    struct UiShow {
        std::array<Picture, 2> pictures{};
        size_t pictureCount = 0;
        bool hasText = false;
        String text{};
    };

    void SetScreen(int width, int height);
    // `stretch` is what a pixel grid over the object asks for.
    Placement WorldSprite(const SceneObject& object, const SpriteRenderer& sprite, const Camera& camera,
                          const ScreenStretch& stretch = {}) const;
    String WorldString(const SceneObject& object, const WorldText& text, const Camera& camera,
                       const ScreenStretch& stretch = {}) const;
    // Valid until the next call.
    const UiShow& UiObject(const SceneObject& object);

private:
    void AddPicture(const std::string& sprite, const Placement& at, Color color, Fill fill);

    inline static const std::string EMPTY;

    const PictureCatalog& pictures;
    UiShow shown;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace eng
