// Small builders of interface elements (canvas roots, pictures, labels, text buttons, touch sinks,
// focus scopes), called by every layout that builds a canvas.

#include "layouts/UiBuild.hpp"

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/FocusScope.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/ScrollView.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"

#include <algorithm>

namespace glimmerix::ui {

namespace {

constexpr float BUTTON_FONT_SHARE = 0.4f;
// A label keeps clear of its button's rounded ends by this share of the height on each side.
constexpr float BUTTON_END_SHARE = 0.3f;
// Wider and taller than the reference screen, so the bars of an odd display are covered too.
constexpr eng::Vec2 SINK_SIZE{eng::Canvas::REFERENCE_WIDTH * 2, eng::Canvas::REFERENCE_HEIGHT * 2};

eng::SceneObject& Element(eng::SceneObject* parent, const char* name, eng::Vec2 position, eng::Vec2 size)
{
    eng::SceneObject& object = eng::Engine::Current().GetWorld().Create(name, parent);
    object.SetLocalPosition(position);
    object.AddComponent<eng::UiRect>(size);
    return object;
}

} // namespace

eng::SceneObject& CanvasRoot(const char* name, int sortingOrder)
{
    eng::SceneObject& root = eng::Engine::Current().GetWorld().Create(name);
    root.AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
    return root;
}

eng::Image& Picture(eng::SceneObject& parent, const char* name, eng::Vec2 position, eng::Vec2 size,
    const char* sprite, eng::Color color)
{
    auto& image = Element(&parent, name, position, size).AddComponent<eng::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

eng::Text& Label(eng::SceneObject& parent, const char* name, eng::Vec2 position, eng::Vec2 size, std::string text,
    float fontSize, eng::Color color)
{
    auto& label = Element(&parent, name, position, size).AddComponent<eng::Text>();
    label.text = std::string(eng::Tr(text));
    label.source = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

eng::Button& TextButton(eng::SceneObject& parent, const char* name, eng::Vec2 position, eng::Vec2 size,
    const char* sprite, std::string label, std::function<void()> click)
{
    eng::Image& face = Picture(parent, name, position, size, sprite);
    eng::SceneObject& object = face.Object();
    if (!label.empty()) {
        const eng::Vec2 room{std::max(size.x - size.y * BUTTON_END_SHARE * 2, size.x / 2), size.y};
        Label(object, "Label", {0, 0}, room, std::move(label), size.y * BUTTON_FONT_SHARE);
    }
    return object.AddComponent<eng::Button>(std::move(click));
}

eng::SceneObject& TouchSink(eng::SceneObject& parent, const char* name, eng::Color color)
{
    eng::SceneObject& object = Picture(parent, name, {0, 0}, SINK_SIZE, "", color).Object();
    // A list that cannot move and a button that does nothing: the engine gives
    // presses to the topmost of each, so nothing below sees them.
    object.AddComponent<eng::ScrollView>().contentHeight = 0;
    object.AddComponent<eng::Button>([] {});
    return object;
}

void FocusStart(eng::SceneObject& root, eng::SceneObject& first, bool modal)
{
    auto& scope = root.AddComponent<eng::FocusScope>();
    scope.first = &first;
    scope.modal = modal;
}

} // namespace glimmerix::ui
