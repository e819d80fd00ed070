#include "play/GameController.hpp"

#include "board/GribManager.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/Messages.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/IntroCard.hpp"
#include "rules/Timer.hpp"
#include "services/AdController.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/MusicController.hpp"
#include "shell/SettingsPanel.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"

#include <utility>

namespace glimmerix {

namespace {

// The store page of the game is this prefix followed by its identifier.
constexpr const char* STORE_LINK_PREFIX = GLIMMERIX_STORE_LINK_PREFIX;

} // namespace

GameController::GameController() : Sharelink(STORE_LINK_PREFIX) {}

void GameController::Awake()
{
    // Other code reaches this controller through the published instance; OnDestroy withdraws it
    // again.
    eng::Publish(action, *this);
    if (MusicController::Music) {
        MusicController::Music->resetPosition();
    }
    if (SoundController::Sound) {
        SoundController::Sound->resetPosition();
    }
    isWin = false;
}

void GameController::OnDestroy()
{
    eng::ForgetInstance(action, *this);
}

void GameController::Start()
{
    StartRoutine(StartUp());
}

void GameController::Update()
{
    JewelSelecter();
    backpress();
}

eng::Routine GameController::StartUp()
{
    const bool mapMode = MapMode();
    const std::string mapName = mapMode && PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Name : CLASSIC_MAP_NAME;
    const bool quitIfBroken = std::exchange(QuitOnBrokenLevel, false);
    GribManager* grid = GribManager::cell;
    if (!grid) {
        co_return;
    }
    // The build runs up to its first wait right here, so a file that cannot
    // be played is known before the level would open.
    grid->StartRoutine(grid->GribMapCreate(mapName));
    if (grid->MapLoadFailed) {
        ShowBrokenLevel(mapName);
        // A script that stops the game before the notice is over still sees the refusal.
        if (quitIfBroken) {
            eng::Application::FailAtExit();
        }
        co_await eng::WaitSeconds(BROKEN_LEVEL_NOTICE_TIME);
        if (quitIfBroken) {
            eng::Application::QuitWithFailure();
        } else if (ButtonActionController* navigation = ButtonActionController::Click) {
            navigation->SelectMap(PLayerInfo::MODE);
        }
        co_return;
    }
    // The boss flag is known now; the boss shows while the board is built.
    if (EffectSpawner* effects = EffectSpawner::effect) {
        effects->CharacterSetup();
    }
    co_await eng::WaitSeconds(START_DELAY);
    OpenLevel();
}

void GameController::OpenLevel()
{
    EffectSpawner* effects = EffectSpawner::effect;
    if (effects) {
        effects->StartRoutine(effects->ComboTick());
    }
    // A pause made on this very frame stands: its panel and blocker stay up.
    const bool paused = GameState == Timer::PAUSE;
    const int32_t level = PlayedLevel();
    const bool firstPopup = level >= 1 && level <= FIRST_POPUP_LEVELS;
    SetShown(FirstLevelPopup, firstPopup);
    // A level's introduction card waits for the first-level popup to close.
    if (firstPopup || (introCard && introCard->ShowFor(level))) {
        if (effects) {
            effects->isInfoShowing = true;
        }
        SetShown(NoSelect(), true);
        if (Timer::timer) {
            Timer::timer->CanvasUp();
        }
    } else if (!effects || !effects->isInfoShowing) {
        // The boss introduction keeps the board blocked until it is closed.
        SetShown(NoSelect(), paused);
    }
    if (Timer::timer) {
        Timer::timer->TimeTick(true);
    }
    if (!paused) {
        GameState = Timer::PLAYING;
    }
    PrepareShareTexts();
    if (AdController* ads = AdController::controller) {
        ads->ShowPromoBanner();
    }
}

void GameController::ShowBrokenLevel(const std::string& mapName)
{
    if (BrokenLevelText) {
        BrokenLevelText->text = eng::TrFormat("Sorry, level {0} won't open", {mapName});
    }
    SetShown(BrokenLevelNotice, true);
}

void GameController::backpress()
{
    // A gamepad's Start pauses and resumes as the back key does here.
    // The back key of an open settings panel closes only the panel.
    const bool back = eng::Input::BackPressed() && !SettingsPanel::TakesBack();
    if (!(back || eng::Input::PausePressed()) || !Timer::timer) {
        return;
    }
    if (GameState == Timer::PLAYING) {
        Timer::timer->Pause();
    } else if (GameState == Timer::PAUSE) {
        Timer::timer->Resume();
    }
}

void GameController::HideFirstLevelPopup()
{
    SetShown(FirstLevelPopup, false);
    if (PlayedLevel() == 1 && boosterInstruction) {
        boosterInstruction->UseMultiColorBooster();
        boosterInstruction->UseRawBooster();
    }
    if (!introCard || !introCard->ShowFor(PlayedLevel())) {
        HideIntroCard();
    }
}

void GameController::HideIntroCard()
{
    if (introCard) {
        introCard->Close();
    }
    SetShown(NoSelect(), false);
    if (EffectSpawner::effect) {
        EffectSpawner::effect->isInfoShowing = false;
    }
    if (Timer::timer) {
        Timer::timer->ResetCanvas();
    }
}

} // namespace glimmerix
