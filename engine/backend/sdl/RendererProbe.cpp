/*
 * Learns the name of the display's OpenGL renderer from a forked child, which writes one line of
 * text into a pipe and exits. The parent gathers that text in `received` until the pipe reaches
 * its end, stores it in the settings at most once, and finally reaps the child. Stored answers
 * begin with the video driver, so they count only for that same driver.
 */
#include "engine/backend/sdl/RendererProbe.hpp"

#include "engine/SettingsStore.hpp"
#include "engine/backend/sdl/WindowRenderer.hpp"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string_view>

namespace eng {

namespace {

// The video driver and the renderer string, separated by a tab.
constexpr const char* REMEMBERED_KEY = "OpenGlRenderer";
constexpr char SEPARATOR = '\t';
// The child's pipe end is moved to this number, so a single range above it can be closed.
constexpr int ANSWER_FD = 3;
constexpr size_t READ_CHUNK = 256;

// In the child: the answer on ANSWER_FD, then gone without running the
// parent's exit handlers or flushing its buffers.
[[noreturn]] void AnswerInChild()
{
    // Only the answer's pipe stays open: the data folder's lock, the log
    // and the terminal belong to the parent.
    close_range(ANSWER_FD + 1, ~0U, 0);
    // Stays empty when any step fails; the parent then sees the pipe end with nothing received.
    std::string answer;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context) {
            answer = std::string(SDL_GetCurrentVideoDriver()) + SEPARATOR + CurrentGlRendererName();
        }
    }
    // A pipe may take only part of the text at once, so the rest is sent from where it stopped.
    for (size_t written = 0; written < answer.size();) {
        const ssize_t n = write(ANSWER_FD, answer.data() + written, answer.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<size_t>(n);
    }
    _exit(0);
}

// For "x11\tMesa" this gives "x11"; without a tab the whole text counts as the driver.
std::string DriverOf(std::string_view answer)
{
    return std::string(answer.substr(0, answer.find(SEPARATOR)));
}

std::string RendererOf(std::string_view answer)
{
    const size_t tab = answer.find(SEPARATOR);
    return tab == std::string_view::npos ? std::string() : std::string(answer.substr(tab + 1));
}

} // namespace

RendererProbe::RendererProbe()
{
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
        return;
    }
    child = fork();
    if (child == 0) {
        close(ends[0]);
        if (dup2(ends[1], ANSWER_FD) < 0) {
            _exit(1);
        }
        AnswerInChild();
    }
    // The parent's copy of the writing end must go, or the read would never report the end of the
    // child's answer.
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return;
    }
    pipe = ends[0];
}

RendererProbe::~RendererProbe()
{
    // A timeout of 0 takes only what is already there, so destruction does not wait for a slow
    // driver.
    if (Collect(0)) {
        Keep();
    }
    Stop();
}

std::string RendererProbe::Remembered()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string answer = SettingsStore::Current().GetString(REMEMBERED_KEY);
    return driver && DriverOf(answer) == driver ? RendererOf(answer) : std::string();
}

std::string RendererProbe::Answer(int timeoutMs)
{
    if (!Collect(timeoutMs)) {
        return {};
    }
    Keep();
    return RendererOf(received);
}

void RendererProbe::Keep()
{
    // An empty answer leaves the remembered one in the settings as it was.
    if (!kept && !received.empty()) {
        SettingsStore::Current().SetString(REMEMBERED_KEY, received);
    }
    kept = true;
}

// True once the child has closed its end, having said all it will.
bool RendererProbe::Collect(int timeoutMs)
{
    while (!done && pipe >= 0) {
        pollfd ready{pipe, POLLIN, 0};
        // Text received before a timeout stays in `received`, and a later call carries on from
        // there.
        if (poll(&ready, 1, timeoutMs) <= 0) {
            return false;
        }
        std::array<char, READ_CHUNK> chunk{};
        const ssize_t n = read(pipe, chunk.data(), chunk.size());
        if (n < 0) {
            return false;
        }
        received.append(chunk.data(), static_cast<size_t>(n));
        done = n == 0;
    }
    return done;
}

void RendererProbe::Stop()
{
    if (pipe >= 0) {
        close(pipe);
        pipe = -1;
    }
    if (child > 0) {
        // A child that closed its pipe is already on its way out; either way it is waited for, so
        // that no zombie stays behind.
        if (!done) {
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        child = -1;
    }
}

} // namespace eng
