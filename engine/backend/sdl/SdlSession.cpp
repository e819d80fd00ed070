/*
 * Starts SDL without any subsystem, and the font library, for the object's lifetime, only logging
 * failures. Video starts separately on request, and SDL_Quit shuts it down with the rest.
 */
#include "engine/backend/sdl/SdlSession.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace eng {

SdlSession::SdlSession()
{
    if (SDL_Init(0) != 0) {
        Log::Warn(std::string("SDL could not start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        Log::Warn(std::string("Font library could not start: ") + TTF_GetError());
    }
}

SdlSession::~SdlSession()
{
    TTF_Quit();
    SDL_Quit();
}

bool SdlSession::StartVideo()
{
    // A failed start leaves `video` false, so a later call tries again.
    if (!video) {
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!video) {
            Log::Warn(std::string("No display for a window: ") + SDL_GetError());
        }
    }
    return video;
}

} // namespace eng
