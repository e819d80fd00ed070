/*
 * Works out where world and canvas objects go in screen pixels, y down, and paints nothing itself.
 * World objects pass through the camera and a stretch, canvas objects through the canvas scale,
 * and both need the height given to SetScreen. The world methods return values, while UiObject
 * refills one shared UiShow on each call.
 */
#include "engine/render/ScreenLayout.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/UiRect.hpp"
#include "engine/WorldText.hpp"

#include <cmath>

namespace eng {

namespace {

constexpr Color SLIDER_TRACK{0.08f, 0.07f, 0.18f, 0.85f};
constexpr Color SLIDER_FILL{0.45f, 0.8f, 1.0f, 1.0f};
constexpr Vec2 DEFAULT_UI_SIZE{100, 40};

} // namespace

void ScreenLayout::SetScreen(int width, int height)
{
    screenWidth = width;
    screenHeight = height;
}

ScreenLayout::Placement ScreenLayout::WorldSprite(const SceneObject& object, const SpriteRenderer& sprite,
                                                  const Camera& camera, const ScreenStretch& stretch) const
{
    const Vec2 screen = camera.WorldToScreenPoint(object.WorldPosition());
    // The camera's point has y up, so it is mirrored before the stretch: y 200 on a screen 600
    // high becomes 400.
    const Vec2 centre = stretch.Apply({screen.x, static_cast<float>(screenHeight) - screen.y});
    // Pixels per world unit, with orthographicSize as half the visible height: size 5 on a screen
    // 600 high gives 60. The visible width follows from the camera's aspect.
    const float unitY = static_cast<float>(screenHeight) / (2 * camera.orthographicSize);
    const float unitX = static_cast<float>(screenWidth) / (2 * camera.orthographicSize * camera.Aspect());
    const Vec3 scale = object.WorldScale();
    // A negative scale mirrors the picture through the flip flags, so the size uses its absolute
    // value. The angle changes sign because a placement turns clockwise.
    return {centre.x,
            centre.y,
            sprite.size.x * std::fabs(scale.x) * unitX * stretch.scale,
            sprite.size.y * std::fabs(scale.y) * unitY * stretch.scale,
            -object.WorldRotation(),
            scale.x < 0,
            scale.y < 0};
}

ScreenLayout::String ScreenLayout::WorldString(const SceneObject& object, const WorldText& text, const Camera& camera,
                                               const ScreenStretch& stretch) const
{
    const Vec2 screen = camera.WorldToScreenPoint(object.WorldPosition());
    const Vec2 centre = stretch.Apply({screen.x, static_cast<float>(screenHeight) - screen.y});
    const float unitY = static_cast<float>(screenHeight) / (2 * camera.orthographicSize);
    const float pixels = text.height * unitY * std::fabs(object.WorldScale().y) * stretch.scale;
    // The string is pointed to, not copied, so the component must outlive the use of this result.
    return {&text.text, pixels, centre.x, centre.y, TextAlign::Center, text.color, false, 0};
}

const ScreenLayout::UiShow& ScreenLayout::UiObject(const SceneObject& object)
{
    // Old entries stay in the array, so readers must stop at pictureCount and check hasText.
    shown.pictureCount = 0;
    shown.hasText = false;
    const Image* image = object.GetComponent<Image>();
    const Slider* slider = object.GetComponent<Slider>();
    const Text* text = object.GetComponent<Text>();
    if (!image && !slider && !text) {
        return shown;
    }
    const Vec2 centre = Canvas::CanvasToScreen(object.WorldPosition().XY());
    const float k = Canvas::ScaleFactor();
    const Vec3 scale = object.WorldScale();
    const UiRect* rect = object.GetComponent<UiRect>();
    Vec2 size = rect ? rect->size : DEFAULT_UI_SIZE;
    // Without a UiRect the size is that of the shown sprite, even if the image is disabled; the
    // default remains when there is no image or the catalogue lacks the sprite.
    if (!rect && image) {
        if (const PictureInfo* info = pictures.Find(image->ShownSprite())) {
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
        AddPicture(track, at, imageShown ? image->color : SLIDER_TRACK, {});
        // The fill uses its own sprite only over a track that has one, and only if the catalogue
        // knows it; otherwise it is a plain rectangle in SLIDER_FILL.
        const bool hasFill = !track.empty() && pictures.Find(slider->fillSprite) != nullptr;
        const std::string& fill = hasFill ? slider->fillSprite : EMPTY;
        AddPicture(fill, at, fill.empty() ? SLIDER_FILL : (imageShown ? image->color : Color{}),
                   {FillMethod::Horizontal, slider->Normalized()});
    } else if (imageShown) {
        AddPicture(image->ShownSprite(), at, image->color, {image->fillMethod, image->fillAmount});
    }
    if (text && text->enabled) {
        float x = at.cx;
        // Only a UiRect gives edges to align to; without one the text holds to the centre. A
        // rectangle 200 wide centred at 300 puts left-aligned text at 200 and right-aligned text
        // at 400.
        if (text->align == TextAlign::Left) {
            x = rect ? at.cx - at.width / 2 : at.cx;
        } else if (text->align == TextAlign::Right) {
            x = rect ? at.cx + at.width / 2 : at.cx;
        }
        shown.hasText = true;
        shown.text = {&text->text, text->fontSize * k * std::fabs(scale.y), x, at.cy, text->align, text->color,
                      rect && text->shrinkToFit, at.width};
    }
    return shown;
}

void ScreenLayout::AddPicture(const std::string& sprite, const Placement& at, Color color, Fill fill)
{
    // The index is not checked: UiObject adds at most a track and a fill, which is all the array
    // holds. The name is kept by address, which is why EMPTY is a static member.
    shown.pictures[shown.pictureCount++] = {&sprite, at, color, fill};
}

} // namespace eng
