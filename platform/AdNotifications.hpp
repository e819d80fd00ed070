#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace glimmerix::platform {

// Notifications waiting for a later frame. Each belongs to an advertisement
// and is dropped when that advertisement is gone by the time it is due.
class AdNotifications {
public:
    // Held by an advertisement; its notifications die with it.
    using Token = std::shared_ptr<const bool>;
    static Token NewToken() { return std::make_shared<const bool>(true); }

    void Post(const Token& owner, std::function<void()> notify);
    // Delivers those posted before this frame; ones posted while delivering wait.
    void Deliver();
    bool Empty() const { return pending.empty(); }

private:
    struct Pending {
        std::weak_ptr<const bool> owner;
        uint64_t frame;
        std::function<void()> notify;
    };
    std::vector<Pending> pending;
    std::vector<Pending> due;
};

} // namespace glimmerix::platform
