/*
 * Polls each frame, from an object that outlives screen loads, until the asked kind of
 * advertisement is loaded, then shows it and destroys the object.
 */
#include "layouts/AdPreview.hpp"

#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "services/AdController.hpp"

namespace glimmerix {

void AdPreview::Begin(Kind kind)
{
    eng::SceneObject& object = eng::Engine::Current().GetWorld().Create(OBJECT);
    object.SurviveScreenLoads();
    object.AddComponent<AdPreview>().kind = kind;
}

void AdPreview::Update()
{
    AdController* ads = AdController::controller;
    if (!ads) {
        return;
    }
    const bool video = kind == Kind::Video;
    // A null advertisement object counts as not loaded, so the wait simply goes on.
    const bool loaded = video ? ads->rewardBasedVideo && ads->rewardBasedVideo->IsLoaded()
                              : ads->interstitial && ads->interstitial->IsLoaded();
    if (!loaded) {
        return;
    }
    if (video) {
        ads->showRewardVideo(AdController::EXTRA_TIME_REWARD);
    } else {
        ads->ShowPromoInterstitial();
    }
    // Ends the polling after one showing.
    eng::Engine::Current().GetWorld().Destroy(&Object());
}

} // namespace glimmerix
