#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace glimmerix {

// A callable told the booster number when a rewarded video pays out.
using VideoCompleteAction = std::function<void(int32_t boosterNumber)>;

// The subscribers of the payout notification. The list is never changed in
// place: subscribing and unsubscribing build a new one and swap it in, so a
// payout always walks a whole list, whoever subscribes meanwhile, from any thread.
class VideoCompletedEvent {
public:
    // Returns the id to unsubscribe with.
    int Subscribe(VideoCompleteAction action);
    void Unsubscribe(int id);
    void Raise(int32_t boosterNumber) const;
    bool HasSubscribers() const;

private:
    struct Subscriber {
        int id;
        VideoCompleteAction action;
    };
    using List = std::vector<Subscriber>;

    template <class Change>
    void Replace(Change change);
    std::shared_ptr<const List> Current() const;

    // A lock rather than an atomic shared pointer: the browser build's
    // standard library has no atomic shared pointer yet.
    mutable std::mutex guard;
    std::shared_ptr<const List> subscribers{std::make_shared<const List>()};
    std::atomic<int> nextId{1};
};

} // namespace glimmerix
