#include "layouts/SharedObjects.hpp"

#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "layouts/AudioAssets.hpp"
#include "layouts/SpriteNames.hpp"
#include "progress/CameraMovement.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/MusicController.hpp"
#include "shell/SoundController.hpp"

namespace {

eng::SceneObject& Root(const char* name)
{
    return eng::Engine::Current().GetWorld().Create(name);
}

template <class Player>
void BuildPlayer(const char* name)
{
    eng::SceneObject& object = Root(name);
    auto& player = object.AddComponent<Player>();
    player.audiosource = &object.AddComponent<eng::AudioSource>();
    AudioAssets::Equip(player);
}

} // namespace

void BuildNavigation()
{
    if (ButtonActionController::Click) {
        return;
    }
    auto& navigation = Root(NAVIGATION_OBJECT).AddComponent<ButtonActionController>();
    std::copy(sprites::TOGGLES.begin(), sprites::TOGGLES.end(), navigation.ButtonSprite.begin());
}

void BuildAudioPlayers()
{
    if (!SoundController::Sound) {
        BuildPlayer<SoundController>(CameraMovement::SOUND_OBJECT);
    }
    if (!MusicController::Music) {
        BuildPlayer<MusicController>(CameraMovement::MUSIC_OBJECT);
    }
}
