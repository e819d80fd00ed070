#pragma once

#include <SDL.h>

#include <vector>

namespace eng {

// Keeps every connected game controller open, so its buttons and sticks send
// events; controllers plugged in or pulled out while the game runs are
// picked up from the device events.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // True when the event was a controller arriving or leaving.
    bool Handle(const SDL_Event& event);
    size_t Count() const { return open.size(); }

private:
    void Add(int deviceIndex);
    void Remove(SDL_JoystickID instance);

    bool started = false;
    std::vector<SDL_GameController*> open;
};

} // namespace eng
