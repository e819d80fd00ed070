/*
 * Subscribe and Unsubscribe both go through Replace, which copies, changes and swaps the list
 * under one lock; Raise and HasSubscribers read through Current, which locks only long enough to
 * copy the pointer.
 */
#include "services/VideoCompletedEvent.hpp"

#include <utility>

namespace glimmerix {

template <class Change>
void VideoCompletedEvent::Replace(Change change)
{
    const std::lock_guard<std::mutex> lock(guard);
    auto changed = std::make_shared<List>(*subscribers);
    change(*changed);
    subscribers = std::move(changed);
}

std::shared_ptr<const VideoCompletedEvent::List> VideoCompletedEvent::Current() const
{
    const std::lock_guard<std::mutex> lock(guard);
    return subscribers;
}

int VideoCompletedEvent::Subscribe(VideoCompleteAction action)
{
    const int id = nextId++;
    Replace([&](List& list) { list.push_back({id, action}); });
    return id;
}

// An unknown id removes nothing, though the list is still copied and swapped.
void VideoCompletedEvent::Unsubscribe(int id)
{
    Replace([id](List& list) { std::erase_if(list, [id](const Subscriber& s) { return s.id == id; }); });
}

void VideoCompletedEvent::Raise(int32_t boosterNumber) const
{
    // The list taken here stays whole even if a subscriber unsubscribes while it is told.
    const std::shared_ptr<const List> told = Current();
    // The lock is already released here, so an action may subscribe or unsubscribe without
    // deadlock; one removed during the walk is still called this time.
    for (const Subscriber& s : *told) {
        s.action(boosterNumber);
    }
}

bool VideoCompletedEvent::HasSubscribers() const
{
    return !Current()->empty();
}

} // namespace glimmerix
