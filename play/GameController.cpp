#include "play/GameController.hpp"

#include "board/BoardGrid.hpp"
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "shell/MusicController.hpp"
#include "shell/SoundController.hpp"

namespace {

// The store page of the game is this prefix followed by its identifier.
constexpr const char* STORE_LINK_PREFIX = GLIMMERIX_STORE_LINK_PREFIX;

void SetShown(eng::SceneObject* object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

eng::SceneObject* NoSelect()
{
    return Timer::timer ? Timer::timer->NoSelect : nullptr;
}

int32_t PlayedLevel()
{
    return PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : 0;
}

} // namespace

GameController::GameController() : Sharelink(STORE_LINK_PREFIX) {}

void GameController::Awake()
{
    action = this;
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
    if (action == this) {
        action = nullptr;
    }
}

void GameController::Start()
{
    StartRoutine(StartUp());
}

void GameController::Update()
{
    backpress();
}

eng::Routine GameController::StartUp()
{
    const bool mapMode = PLayerInfo::MODE == PLayerInfo::MAP_MODE;
    const std::string mapName = mapMode && PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Name : CLASSIC_MAP_NAME;
    GribManager* grid = GribManager::cell;
    if (!grid) {
        co_return;
    }
    // The build runs up to its first wait right here, so a file that cannot
    // be played is known before the level would open.
    grid->StartRoutine(grid->GribMapCreate(mapName));
    if (grid->MapLoadFailed) {
        ShowBrokenLevel(mapName);
        co_return;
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
    const int32_t level = PlayedLevel();
    if (level >= 1 && level <= FIRST_POPUP_LEVELS) {
        if (effects) {
            effects->isInfoShowing = true;
        }
        SetShown(FirstLevelPopup, true);
        SetShown(NoSelect(), true);
        if (Timer::timer) {
            Timer::timer->CanvasUp();
        }
    } else {
        SetShown(NoSelect(), false);
    }
    if (Timer::timer) {
        Timer::timer->TimeTick(true);
    }
    GameState = Timer::PLAYING;
    PrepareShareTexts();
}

void GameController::PrepareShareTexts()
{
    const std::string product(eng::Application::ProductName());
    subject = product;
    shareText = std::string(SHARE_TEXT) + product + "! ";
    Sharelink = std::string(STORE_LINK_PREFIX) + std::string(eng::Application::Identifier());
    gameLink = std::string(GAME_LINK) + " " + Sharelink;
}

void GameController::ShowBrokenLevel(const std::string& mapName)
{
    if (BrokenLevelText) {
        BrokenLevelText->text = "Level " + mapName + " cannot be played.";
    }
    SetShown(BrokenLevelNotice, true);
}

void GameController::backpress()
{
    if (!eng::Input::BackPressed() || !Timer::timer) {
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
    SetShown(NoSelect(), false);
    if (EffectSpawner::effect) {
        EffectSpawner::effect->isInfoShowing = false;
    }
    if (Timer::timer) {
        Timer::timer->ResetCanvas();
    }
}

void GameController::SetLevelParams(int bNumber, int bossPower, int timer)
{
    if (EffectSpawner::effect) {
        EffectSpawner::effect->bossNumber = bNumber;
    }
    bossHealth = bossPower;
    if (healthSlider) {
        healthSlider->maxValue = static_cast<float>(bossPower);
    }
    healthOnText = bossPower;
    if (healthBarText) {
        healthBarText->text = std::to_string(bossPower);
    }
    if (Timer::timer) {
        Timer::timer->GameTime = timer;
    }
}

void GameController::CellRemoveEffect(int x, int y)
{
    const GribManager* grid = GribManager::cell;
    if (!grid) {
        return;
    }
    constexpr int NEIGHBOURS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : NEIGHBOURS) {
        if (CellObj* neighbour = grid->CellAt(x + step[0], y + step[1])) {
            neighbour->RemoveEffect();
        }
    }
}
