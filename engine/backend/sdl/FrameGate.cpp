/*
 * Folds window events into two flags and reports only when the hidden one flips, so a minimise
 * followed by a hide gives a single Pause.
 */
#include "engine/backend/sdl/FrameGate.hpp"

namespace eng {

FrameGate::Report FrameGate::Handle(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if (!hidden) {
            hidden = true;
            return Report::Pause;
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (hidden) {
            hidden = false;
            return Report::Resume;
        }
        break;
    // Focus changes send no report; they show only through Running().
    case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
    default: break;
    }
    return Report::None;
}

} // namespace eng
