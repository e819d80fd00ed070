// Builds the objects that outlive screen loads: the navigation object (ButtonActionController), the
// sound and music players, and the advertising controller on the network the launcher chose (ChooseAds).
// Each screen's layout calls the builders it needs; a builder whose object exists does nothing.

#include "layouts/SharedObjects.hpp"

#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "layouts/AudioAssets.hpp"
#include "layouts/HouseAdCards.hpp"
#include "layouts/PlayerNotice.hpp"
#include "layouts/SpriteNames.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "platform/HouseAdProvider.hpp"
#include "platform/NoneAdProvider.hpp"
#include "progress/PlayerUtils.hpp"
#include "services/AdController.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/MusicController.hpp"
#include "shell/SoundController.hpp"

namespace glimmerix {

namespace {

eng::SceneObject& Root(const char* name)
{
    return eng::Engine::Current().GetWorld().Create(name);
}

// Works for a type that has an `audiosource` pointer and that AudioAssets::Equip accepts. The
// source is set before Equip runs, so the player is already wired when it gets its sounds.
template <class Player>
void BuildPlayer(const char* name)
{
    eng::SceneObject& object = Root(name);
    auto& player = object.AddComponent<Player>();
    player.audiosource = &object.AddComponent<eng::AudioSource>();
    AudioAssets::Equip(player);
}

// The map's list once it has loaded, else the stored progress (a run that went
// straight to a level has not read it yet).
bool LevelWon(int level)
{
    const auto won = [level](const std::vector<std::shared_ptr<Player>>& levels) {
        const auto index = static_cast<size_t>(level - 1);
        return level > 0 && index < levels.size() && levels[index] && levels[index]->Stars > 0;
    };
    return DataLoader::MyData.empty() ? won(PlayerUtils().Load()) : won(DataLoader::MyData);
}

// The one copy of the run's choice, built on first use with the house network and promotions on.
// ChooseAds overwrites it and BuildAdController reads it.
AdSettings& ChosenAds()
{
    static AdSettings chosen{HouseAds(), true};
    return chosen;
}

} // namespace

platform::AdProviderFactory HouseAds(platform::AdPacing::Rules rules)
{
    return [rules](eng::SceneObject& host) -> std::unique_ptr<platform::AdProvider> {
        return std::make_unique<platform::HouseAdProvider>(std::make_unique<HouseAdCards>(host),
                                                           platform::AdPacing(rules, LevelWon));
    };
}

platform::AdProviderFactory NoAds()
{
    return [](eng::SceneObject&) -> std::unique_ptr<platform::AdProvider> {
        return std::make_unique<platform::NoneAdProvider>();
    };
}

// Call this before the first screen builds the controller: while one exists, BuildAdController
// returns without reading the settings, so a later choice does not reach it.
void ChooseAds(AdSettings settings)
{
    ChosenAds() = std::move(settings);
}

void BuildAdController()
{
    if (AdController::controller) {
        return;
    }
    // Set before the controller is created, so it has a way to tell the player things from its
    // first moment.
    AdController::tellPlayer = PlayerNotice::Show;
    auto& ads = Root(AD_OBJECT).AddComponent<AdController>();
    const AdSettings& chosen = ChosenAds();
    ads.promoOn = chosen.promoOn;
    // With an empty factory the controller still exists but is handed no provider.
    if (chosen.network) {
        ads.Use(chosen.network(ads.Object()));
    }
}

void BuildNavigation()
{
    if (ButtonActionController::Click) {
        return;
    }
    auto& navigation = Root(NAVIGATION_OBJECT).AddComponent<ButtonActionController>();
    // std::copy does not check the target's length, so ButtonSprite must have room for every entry
    // of TOGGLES.
    std::copy(sprites::TOGGLES.begin(), sprites::TOGGLES.end(), navigation.ButtonSprite.begin());
}

void BuildAudioPlayers()
{
    // Each player is checked separately, so if just one is missing, the other is left as it is.
    if (!SoundController::Sound) {
        BuildPlayer<SoundController>(CameraMovement::SOUND_OBJECT);
    }
    if (!MusicController::Music) {
        BuildPlayer<MusicController>(CameraMovement::MUSIC_OBJECT);
    }
}

} // namespace glimmerix
