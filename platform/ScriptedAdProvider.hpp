#pragma once

#include "platform/AdNotifications.hpp"
#include "platform/AdProvider.hpp"
#include "platform/RewardListeners.hpp"

#include <string>
#include <vector>

namespace glimmerix::platform {

// A network a test drives: it records every call, answers loads as the test
// says (on the next frame), and sends the notifications the test asks for.
class ScriptedAdProvider : public AdProvider {
public:
    enum class Notice { Loaded, FailedToLoad, Opened, Closed, LeftApplication, Started };
    enum class Answer { Fill, Fail, Silent };

    // How loads are answered from now on.
    Answer answer = Answer::Fill;
    std::string failMessage = "no fill";
    // Every call throws, as a broken library might.
    bool throwOnCalls = false;
    // One line per call: "create banner bottom <unit>", "load interstitial", "show video"…
    std::vector<std::string> calls;

    ScriptedAdProvider();
    ~ScriptedAdProvider() override;

    std::unique_ptr<BannerAd> CreateBanner(
        const std::string& adUnitId, AdSize size, AdPosition position, AdEvents events) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId, AdEvents events) override;
    RewardedVideoAd& RewardedVideo() override;
    void Update(float realSeconds) override;

    // Notifications of the newest live banner at a position, the newest
    // interstitial, the rewarded video; delivered on the next frame.
    void SendBanner(AdPosition position, Notice notice);
    void SendInterstitial(Notice notice);
    void SendVideo(Notice notice);
    void SendReward(const std::string& type, double amount);
    int Count(const std::string& call) const;

private:
    class Ad;
    class Video;
    friend class Ad;
    friend class Video;
    void Record(std::string call);
    void AnswerLoad(const AdNotifications::Token& token, std::function<void(Notice)> answerWith);
    Ad* Newest(const std::string& kind) const;

    AdNotifications notifications;
    std::vector<Ad*> live;
    std::unique_ptr<Video> video;
};

} // namespace glimmerix::platform
