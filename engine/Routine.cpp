/*
 * Links coroutines to the scheduler. Each awaiter's await_suspend records in the promise what the
 * routine waits for, and the scheduler later reads it to decide when to resume. A Routine owns its
 * coroutine frame and destroys it unless Release has handed it over.
 */
#include "engine/Routine.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/RoutinePool.hpp"

#include <exception>
#include <string>

namespace eng {

namespace {

constexpr double WAIT_EPSILON = 1e-9;

void MarkRequest(Routine::promise_type& promise, WaitKind kind)
{
    Engine& engine = Engine::Current();
    promise.waitKind = kind;
    // The frame and epoch of the request let the scheduler tell a wait made during the current
    // phase from an older one.
    promise.requestFrame = engine.Clock().frameCount;
    promise.requestEpoch = engine.Scheduler().EndOfFrameEpoch();
}

} // namespace

// Once this returns, the coroutine goes to its final suspend point, so the scheduler sees a failed
// routine as done and cleans it up like any other.
void Routine::promise_type::unhandled_exception() noexcept
{
    std::string line = "Exception in routine: ";
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        line += e.what();
    } catch (...) {
        line += "unknown exception";
    }
    Log::Warn(line);
}

void* Routine::promise_type::operator new(std::size_t size)
{
    return RoutinePool::Allocate(size);
}

void Routine::promise_type::operator delete(void* ptr, std::size_t size) noexcept
{
    RoutinePool::Free(ptr, size);
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::Release()
{
    Handle h = handle;
    handle = nullptr;
    return h;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept
{
    auto& promise = h.promise();
    MarkRequest(promise, WaitKind::Seconds);
    // The small allowance keeps rounding in the summed clock from delaying a wait by a whole
    // frame.
    promise.wakeTime = Engine::Current().Clock().now + seconds - WAIT_EPSILON;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept
{
    MarkRequest(h.promise(), WaitKind::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept
{
    MarkRequest(h.promise(), WaitKind::EndOfFrame);
}

bool RoutineHandle::await_ready() const noexcept
{
    return !Engine::Current().Scheduler().IsRunning(*this);
}

void RoutineHandle::await_suspend(std::coroutine_handle<> h) const noexcept
{
    // Valid only if the awaiting coroutine is itself a Routine, since the address is reinterpreted
    // as a frame with Routine's promise.
    auto typed = Routine::Handle::from_address(h.address());
    MarkRequest(typed.promise(), WaitKind::Routine);
    typed.promise().awaitedRoutine = id;
}

} // namespace eng
