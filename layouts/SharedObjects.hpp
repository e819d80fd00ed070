#pragma once

#include "platform/AdPacing.hpp"
#include "platform/AdProvider.hpp"

namespace glimmerix {

// The objects that live for the whole run once a screen has made them: the
// navigation object and the music and sound players. Each screen's layout
// asks for the ones it needs; they are made only when none exists yet.
void BuildNavigation();
// The players take the game's sounds, synthesising any not built yet.
void BuildAudioPlayers();

// The advertising controller, on the network chosen for the run.
void BuildAdController();

// The advertising network of the run and whether banners and interstitials
// show; until one is chosen, the house network with promotions on.
struct AdSettings {
    platform::AdProviderFactory network;
    bool promoOn = true;
};
void ChooseAds(AdSettings settings);
// The offline network of the game's own promotions, drawn on its cards; its
// interstitials paced by `rules` against the player's progress.
platform::AdProviderFactory HouseAds(platform::AdPacing::Rules rules = {});
// A network that never fills.
platform::AdProviderFactory NoAds();

inline constexpr const char* NAVIGATION_OBJECT = "ButtonActionController";
inline constexpr const char* AD_OBJECT = "AdController";

} // namespace glimmerix
