#include "engine/backend/sdl/FramePacer.hpp"

#include <algorithm>

namespace eng {

namespace {

// Further behind the due time than this many refreshes is a stall.
constexpr double STALL_REFRESHES = 2;
// A frame that ends this close to its due time was held there by the display.
constexpr double SYNCED_SHARE = 0.25;

} // namespace

FramePacer::FramePacer(double refreshSeconds) : refresh(refreshSeconds)
{
}

double FramePacer::Delay(double now)
{
    if (!started || now - next > STALL_REFRESHES * refresh) {
        started = true;
        next = now;
    }
    const double wait = std::max(0.0, next - now);
    if (wait < SYNCED_SHARE * refresh) {
        ++synced;
    }
    next += refresh;
    return wait;
}

} // namespace eng
