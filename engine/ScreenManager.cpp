/*
 * Holds one requested screen name until ApplyPending swaps the scene, so Load itself destroys
 * nothing.
 */
#include "engine/ScreenManager.hpp"

#include "engine/Canvas.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace eng {

void ScreenManager::Register(std::string name, Layout layout)
{
    layouts[std::move(name)] = std::move(layout);
}

bool ScreenManager::IsRegistered(std::string_view name) const
{
    return layouts.find(std::string(name)) != layouts.end();
}

bool ScreenManager::Load(std::string_view name)
{
    if (!IsRegistered(name)) {
        Log::Warn("Unknown screen: " + std::string(name));
        return false;
    }
    // A later request before the swap replaces this one.
    pending = name;
    return true;
}

void ScreenManager::ApplyPending(World& world)
{
    if (pending.empty()) {
        return;
    }
    current = std::move(pending);
    // Cleared before the layout runs, so a Load made while building stays pending for the next
    // call.
    pending.clear();
    world.DestroyScreenObjects();
    Canvas::SetAnchor(Canvas::Anchor::Middle);
    const Layout& layout = layouts[current];
    world.Build(layout);
}

} // namespace eng
