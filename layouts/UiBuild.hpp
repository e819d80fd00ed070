#pragma once

#include "engine/Math.hpp"

#include <functional>
#include <string>

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}

// Small builders for interface elements. Positions and sizes are canvas units
// (the 480 x 800 reference screen, origin at its centre, y up).
namespace glimmerix::ui {

inline constexpr eng::Color WHITE{1, 1, 1, 1};
inline constexpr eng::Color GOLD{1, 0.85f, 0.35f, 1};
inline constexpr eng::Color DIM{0, 0, 0, 0.55f};

eng::SceneObject& CanvasRoot(const char* name, int sortingOrder);
eng::Image& Picture(eng::SceneObject& parent, const char* name, eng::Vec2 position, eng::Vec2 size,
    const char* sprite, eng::Color color = WHITE);
// The text is translated (eng::Tr) and follows a change of language.
eng::Text& Label(eng::SceneObject& parent, const char* name, eng::Vec2 position, eng::Vec2 size, std::string text,
    float fontSize, eng::Color color = WHITE);
eng::Button& TextButton(eng::SceneObject& parent, const char* name, eng::Vec2 position, eng::Vec2 size,
    const char* sprite, std::string label, std::function<void()> click);
// A dimming layer that takes every press and drag meant for what lies under
// it (buttons and lists of lower canvases); shown and hidden with its object.
eng::SceneObject& TouchSink(eng::SceneObject& parent, const char* name, eng::Color color = DIM);
// The keyboard focus starts on `first` when `root` shows; a modal root keeps
// the focus to itself until it hides.
void FocusStart(eng::SceneObject& root, eng::SceneObject& first, bool modal = true);

} // namespace glimmerix::ui
