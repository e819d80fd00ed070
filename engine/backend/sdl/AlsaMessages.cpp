#include "engine/backend/sdl/AlsaMessages.hpp"

#include "engine/Log.hpp"

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace eng {

namespace {

// The library SDL's ALSA driver loads; the handler is the library's, for
// every caller in the process.
constexpr const char* ALSA_LIBRARY = "libasound.so.2";
constexpr const char* SET_HANDLER = "snd_lib_error_set_handler";
constexpr std::size_t MESSAGE_BYTES = 512;
// A machine without a sound card gets dozens at every start; the first few
// say why, the rest would only push older runs out of the log file.
constexpr int MAX_MESSAGES = 12;
// ALSA may call from SDL's audio thread.
std::atomic<int> messages = 0;

using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetHandler = int (*)(Handler);

__attribute__((format(printf, 5, 6))) void Note(const char* file, int line, const char* function, int error,
                                                const char* format, ...)
{
    if (++messages > MAX_MESSAGES) {
        if (messages == MAX_MESSAGES + 1) {
            Log::Write("ALSA: further messages of its library are left out");
        }
        return;
    }
    std::array<char, MESSAGE_BYTES> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    std::string message = std::string("ALSA: ") + text.data() + " (" + (file ? file : "?") + ":" + std::to_string(line);
    if (function) {
        message += std::string(", ") + function;
    }
    if (error != 0) {
        message += ", error " + std::to_string(error);
    }
    Log::Write(message + ")");
}

} // namespace

void AlsaMessages::ToLog()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // Kept loaded: the library holds the handler for as long as the game runs.
    void* library = SDL_LoadObject(ALSA_LIBRARY);
    if (!library) {
        return;
    }
    if (void* set = SDL_LoadFunction(library, SET_HANDLER)) {
        reinterpret_cast<SetHandler>(set)(&Note);
    }
}

} // namespace eng
