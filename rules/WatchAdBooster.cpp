/*
 * Fills the watch-ad popup for one booster and starts the rewarded video behind it. The booster
 * number is remembered when the popup is filled, so the watch button needs no argument and plays
 * for the number last set. Starting goes through the shared AdController, which shows a loaded
 * video or requests a new one, while the popup keeps its own note about whether one was there.
 */
#include "rules/WatchAdBooster.hpp"

#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Messages.hpp"
#include "engine/Text.hpp"
#include "services/AdController.hpp"

#include <exception>
#include <utility>

namespace glimmerix {

void WatchAdBooster::SetBoosterRewardType(int32_t type)
{
    whichBoosterType = type;
    switch (type) {
    case AdController::ROW_REWARD:
        eng::Log::Write(RAW_LOG);
        Fill({rawBooster, BOOSTER_HEADLINE, RAW_NAME, RAW_LINE});
        break;
    case AdController::MULTICOLOR_REWARD:
        eng::Log::Write(MULTICOLOR_LOG);
        Fill({multicolorBooster, BOOSTER_HEADLINE, MULTICOLOR_NAME, MULTICOLOR_LINE});
        break;
    case AdController::EXTRA_TIME_REWARD:
        eng::Log::Write(EXTRA_TIME_LOG);
        Fill({timeBooster, TIME_HEADLINE, "", TIME_DESCRIPTION});
        break;
    default:
        break;
    }
}

void WatchAdBooster::Fill(const Offer& offer)
{
    SetNote("");
    // Decided once for both labels, so the name and the time left are never switched on together.
    const bool named = offer.name[0] != '\0';
    if (boosterLogo) {
        boosterLogo->sprite = offer.picture;
    }
    if (MainText) {
        MainText->text = eng::Tr(offer.headline);
    }
    if (DescriptionText) {
        DescriptionText->text = eng::Tr(offer.description);
    }
    if (NameText) {
        NameText->text = eng::Tr(offer.name);
        NameText->enabled = named;
    }
    if (TimeText) {
        TimeText->enabled = !named;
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
    // Written before a missing controller ends the call, so the player gets the note in that case
    // too.
    SetNote(ready ? "" : NO_VIDEO);
    if (!ready) {
        eng::Log::Write(NO_VIDEO_LOG);
    }
    if (!ads) {
        return;
    }
    // The popup says it in place; the general notice would only cover it.
    struct QuietNotice {
        // showRewardVideo skips an empty notice. The destructor puts the kept one back however the
        // call ends, so later requests from elsewhere can still tell the player.
        decltype(AdController::tellPlayer) kept = std::exchange(AdController::tellPlayer, nullptr);
        ~QuietNotice() { AdController::tellPlayer = std::move(kept); }
    } quiet;
    ads->showRewardVideo(n);
}

bool WatchAdBooster::VideoLoaded(const AdController& ads)
{
    // A query that throws counts as not loaded, so the popup shows its note.
    try {
        return ads.rewardBasedVideo && ads.rewardBasedVideo->IsLoaded();
    } catch (const std::exception& e) {
        eng::Log::Warn(std::string("The rewarded video could not say whether it is loaded: ") + e.what());
        return false;
    }
}

void WatchAdBooster::SetNote(const char* note)
{
    if (NoVideoText) {
        NoVideoText->text = eng::Tr(note);
    }
}

} // namespace glimmerix
