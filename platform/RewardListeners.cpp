#include "platform/RewardListeners.hpp"

#include <utility>

namespace glimmerix::platform {

int RewardListeners::Add(RewardEvents events)
{
    entries.push_back({nextId, std::move(events)});
    return nextId++;
}

void RewardListeners::Remove(int id)
{
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void RewardListeners::ForEach(const std::function<void(const RewardEvents&)>& visit) const
{
    // A listener may come or go while it is told.
    const std::vector<Entry> told = entries;
    for (const Entry& e : told) {
        visit(e.events);
    }
}

} // namespace glimmerix::platform
