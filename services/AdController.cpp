#include "services/AdController.hpp"

#include "shell/PersistentPlayer.hpp"

int VideoCompletedEvent::Subscribe(VideoCompleteAction action)
{
    subscribers.push_back({nextId, std::move(action)});
    return nextId++;
}

void VideoCompletedEvent::Unsubscribe(int id)
{
    std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
}

void VideoCompletedEvent::Raise(int32_t boosterNumber) const
{
    // A subscriber may unsubscribe while it is told.
    const std::vector<Subscriber> told = subscribers;
    for (const Subscriber& s : told) {
        s.action(boosterNumber);
    }
}

void AdController::Awake()
{
    KeepFirstInstance(controller, *this);
}

void AdController::OnDestroy()
{
    ForgetInstance(controller, *this);
}

void AdController::CheckReward(int32_t number) const
{
    onVideoCompleted.Raise(number);
}
