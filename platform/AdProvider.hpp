#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {
class SceneObject;
}

// The calls the game makes to an advertising network and the notifications
// it hears back. A provider answers on later frames, never inside the call,
// as a phone's advertising library does; a real network's library can be
// plugged in behind this without touching the game's classes.
namespace glimmerix::platform {

// What a load asks for. The game asks for no targeting and no extras.
struct AdRequest {};

enum class AdPosition { Bottom, Top };
// Full width, the height the network picks for the display.
enum class AdSize { SmartBanner };

// Notifications of one advertisement; any may be left empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

// The rewarded video's notifications: an advertisement's, and its start and payout.
struct RewardEvents : AdEvents {
    std::function<void()> started;
    std::function<void(const std::string& type, double amount)> rewarded;
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    // A loaded banner shows itself.
    virtual void Load(const AdRequest& request) = 0;
    // Takes the banner off the screen; it reports nothing afterwards.
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// The network's single rewarded-video object.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    // Returns the id to remove the notifications with.
    virtual int AddEvents(RewardEvents events) = 0;
    virtual void RemoveEvents(int id) = 0;
    virtual void Load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual std::unique_ptr<BannerAd> CreateBanner(
        const std::string& adUnitId, AdSize size, AdPosition position, AdEvents events) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId, AdEvents events) = 0;
    virtual RewardedVideoAd& RewardedVideo() = 0;
    // Once a frame, with the real time since the last: delivers what is due.
    virtual void Update(float realSeconds) = 0;
};

// Makes the provider of a run. `host` is the object that lives as long as the
// provider (the advertising controller's): whatever the provider draws hangs under it.
using AdProviderFactory = std::function<std::unique_ptr<AdProvider>(eng::SceneObject& host)>;

} // namespace glimmerix::platform
