#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class World;

// Screens by name. A load requested now happens at the start of the next
// frame: objects not marked to survive go, then the screen's layout builds.
class ScreenManager {
public:
    using Layout = std::function<void()>;

    void Register(std::string name, Layout layout);
    bool IsRegistered(std::string_view name) const;
    // Returns false (with a log line) for an unknown screen; nothing changes.
    bool Load(std::string_view name);
    const std::string& CurrentName() const { return current; }
    bool HasPending() const { return !pending.empty(); }

    // Called by the engine at the start of a frame.
    void ApplyPending(World& world);

private:
    std::unordered_map<std::string, Layout> layouts;
    std::string pending;
    std::string current;
};

} // namespace eng
