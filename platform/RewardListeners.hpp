/*
 * Keeps reward handlers under ids that Add hands out and Remove takes back, and visits them in the
 * order they were added.
 */
#pragma once

#include "platform/AdProvider.hpp"

#include <functional>
#include <vector>

namespace glimmerix::platform {

// Who listens to a rewarded-video object.
class RewardListeners {
public:
    int Add(RewardEvents events);
    void Remove(int id);
    void ForEach(const std::function<void(const RewardEvents&)>& visit) const;

private:
    struct Entry {
        int id;
        RewardEvents events;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};

} // namespace glimmerix::platform
