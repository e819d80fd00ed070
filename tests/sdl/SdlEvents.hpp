/*
 * Builds keyboard and controller events by value, each starting value-initialised with its type
 * set to match the union member that is then filled in.
 */
#pragma once

#include <SDL.h>

// SDL events made up in a test, as the window would deliver them.
inline SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Goes through Key so that the event type and repeat are set in one place.
inline SDL_Event KeyWith(SDL_Keycode key, Uint16 mod, Uint8 repeat = 0)
{
    SDL_Event e = Key(key, repeat);
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event PadButton(Uint8 button)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    return e;
}

inline SDL_Event PadAxis(Uint8 axis, Sint16 value)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}
