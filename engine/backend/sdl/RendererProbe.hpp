#pragma once

#include <sys/types.h>

#include <string>

namespace eng {

// Which OpenGL driver the display offers, asked in a child process so that
// this one never maps libGL and the driver (libLLVM with Mesa) when it ends up
// drawing with SDL's software renderer. The answer is remembered in the
// settings, so later starts decide without waiting; each start asks again in
// the background and remembers the new answer, so a driver that changes is
// seen on the start after.
class RendererProbe {
public:
    // Starts the child; call before SDL's video starts in this process.
    RendererProbe();
    // Keeps the answer if the child has given it, and stops it otherwise.
    ~RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    // The OpenGL renderer string remembered for SDL's current video driver;
    // empty when none is.
    static std::string Remembered();
    // Waits up to `timeoutMs` for the child's answer and remembers it; the
    // renderer string, empty when the child could not make an OpenGL context.
    std::string Answer(int timeoutMs);

private:
    bool Collect(int timeoutMs);
    void Keep();
    void Stop();

    pid_t child = -1;
    int pipe = -1;
    bool done = false;
    bool kept = false;
    std::string received;
};

} // namespace eng
