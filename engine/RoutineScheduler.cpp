/*
 * Runs routines and delayed calls out of vectors that can grow while code they started is still on
 * the stack. Start runs a routine up to its first wait; after that the resume phases pick the
 * entries whose promise shows the wait is over. Stopping marks an entry and destroys its frame as
 * soon as it is not running. Dead entries are erased only when no resume is in progress, so an
 * index stays valid across a resume, though a reference may not.
 */
#include "engine/RoutineScheduler.hpp"

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>

namespace eng {

namespace {

constexpr size_t RESERVED_ROUTINES = 1024;
constexpr double CALL_EPSILON = 1e-9;

} // namespace

RoutineScheduler::RoutineScheduler()
{
    entries.reserve(RESERVED_ROUTINES);
    delayed.reserve(RESERVED_ROUTINES / 4);
}

RoutineScheduler::~RoutineScheduler()
{
    for (Entry& entry : entries) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine)
{
    Routine::Handle h = routine.Release();
    if (!h) {
        return {};
    }
    if (!owner.Object().ActiveInHierarchy() || owner.Object().Destroyed()) {
        Log::Warn("Routine not started: " + owner.Object().Name() + " is inactive");
        // Release made this function the owner of the frame, so it has to be destroyed here or it
        // would leak.
        h.destroy();
        return {};
    }
    const uint32_t id = nextId++;
    entries.push_back({h, &owner, owner.OwnerId(), id, false, false});
    // The first stretch runs inside Start, so a routine that ends without waiting is already
    // finished when its handle is returned, and awaiting that handle does not suspend.
    Resume(entries.size() - 1);
    return {id};
}

void RoutineScheduler::Resume(size_t index)
{
    Routine::Handle h = entries[index].handle;
    entries[index].running = true;
    h.promise().waitKind = WaitKind::None;
    // Counts nested resumes, as a running routine may start another; Compact must not shift
    // entries under an outer Resume, which still relies on its index.
    ++resumeDepth;
    h.resume();
    --resumeDepth;
    // The vector may have grown while the routine ran; look the entry up again.
    Entry& entry = entries[index];
    entry.running = false;
    // A routine stopped during its own run was only marked by Finish; now that it has suspended,
    // the second call can destroy its frame.
    if (h.done() || entry.stopped) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(Entry& entry)
{
    entry.stopped = true;
    if (entry.handle && !entry.running) {
        entry.handle.destroy();
        entry.handle = nullptr;
    }
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint32_t id)
{
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    return it == entries.end() ? nullptr : &*it;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint32_t id) const
{
    return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (Entry* entry = handle ? FindEntry(handle.id) : nullptr) {
        Finish(*entry);
    }
}

void RoutineScheduler::StopAllOf(const Behaviour& owner)
{
    for (Entry& entry : entries) {
        if (entry.owner == &owner && !entry.stopped) {
            Finish(entry);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    const Entry* entry = handle ? FindEntry(handle.id) : nullptr;
    return entry && !entry->stopped;
}

void RoutineScheduler::Invoke(Behaviour& owner, std::function<void()> fn, double seconds)
{
    const TimeState& clock = Engine::Current().Clock();
    delayed.push_back({std::move(fn), &owner, owner.OwnerId(), clock.now + seconds - CALL_EPSILON, clock.frameCount,
                       false});
}

void RoutineScheduler::CancelInvokesOf(const Behaviour& owner)
{
    for (DelayedCall& call : delayed) {
        if (call.owner == &owner) {
            // Marked rather than erased, because this may be called from within RunDelayedCalls,
            // which is walking the vector by index.
            call.cancelled = true;
        }
    }
}

void RoutineScheduler::Forget(const Behaviour& owner)
{
    StopAllOf(owner);
    CancelInvokesOf(owner);
}

bool RoutineScheduler::ShouldResume(const Entry& entry) const
{
    if (entry.stopped || entry.running) {
        return false;
    }
    const auto& promise = entry.handle.promise();
    const TimeState& clock = Engine::Current().Clock();
    switch (promise.waitKind) {
    case WaitKind::NextFrame:
        return promise.requestFrame < clock.frameCount;
    case WaitKind::Seconds:
        // The frame test makes even a wait of 0 seconds last until a later frame: requested in
        // frame 10, it resumes in frame 11 at the earliest.
        return promise.requestFrame < clock.frameCount && clock.now >= promise.wakeTime;
    case WaitKind::Routine:
        // An id no longer in the list counts as finished, since Compact may have erased it. With
        // no frame test, a waiter placed after the awaited entry can resume in the same pass.
        return !IsRunning(RoutineHandle{promise.awaitedRoutine});
    case WaitKind::None:
    case WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeTimed()
{
    // Taken before the loop, so routines started during this pass, which have already had their
    // first run, are not looked at until the next one.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (ShouldResume(entries[i])) {
            Resume(i);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame()
{
    // Raised before the loop so that each wait is served once per pass. With the epoch going from
    // 5 to 6, a request stamped 5 resumes; if that routine waits for the end of frame again it is
    // stamped 6 and stays for the next pass.
    ++endOfFrameEpoch;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry& entry = entries[i];
        if (entry.stopped || entry.running) {
            continue;
        }
        const auto& promise = entry.handle.promise();
        if (promise.waitKind == WaitKind::EndOfFrame && promise.requestEpoch < endOfFrameEpoch) {
            Resume(i);
        }
    }
    Compact();
}

void RoutineScheduler::RunDelayedCalls()
{
    const TimeState& clock = Engine::Current().Clock();
    const size_t count = delayed.size();
    bool anyDone = false;
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& call = delayed[i];
        if (call.cancelled || call.requestFrame >= clock.frameCount || clock.now < call.dueTime) {
            continue;
        }
        // Marked done and its function moved out before the call, because the function may itself
        // use Invoke; the vector could then reallocate and leave `call` dangling.
        call.cancelled = true;
        anyDone = true;
        std::function<void()> fn = std::move(call.fn);
        SceneObject* object = &call.owner->Object();
        World::GuardCall(object, "Invoke", fn);
    }
    if (anyDone || count != delayed.size()) {
        std::erase_if(delayed, [](const DelayedCall& call) { return call.cancelled; });
    }
}

void RoutineScheduler::Compact()
{
    if (resumeDepth > 0) {
        return;
    }
    std::erase_if(entries, [](const Entry& e) { return e.stopped && !e.handle; });
}

size_t RoutineScheduler::RoutineCount() const
{
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

} // namespace eng
