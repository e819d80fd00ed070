/*
 * Opens and closes game controllers as SDL reports them coming and going. The constructor starts
 * SDL's controller subsystem, Handle passes device events to Add and Remove, and the open list
 * owns the handles until Remove or the destructor closes them.
 */
#include "engine/backend/sdl/Gamepads.hpp"

#include "engine/Log.hpp"

#include <algorithm>
#include <string>

namespace eng {

Gamepads::Gamepads()
{
    // Controllers present at start come as device events too.
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) {
        Log::Warn(std::string("Gamepads cannot be used: ") + SDL_GetError());
    }
}

Gamepads::~Gamepads()
{
    // Handles are closed before the subsystem that they belong to is shut down.
    for (SDL_GameController* controller : open) {
        SDL_GameControllerClose(controller);
    }
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool Gamepads::Handle(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an arrival, which is a device index; in a removal it is an instance id. Hence the
        // different parameters of Add and Remove.
        Add(event.cdevice.which);
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        Remove(event.cdevice.which);
        return true;
    }
    return false;
}

void Gamepads::Add(int deviceIndex)
{
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    const bool known = std::any_of(open.begin(), open.end(), [instance](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance;
    });
    // A repeated arrival would put a second handle in the list, and Remove closes just one.
    if (known) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warn(std::string("Cannot use a gamepad: ") + SDL_GetError());
        return;
    }
    open.push_back(controller);
    const char* name = SDL_GameControllerName(controller);
    Log::Write(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void Gamepads::Remove(SDL_JoystickID instance)
{
    const auto gone = std::find_if(open.begin(), open.end(), [instance](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance;
    });
    if (gone != open.end()) {
        SDL_GameControllerClose(*gone);
        open.erase(gone);
        Log::Write("Gamepad disconnected");
    }
}

} // namespace eng
