#include "services/VideoCompletedEvent.hpp"

#include <utility>

template <class Change>
void VideoCompletedEvent::Replace(Change change)
{
    std::shared_ptr<const List> seen = subscribers.load();
    std::shared_ptr<const List> next;
    do {
        auto changed = std::make_shared<List>(*seen);
        change(*changed);
        next = std::move(changed);
    } while (!subscribers.compare_exchange_weak(seen, next));
}

int VideoCompletedEvent::Subscribe(VideoCompleteAction action)
{
    const int id = nextId++;
    Replace([&](List& list) { list.push_back({id, action}); });
    return id;
}

void VideoCompletedEvent::Unsubscribe(int id)
{
    Replace([id](List& list) { std::erase_if(list, [id](const Subscriber& s) { return s.id == id; }); });
}

void VideoCompletedEvent::Raise(int32_t boosterNumber) const
{
    // The list taken here stays whole even if a subscriber unsubscribes while it is told.
    const std::shared_ptr<const List> told = subscribers.load();
    for (const Subscriber& s : *told) {
        s.action(boosterNumber);
    }
}

bool VideoCompletedEvent::HasSubscribers() const
{
    return !subscribers.load()->empty();
}
