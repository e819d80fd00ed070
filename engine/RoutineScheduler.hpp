#pragma once

#include "engine/ObjectId.hpp"
#include "engine/Routine.hpp"

#include <functional>
#include <vector>

namespace eng {

class Behaviour;

// Keeps the suspended routines and the delayed calls, and resumes them in the
// frame phases the engine calls.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    void Invoke(Behaviour& owner, std::function<void()> fn, double seconds);
    void CancelInvokesOf(const Behaviour& owner);
    // Drops everything owned by this behaviour; used when its object goes.
    void Forget(const Behaviour& owner);

    // Phase after Update: next-frame waits, run-out game-time waits, finished awaited routines.
    void ResumeTimed();
    void RunDelayedCalls();
    void ResumeEndOfFrame();

    size_t RoutineCount() const;
    uint64_t EndOfFrameEpoch() const { return endOfFrameEpoch; }

private:
    struct Entry {
        Routine::Handle handle;
        Behaviour* owner;
        ObjectId ownerId;
        uint32_t id;
        bool stopped;
        // On the call stack right now: its frame can only go once it suspends.
        bool running;
    };
    struct DelayedCall {
        std::function<void()> fn;
        Behaviour* owner;
        ObjectId ownerId;
        double dueTime;
        uint64_t requestFrame;
        bool cancelled;
    };

    bool ShouldResume(const Entry& entry) const;
    void Resume(size_t index);
    void Finish(Entry& entry);
    void Compact();
    Entry* FindEntry(uint32_t id);
    const Entry* FindEntry(uint32_t id) const;

    std::vector<Entry> entries;
    std::vector<DelayedCall> delayed;
    uint32_t nextId = 1;
    uint64_t endOfFrameEpoch = 0;
    int resumeDepth = 0;
};

} // namespace eng
