#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace eng {

// What a suspended routine is waiting for.
enum class WaitKind : uint8_t { None, Seconds, NextFrame, EndOfFrame, Routine };

// Handle of a started routine; stopping a finished one does nothing.
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

    // Awaiting a handle resumes when that routine has finished.
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

// A timed routine: a coroutine that the scheduler resumes. Member routines of
// a behaviour may use `this` freely (the routine stops with its object), but
// take every other argument by value and re-check references after each wait.
class Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double wakeTime = 0;
        uint64_t requestFrame = 0;
        uint64_t requestEpoch = 0;
        uint32_t awaitedRoutine = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // Routine frames come from a recycling pool: a cascade starts dozens a frame.
        static void* operator new(std::size_t size);
        static void operator delete(void* ptr, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release();

private:
    Handle handle;
};

// Waits a number of seconds of game time; frozen while the time scale is 0.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace eng
