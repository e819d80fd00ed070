#pragma once

#include <SDL.h>

namespace eng {

// Whether frames run, from the window's events: a minimised or hidden window
// stops them and pauses the application (as a phone does with an app in the
// background); losing focus alone also stops them, so the clock never runs
// while the player is elsewhere, but is no pause.
class FrameGate {
public:
    enum class Report { None, Pause, Resume };

    Report Handle(const SDL_WindowEvent& event);
    bool Running() const { return !hidden && focused; }
    bool Hidden() const { return hidden; }

private:
    bool hidden = false;
    bool focused = true;
};

} // namespace eng
