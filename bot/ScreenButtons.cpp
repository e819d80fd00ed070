/*
 * Searches the scene's object trees, depth first, for buttons that can be pressed right now, and
 * converts a button's place to a screen point. Find starts from a named panel and Visible from the
 * roots of the world. Both put each button through Pressable, so they agree on what counts.
 */
#include "bot/ScreenButtons.hpp"

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/UiRect.hpp"

namespace glimmerix {

namespace {

const eng::SceneObject* Named(std::string_view name)
{
    return eng::Engine::Current().GetWorld().FindByName(name);
}

} // namespace

bool ScreenButtons::Pressable(const eng::Button& button)
{
    const eng::SceneObject& object = button.Object();
    const eng::Canvas* canvas = eng::Canvas::Of(object);
    // The button's own flag is not enough: a hidden parent or a disabled canvas also rules it out.
    return button.interactable && object.ActiveInHierarchy() && object.GetComponent<eng::UiRect>() && canvas
           && canvas->enabled;
}

eng::Vec2 ScreenButtons::ScreenPoint(const eng::Button& button)
{
    return eng::Canvas::CanvasToScreen(button.Object().WorldPosition().XY());
}

bool ScreenButtons::Shown(std::string_view name)
{
    const eng::SceneObject* object = Named(name);
    return object && object->ActiveInHierarchy();
}

eng::Button* ScreenButtons::FindIn(const eng::SceneObject& object, std::string_view name)
{
    // A matching name without a pressable button does not end the search; the children, and then
    // the siblings, still get their turn.
    if (object.Name() == name) {
        if (eng::Button* button = object.GetComponent<eng::Button>(); button && Pressable(*button)) {
            return button;
        }
    }
    for (const eng::SceneObject* child : object.Children()) {
        if (eng::Button* found = FindIn(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

eng::Button* ScreenButtons::Find(std::string_view panel, std::string_view name)
{
    const eng::SceneObject* root = Named(panel);
    // Hidden objects inside the panel need no test here, because Pressable rejects their buttons.
    return root && root->ActiveInHierarchy() ? FindIn(*root, name) : nullptr;
}

void ScreenButtons::Collect(const eng::SceneObject& object, std::vector<eng::Button*>& out)
{
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // skipped.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (eng::Button* button = object.GetComponent<eng::Button>(); button && Pressable(*button)) {
        out.push_back(button);
    }
    for (const eng::SceneObject* child : object.Children()) {
        Collect(*child, out);
    }
}

// Appends to `out` without clearing it, so a caller that reuses the vector must empty it first.
void ScreenButtons::Visible(std::vector<eng::Button*>& out)
{
    for (const eng::SceneObject* root : eng::Engine::Current().GetWorld().Roots()) {
        Collect(*root, out);
    }
}

} // namespace glimmerix
