/*
 * Dresses the watch-ad popup for one booster and asks the ad controller for a rewarded video.
 * SetBoosterRewardType stores the booster number and StartPlayingAd later plays for it, so the
 * offer must be set first. The reward does not come back through here; PlayVideoFor only tells the
 * player when no video is ready.
 */
#include "rules/WatchAdBooster.hpp"

#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Text.hpp"
#include "services/AdController.hpp"

#include <exception>
#include <utility>

namespace glimmerix {

void WatchAdBooster::SetBoosterRewardType(int32_t type)
{
    // Stored before the switch, so a number without a case still becomes what StartPlayingAd asks
    // for, while the picture and texts stay.
    whichBoosterType = type;
    switch (type) {
    case AdController::ROW_REWARD:
        eng::Log::Write(RAW_LOG);
        Fill(rawBooster, BOOSTER_HEADLINE, "", false);
        break;
    case AdController::MULTICOLOR_REWARD:
        eng::Log::Write(MULTICOLOR_LOG);
        Fill(multicolorBooster, BOOSTER_HEADLINE, "", false);
        break;
    case AdController::EXTRA_TIME_REWARD:
        eng::Log::Write(EXTRA_TIME_LOG);
        Fill(timeBooster, TIME_HEADLINE, TIME_DESCRIPTION, true);
        break;
    default:
        break;
    }
}

void WatchAdBooster::Fill(const std::string& picture, const char* headline, const char* description, bool timeShown)
{
    // An earlier offer may have left its no-video note, which need not hold for this one.
    SetNote("");
    if (boosterLogo) {
        boosterLogo->sprite = picture;
    }
    if (MainText) {
        MainText->text = headline;
    }
    if (DescriptionText) {
        DescriptionText->text = description;
    }
    if (TimeText) {
        TimeText->enabled = timeShown;
    }
}

void WatchAdBooster::StartPlayingAd()
{
    PlayVideoFor(whichBoosterType);
}

void WatchAdBooster::PlayVideoFor(int32_t n)
{
    AdController* ads = AdController::controller;
    // Asked before the request: a video that is not there is only requested again.
    const bool ready = ads && VideoLoaded(*ads);
    SetNote(ready ? "" : NO_VIDEO);
    if (!ready) {
        eng::Log::Write(NO_VIDEO_LOG);
    }
    if (!ads) {
        return;
    }
    // The popup says it in place; the general notice would only cover it.
    struct QuietNotice {
        // The notice is taken out for this scope and the destructor puts it back, even when
        // showRewardVideo throws.
        decltype(AdController::tellPlayer) kept = std::exchange(AdController::tellPlayer, nullptr);
        ~QuietNotice() { AdController::tellPlayer = std::move(kept); }
    } quiet;
    // Called even when nothing is loaded, because showRewardVideo then requests a new video.
    ads->showRewardVideo(n);
}

bool WatchAdBooster::VideoLoaded(const AdController& ads)
{
    try {
        return ads.rewardBasedVideo && ads.rewardBasedVideo->IsLoaded();
    } catch (const std::exception& e) {
        eng::Log::Write(std::string("The rewarded video could not say whether it is loaded: ") + e.what());
        return false;
    }
}

void WatchAdBooster::SetNote(const char* note)
{
    if (NoVideoText) {
        NoVideoText->text = note;
    }
}

} // namespace glimmerix
