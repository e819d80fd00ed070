/*
 * Carries out the buttons' actions: it prepares what the next screen needs, then asks the engine
 * to load it. A level start stores the mode and the level record in PlayChoice before loading,
 * because they are handed over there and not through the load call. The toggle methods only flip
 * stored flags, and the sound toggle also changes its picture. One instance is published in Click
 * for the static lookup.
 */
#include "shell/ButtonActionController.hpp"

#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Time.hpp"
#include "progress/MapReturn.hpp"
#include "progress/PlayChoice.hpp"
#include "progress/StoredKeys.hpp"
#include "services/AdController.hpp"
#include "shell/SoundController.hpp"
#include "shell/StoredFlag.hpp"

namespace glimmerix {

namespace {

constexpr float NORMAL_TIME = 1;

void LoadScreen(const char* name)
{
    eng::Engine::Current().Screens().Load(name);
}

} // namespace

void ButtonActionController::Awake()
{
    eng::KeepFirstInstance(Click, *this);
}

void ButtonActionController::OnDestroy()
{
    eng::ForgetInstance(Click, *this);
}

// Makes a fresh record on each call; only the best score comes from the settings store, 0 when
// none is stored.
std::shared_ptr<Player> ButtonActionController::ClassicLevel(int level)
{
    auto record = std::make_shared<Player>();
    record->Level = level;
    record->HightScore = eng::SettingsStore::Current().GetInt(StoredKeys::CLASSIC_HIGH_SCORE, 0);
    return record;
}

// The index must be one of the sprite indices, 0 to 3; it is not checked against the array.
std::string ButtonActionController::ToggleSprite(int index)
{
    return Click ? Click->ButtonSprite[static_cast<size_t>(index)] : std::string();
}

void ButtonActionController::ClassicScene(int level)
{
    SoundController::PlayClick();
    // Time scale is global and outlives a screen, so a level left while time was slowed or stopped
    // would pass that on to the next one.
    eng::Time::SetScale(NORMAL_TIME);
    PlayChoice::MODE = PlayChoice::CLASSIC_MODE;
    PlayChoice::MapPlayer = ClassicLevel(level);
    LoadScreen(PLAY_SCENE);
}

void ButtonActionController::ArcadeScene(std::shared_ptr<Player> record)
{
    SoundController::PlayClick();
    eng::Time::SetScale(NORMAL_TIME);
    PlayChoice::MODE = PlayChoice::MAP_MODE;
    // Shares ownership of the caller's record instead of copying it, so changes made during play
    // show in the caller's list too.
    PlayChoice::MapPlayer = std::move(record);
    if (AdController* ads = AdController::WithPromo()) {
        ads->HideTopBanner();
        ads->ShowPromoInterstitial();
    }
    StartRoutine(GotoScreen(PLAY_SCENE));
}

// The name is taken by value because a coroutine keeps its own copy of such a parameter across the
// wait; a reference could dangle by the time the load runs.
eng::Routine ButtonActionController::GotoScreen(std::string name)
{
    co_await eng::WaitSeconds(0);
    eng::Engine::Current().Screens().Load(name);
}

void ButtonActionController::SelectMap(int mode)
{
    SoundController::PlayClick();
    if (mode == MAP_MODE) {
        LoadScreen(MAP_SCENE);
    } else {
        HomeScene();
    }
    // Clears the pending star move on both paths, whichever screen was asked for.
    MapReturn::StarPointMoveIndex = MapReturn::NO_MOVE;
}

void ButtonActionController::HomeScene()
{
    SoundController::PlayClick();
    eng::Time::SetScale(NORMAL_TIME);
    if (AdController* ads = AdController::WithPromo()) {
        ads->HideTopBanner();
    }
    LoadScreen(HOME_SCENE);
}

void ButtonActionController::BackHomeScene()
{
    if (AdController* ads = AdController::controller) {
        ads->ShowPromoInterstitial();
    }
    HomeScene();
}

void ButtonActionController::BMusic(eng::Button* /*button*/)
{
    StoredFlag::Flip(StoredKeys::MUSIC);
}

void ButtonActionController::BSound(eng::Image* image)
{
    // Flip returns the new state, and a set flag means off, so the picture shows the state after
    // the press.
    const bool nowOff = StoredFlag::Flip(StoredKeys::SOUND) == StoredFlag::SET;
    if (image) {
        image->overrideSprite = ButtonSprite[static_cast<size_t>(nowOff ? SOUND_OFF : SOUND_ON)];
    }
}

void ButtonActionController::MoreGame(eng::Button* /*button*/)
{
    StoredFlag::Flip(StoredKeys::MORE);
}

void ButtonActionController::Rate(eng::Button* /*button*/)
{
    StoredFlag::Flip(StoredKeys::RATE);
}

} // namespace glimmerix
