/*
 * Holds callbacks stamped with the frame they were posted on and runs them, in posting order, from
 * a Deliver on a later frame.
 */
#include "platform/AdNotifications.hpp"

#include "engine/Time.hpp"

#include <utility>

namespace glimmerix::platform {

void AdNotifications::Post(const Token& owner, std::function<void()> notify)
{
    if (notify) {
        pending.push_back({owner, eng::Time::FrameCount(), std::move(notify)});
    }
}

void AdNotifications::Deliver()
{
    const uint64_t frame = eng::Time::FrameCount();
    due.clear();
    std::erase_if(pending, [&](Pending& p) {
        if (p.frame >= frame) {
            return false;
        }
        due.push_back(std::move(p));
        return true;
    });
    // Runs from due, not pending, because a callback may post again and grow pending.
    for (Pending& p : due) {
        if (!p.owner.expired()) {
            p.notify();
        }
    }
    due.clear();
}

} // namespace glimmerix::platform
