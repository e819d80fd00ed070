#pragma once

#include "engine/Math.hpp"

#include <string_view>
#include <vector>

namespace eng {
class Button;
class SceneObject;
}

namespace glimmerix {

// Finds the buttons of the interface the way a player sees them: active,
// pressable, on a canvas that is drawn. A button is pressed by touching the
// middle of its rectangle.
class ScreenButtons {
public:
    // The pressable button named `name` inside the shown object `panel`.
    static eng::Button* Find(std::string_view panel, std::string_view name);
    // The pressable button named `name` inside `panel` itself.
    static eng::Button* FindUnder(const eng::SceneObject& panel, std::string_view name) { return FindIn(panel, name); }
    // Every pressable button of the screen.
    static void Visible(std::vector<eng::Button*>& out);
    static bool Pressable(const eng::Button& button);
    static eng::Vec2 ScreenPoint(const eng::Button& button);
    // Whether the object of that name exists and is shown.
    static bool Shown(std::string_view name);

private:
    static eng::Button* FindIn(const eng::SceneObject& object, std::string_view name);
    static void Collect(const eng::SceneObject& object, std::vector<eng::Button*>& out);
};

} // namespace glimmerix
