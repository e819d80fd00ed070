#include "play/GameController.hpp"

#include "board/BoardGrid.hpp"
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "board/Supporter.hpp"
#include "board/Ulti.hpp"
#include "engine/Application.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Physics2D.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Random.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/IntroCard.hpp"
#include "rules/Timer.hpp"
#include "services/AdController.hpp"
#include "services/NativeShare.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/MusicController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace glimmerix {

namespace {

// The store page of the game is this prefix followed by its identifier.
constexpr const char* STORE_LINK_PREFIX = GLIMMERIX_STORE_LINK_PREFIX;

// The objective help's shot from the energy bar.
void ThunderAt(const eng::SceneObject& target)
{
    if (EffectSpawner::effect) {
        EffectSpawner::effect->Thunder(target.WorldPosition());
    }
}

void ThunderAtCell(int x, int y)
{
    const GribManager* grid = GribManager::cell;
    if (const eng::SceneObject* cell = grid && InsideBoard(x, y) ? grid->GribCell[x][y] : nullptr) {
        ThunderAt(*cell);
    }
}

template <class Keep>
GameController::CellList CellsWhere(Keep keep)
{
    GameController::CellList cells;
    if (const GribManager* grid = GribManager::cell) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            for (int x = 0; x < BOARD_COLUMNS; ++x) {
                if (CellObj* cell = grid->CellAt(x, y); cell && keep(*cell, x, y)) {
                    cells.Add(cell);
                }
            }
        }
    }
    return cells;
}

// Touches pick jewels by their object's name.
constexpr std::string_view JEWEL_NAME = "Jewel";

bool IsJewel(const eng::SceneObject& object)
{
    return object.Name().find(JEWEL_NAME) != std::string::npos;
}

JewelObj* JewelOf(const eng::SceneObject& object)
{
    return object.GetComponent<JewelObj>();
}

bool OnBoard(const eng::SceneObject& object)
{
    const JewelObj* jewel = JewelOf(object);
    const JewelSpawner* spawner = JewelSpawner::spawn;
    return jewel && spawner
           && spawner->JewelAt(static_cast<int>(jewel->jewel.JewelPosition.x),
                  static_cast<int>(jewel->jewel.JewelPosition.y)) == jewel;
}

bool IsKind(const JewelObj& jewel, int32_t kind)
{
    return jewel.jewel.JewelType == kind;
}

eng::Vec3 PointerScreenPosition()
{
    const eng::Vec2 screen = eng::Input::PointerPosition();
    return {screen.x, screen.y, 0};
}

// The group a jewel would have standing at `there`: its column from the
// bottom up, the jewel, its row from left to right.
JewelList GroupAt(JewelObj& jewel, eng::Vec2 there)
{
    const int32_t kind = jewel.jewel.JewelType;
    return Ulti::ListPlus(jewel.GetCollumn(there, kind, nullptr), jewel.GetRow(there, kind, nullptr), &jewel);
}

void PlayCrash()
{
    if (SoundController::Sound) {
        SoundController::Sound->JewelCrash();
    }
}

void FlashGlass()
{
    if (EffectSpawner::effect) {
        EffectSpawner::effect->glass();
    }
}

void CountCombo()
{
    if (EffectSpawner::effect) {
        ++EffectSpawner::effect->ComboCount;
    }
}

} // namespace

GameController::GameController() : Sharelink(STORE_LINK_PREFIX) {}

void GameController::Awake()
{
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

void GameController::PrepareShareTexts()
{
    NativeShare::FillTexts(subject, shareText, Sharelink, gameLink);
}

void GameController::onShareTouched()
{
    NativeShare::Invite(subject, shareText + gameLink);
}

void GameController::ShowBrokenLevel(const std::string& mapName)
{
    if (BrokenLevelText) {
        BrokenLevelText->text = "Sorry, level " + mapName + " won't open";
    }
    SetShown(BrokenLevelNotice, true);
}

void GameController::backpress()
{
    // A gamepad's Start pauses and resumes as the back key does here.
    if (!(eng::Input::BackPressed() || eng::Input::PausePressed()) || !Timer::timer) {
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

void GameController::ReduceHealth(int health)
{
    if (healthSlider) {
        healthSlider->SetValue(healthSlider->Value() + static_cast<float>(health));
    }
    healthOnText = std::max(0, healthOnText - health);
    if (healthBarText) {
        healthBarText->text = std::to_string(healthOnText);
    }
    const bool full = healthSlider ? healthSlider->Value() == static_cast<float>(bossHealth) : healthOnText == 0;
    if (full && !isWin && Timer::timer) {
        Timer::timer->Win();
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

void GameController::ShowStar()
{
    const GribManager* grid = GribManager::cell;
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!grid || !spawner) {
        return;
    }
    // The topmost row that has cells.
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        FixedList<BoardIndex, BOARD_COLUMNS> columns;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            if (grid->CellAt(x, y)) {
                columns.Add(x);
            }
        }
        if (!columns.Empty()) {
            const int x = columns[eng::Random::Range(0, columns.Count())];
            spawner->SpawnStar({static_cast<float>(x), static_cast<float>(y)});
            if (SoundController::Sound) {
                SoundController::Sound->StarIn();
            }
            return;
        }
    }
}

void GameController::WinChecker()
{
    const JewelObj* star = JewelStar.Get();
    const GribManager* grid = GribManager::cell;
    // A star landing after the level was lost stays where it landed.
    if (isBossLevel || !star || !grid || Timer::LevelEnded()) {
        return;
    }
    const int x = static_cast<int>(star->jewel.JewelPosition.x);
    int lowest = 0;
    while (lowest < BOARD_TOP_ROW && !grid->CellAt(x, lowest)) {
        ++lowest;
    }
    if (!grid->CellAt(x, lowest)) {
        lowest = 0;
    }
    if (static_cast<int>(star->jewel.JewelPosition.y) != lowest) {
        return;
    }
    if (Timer::timer) {
        Timer::timer->Win();
    }
    TheWorld().Destroy(&star->Object());
}

void GameController::DestroyRandom()
{
    dropjewel();
    if (ClassicMode()) {
        return;
    }
    if (isStar) {
        if (isBossLevel) {
            eng::Log::Write(BOSS_LEVEL_LOG);
            return;
        }
        const eng::Vec2 p = posUnderStar();
        JewelObj* jewel = JewelSpawner::spawn ? JewelSpawner::spawn->JewelAt(static_cast<int>(p.x), static_cast<int>(p.y))
                                              : nullptr;
        if (jewel && !IsKind(*jewel, Jewel::STAR)) {
            const eng::Vec2 at = jewel->jewel.JewelPosition;
            jewel->Destroy();
            ThunderAtCell(static_cast<int>(at.x), static_cast<int>(at.y));
        }
        return;
    }
    const CellList effects = getListCellEffect();
    if (effects.Empty()) {
        destroynotempty();
        return;
    }
    CellObj* cell = effects[eng::Random::Range(0, effects.Count())];
    cell->RemoveEffect();
    ThunderAt(cell->Object());
}

eng::Vec2 GameController::posUnderStar()
{
    const JewelObj* star = JewelStar.Get();
    const JewelSpawner* spawner = JewelSpawner::spawn;
    if (!star || !spawner) {
        return NO_POSITION;
    }
    const int x = static_cast<int>(star->jewel.JewelPosition.x);
    const int starRow = static_cast<int>(star->jewel.JewelPosition.y);
    FixedList<eng::Vec2, BOARD_ROWS> below;
    for (int y = 0; y < starRow; ++y) {
        if (const JewelObj* jewel = spawner->JewelAt(x, y)) {
            below.Add(jewel->jewel.JewelPosition);
        }
    }
    if (below.Empty()) {
        return {static_cast<float>(x), static_cast<float>(starRow)};
    }
    return below[eng::Random::Range(0, below.Count())];
}

GameController::CellList GameController::getListCellEffect()
{
    return CellsWhere([](const CellObj& cell, int, int) { return cell.cell.CellEffect > 0; });
}

GameController::CellList GameController::getListNotEmpty()
{
    const JewelSpawner* spawner = JewelSpawner::spawn;
    return CellsWhere([spawner](const CellObj& cell, int x, int y) {
        return cell.cell.CellType > Cell::PLAIN && spawner && spawner->JewelAt(x, y);
    });
}

void GameController::destroynotempty()
{
    try {
        const CellList layered = getListNotEmpty();
        if (layered.Empty()) {
            return;
        }
        CellObj* cell = layered[eng::Random::Range(0, layered.Count())];
        const int x = static_cast<int>(cell->cell.CellPosition.x);
        const int y = static_cast<int>(cell->cell.CellPosition.y);
        if (JewelObj* jewel = JewelSpawner::spawn ? JewelSpawner::spawn->JewelAt(x, y) : nullptr) {
            jewel->Destroy();
            ThunderAt(cell->Object());
        }
    } catch (const std::exception& e) {
        eng::Log::Warn(std::string("The objective help could not clear a layer: ") + e.what());
    }
}

void GameController::JewelSelecter()
{
    // A selected jewel that has left the board is no selection, even while
    // its object plays its last frames.
    if (Pointer && IsJewel(*Pointer) && !OnBoard(*Pointer)) {
        Pointer = nullptr;
    }
    if (eng::Input::PointerDown()) {
        PointerWentDown();
    } else if (eng::Input::PointerHeld() && ishold && Pointer) {
        PointerHeld();
    } else if (eng::Input::PointerUp()) {
        // The selection stays for a tap on a neighbour.
        ishold = false;
    }
    ShowSelection();
}

// A selection the player cannot see turns every later touch into a puzzle:
// the next press keeps it and only a held frame over another jewel moves it.
// So the marker follows the selection, however it came about.
void GameController::ShowSelection()
{
    if (Pointer && IsJewel(*Pointer)) {
        EnableSelector(Pointer->WorldPosition());
    } else {
        SetShown(Selector, false);
    }
}

void GameController::PointerWentDown()
{
    ishold = true;
    if (!Pointer) {
        Pointer = JewelTouchChecker(PointerScreenPosition());
    }
    if (Supporter::sp) {
        Supporter::sp->StopSuggestionAnim();
    }
    if (currentBooster != BoosterType::None && !BoosterTouch()) {
        return;
    }
    if (Pointer && !IsJewel(*Pointer)) {
        Pointer = nullptr;
    }
}

bool GameController::BoosterTouch()
{
    if (currentBooster == BoosterType::MultiColor) {
        ishold = false;
    }
    if (boosterInstruction) {
        boosterInstruction->HideInstruction();
    }
    if (!Pointer) {
        return true;
    }
    Selected = JewelTouchChecker(PointerScreenPosition());
    JewelObj* target = Selected && IsJewel(*Selected) ? JewelOf(*Selected) : nullptr;
    if (!target) {
        return true;
    }
    switch (SpendBooster(*target)) {
    case BoosterUse::Refused:
        eng::Log::Write(BOOSTER_REFUSED_LOG);
        return false;
    case BoosterUse::Spent:
        currentBooster = BoosterType::None;
        Pointer = nullptr;
        Selected = nullptr;
        return true;
    case BoosterUse::Kept:
        return true;
    }
    return true;
}

GameController::BoosterUse GameController::SpendBooster(JewelObj& target)
{
    if (IsKind(target, Jewel::STAR)) {
        return BoosterUse::Kept;
    }
    const bool multicolor = IsKind(target, Jewel::MULTICOLOR);
    const eng::Vec2 at = target.jewel.JewelPosition;
    if (currentBooster == BoosterType::MultiColor) {
        if (multicolor) {
            return BoosterUse::Refused;
        }
        MultiColorBoosterReGroup(target, Jewel::MULTICOLOR, MAGIC, at);
        return BoosterUse::Spent;
    }
    if (multicolor || target.jewel.JewelPower == ROW_LIGHTING) {
        return BoosterUse::Refused;
    }
    PDestroyRow(static_cast<int>(at.x), static_cast<int>(at.y));
    target.Destroy();
    return BoosterUse::Spent;
}

void GameController::PointerHeld()
{
    Selected = JewelTouchChecker(PointerScreenPosition());
    eng::SceneObject* second = Selected.Get();
    if (!second || second == Pointer.Get() || !IsJewel(*second)) {
        return;
    }
    if (DistanceChecker(*Pointer, *second)) {
        RuleChecker(*Pointer, *second);
        Pointer = nullptr;
        Selected = nullptr;
        return;
    }
    Pointer = Selected;
    Selected = nullptr;
}

eng::SceneObject* GameController::JewelTouchChecker(eng::Vec3 mousePos) const
{
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const eng::Vec3 world = camera->ScreenToWorldPoint(mousePos.XY());
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint(world.XY());
    return hit ? &hit->Object() : nullptr;
}

void GameController::EnableSelector(eng::Vec3 pos)
{
    if (Selector) {
        Selector->SetWorldPosition(pos);
        Selector->SetActive(true);
    }
}

bool GameController::DistanceChecker(const eng::SceneObject& obj1, const eng::SceneObject& obj2) const
{
    const JewelObj* a = JewelOf(obj1);
    const JewelObj* b = JewelOf(obj2);
    return a && b && (a->jewel.JewelPosition - b->jewel.JewelPosition).Length() <= NEIGHBOUR_DISTANCE;
}

void GameController::RuleChecker(eng::SceneObject& obj1, eng::SceneObject& obj2)
{
    JewelObj* first = JewelOf(obj1);
    JewelObj* second = JewelOf(obj2);
    if (!first || !second) {
        return;
    }
    const JewelList list1 = GroupAt(*first, second->jewel.JewelPosition);
    const JewelList list2 = GroupAt(*second, first->jewel.JewelPosition);
    const bool starMeetsMulticolor = (IsKind(*first, Jewel::STAR) || IsKind(*second, Jewel::STAR))
                                     && (IsKind(*first, Jewel::MULTICOLOR) || IsKind(*second, Jewel::MULTICOLOR));
    const bool noLine = list1.Count() < JewelObj::MATCH_SIZE && list2.Count() < JewelObj::MATCH_SIZE
                        && !IsKind(*first, Jewel::MULTICOLOR) && !IsKind(*second, Jewel::MULTICOLOR);
    if (starMeetsMulticolor || noLine) {
        first->SetBackAnimation(obj2);
        second->SetBackAnimation(obj1);
        return;
    }
    const eng::Vec2 firstTarget = obj2.LocalPosition().XY();
    const eng::Vec2 secondTarget = obj1.LocalPosition().XY();
    Ulti::MoveTo(obj1, firstTarget, SWAP_TIME);
    Ulti::MoveTo(obj2, secondTarget, SWAP_TIME);
    SwapJewelPosition(obj1, obj2);
    JewelProcess(list1, list2, obj1, obj2);
}

void GameController::SwapJewelPosition(eng::SceneObject& jewel1, eng::SceneObject& jewel2)
{
    JewelObj* first = JewelOf(jewel1);
    JewelObj* second = JewelOf(jewel2);
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!first || !second || !spawner) {
        return;
    }
    std::swap(first->jewel.JewelPosition, second->jewel.JewelPosition);
    for (JewelObj* moved : {first, second}) {
        const int x = static_cast<int>(moved->jewel.JewelPosition.x);
        const int y = static_cast<int>(moved->jewel.JewelPosition.y);
        if (InsideBoard(x, y)) {
            spawner->JewelGrib[x][y] = &moved->Object();
            spawner->JewelGribScript[x][y] = moved;
        }
    }
    // A swap can bring the star to its goal.
    if (IsKind(*first, Jewel::STAR) || IsKind(*second, Jewel::STAR)) {
        WinChecker();
    }
}

void GameController::JewelProcess(
    const JewelList& list1, const JewelList& list2, eng::SceneObject& obj1, eng::SceneObject& obj2)
{
    const JewelObj* first = JewelOf(obj1);
    const JewelObj* second = JewelOf(obj2);
    if (!first || !second) {
        return;
    }
    if (list1.Count() >= JewelObj::MATCH_SIZE) {
        ListProcess(list1, obj2, &obj1, first->jewel.JewelType);
    } else if (IsKind(*first, Jewel::MULTICOLOR)) {
        ColourClear(obj1, obj2);
    }
    if (list2.Count() >= JewelObj::MATCH_SIZE) {
        ListProcess(list2, obj1, &obj2, second->jewel.JewelType);
    } else if (IsKind(*second, Jewel::MULTICOLOR)) {
        ColourClear(obj2, obj1);
    }
}

void GameController::ColourClear(eng::SceneObject& multicolor, eng::SceneObject& other)
{
    JewelObj& bomb = *JewelOf(multicolor);
    JewelObj& target = *JewelOf(other);
    target.Destroy();
    StartRoutine(DestroyType(target.jewel.JewelType, other.WorldPosition()));
    bomb.Destroy();
}

void GameController::JewelProcess(const JewelList& list1, eng::SceneObject& obj1)
{
    if (const JewelObj* landed = JewelOf(obj1); landed && list1.Count() >= JewelObj::MATCH_SIZE) {
        ListProcess(list1, obj1, nullptr, landed->jewel.JewelType);
    }
}

bool GameController::ListProcess(const JewelList& list, eng::SceneObject& obj, eng::SceneObject* obj1, int32_t type)
{
    JewelObj* centre = JewelOf(obj1 ? *obj1 : obj);
    if (!centre || list.Count() < JewelObj::MATCH_SIZE) {
        return false;
    }
    JewelScript = centre;
    const eng::Vec2 at = centre->jewel.JewelPosition;
    if (list.Count() == JewelObj::MATCH_SIZE) {
        DestroyJewel(list);
    } else if (list.Count() == BLAST_GROUP) {
        ReGroup(list, type, BOOM, at);
        DestroyRandom();
    } else {
        eng::Log::Write(MULTICOLOR_CREATED_LOG);
        ReGroup(list, Jewel::MULTICOLOR, MAGIC, at);
    }
    CountCombo();
    if (list.Count() >= MULTICOLOR_GROUP) {
        DestroyRandom();
        DestroyRandom();
    }
    dropjewel();
    return true;
}

void GameController::DestroyJewel(const JewelList& list)
{
    PlayCrash();
    FlashGlass();
    for (JewelObj* member : list) {
        member->Destroy();
    }
}

void GameController::ReGroup(const JewelList& list, int32_t type, int32_t power, eng::Vec2 pos)
{
    PlayCrash();
    FlashGlass();
    for (JewelObj* member : list) {
        member->ReGroup(pos);
    }
    StartRoutine(SpawnJewelPower(type, power, pos));
}

eng::Routine GameController::SpawnJewelPower(int32_t type, int32_t power, eng::Vec2 pos)
{
    co_await eng::WaitSeconds(POWER_JEWEL_DELAY);
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        co_return;
    }
    const eng::Ref<eng::SceneObject> made = spawner->SpawnJewelPower(type, power, {pos.x, pos.y, JewelSpawner::JEWEL_DEPTH});
    co_await eng::WaitSeconds(POWER_JEWEL_TOUCH_DELAY);
    if (eng::Collider2D* collider = made ? made->GetComponent<eng::Collider2D>() : nullptr) {
        collider->enabled = true;
    }
}

void GameController::dropjewel()
{
    if (drop) {
        drop->DELAY = DROP_DELAY;
        drop->SetEnabled(true);
    }
}

void GameController::PBoom(int x, int y)
{
    dropjewel();
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        return;
    }
    for (int i = x - 1; i <= x + 1; ++i) {
        for (int j = y - 1; j <= y + 1; ++j) {
            JewelObj* hit = (i == x && j == y) ? nullptr : spawner->JewelAt(i, j);
            if (hit && !IsKind(*hit, Jewel::STAR)) {
                hit->Destroy();
            }
        }
    }
}

void GameController::PDestroyRow(int x, int y)
{
    DestroyLine(x, y, false);
}

void GameController::PDestroyCollumn(int x, int y)
{
    DestroyLine(x, y, true);
}

void GameController::DestroyLine(int x, int y, bool column)
{
    dropjewel();
    if (SoundController::Sound) {
        SoundController::Sound->Fire();
    }
    JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return;
    }
    // Collected first: freeing a jewel can start a match that changes the tables.
    std::array<CellObj*, BOARD_ROWS> freed{};
    std::array<JewelObj*, BOARD_ROWS> hit{};
    size_t freedCount = 0;
    size_t hitCount = 0;
    const int length = column ? BOARD_ROWS : BOARD_COLUMNS;
    for (int k = 0; k < length; ++k) {
        const int i = column ? x : k;
        const int j = column ? k : y;
        if ((column ? j == y : i == x)) {
            continue;
        }
        CellObj* cell = grid->CellAt(i, j);
        JewelObj* jewel = spawner->JewelAt(i, j);
        if (cell && cell->cell.CellEffect > 0) {
            freed[freedCount++] = cell;
        } else if (cell && jewel && !IsKind(*jewel, Jewel::STAR)) {
            hit[hitCount++] = jewel;
        }
    }
    for (size_t k = 0; k < freedCount; ++k) {
        freed[k]->RemoveEffect();
    }
    for (size_t k = 0; k < hitCount; ++k) {
        hit[k]->Destroy();
    }
}

eng::Routine GameController::DestroyType(int32_t type, eng::Vec3 pos)
{
    SetShown(NoSelect(), true);
    dropjewel();
    if (JewelSpawner* spawner = JewelSpawner::spawn) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS; ++y) {
                JewelObj* jewel = spawner->JewelAt(x, y);
                if (!jewel || !IsKind(*jewel, type)) {
                    continue;
                }
                if (EffectSpawner::effect) {
                    EffectSpawner::effect->MGE(pos, jewel->Object().WorldPosition());
                }
                jewel->Destroy();
            }
        }
    }
    co_await eng::WaitSeconds(COLOUR_CLEAR_BLOCK);
    SetShown(NoSelect(), false);
}

void GameController::PDestroyType(int32_t type, eng::Vec3 pos)
{
    StartRoutine(DestroyType(type, pos));
}

void GameController::PBonusTime()
{
    StartRoutine(TimeInc());
}

eng::Routine GameController::TimeInc()
{
    for (int frame = 0; frame < TIME_POWER_FRAMES; ++frame) {
        Timer* clock = Timer::timer;
        if (!clock) {
            co_return;
        }
        ++clock->GameTime;
        if (clock->GameTime >= TIME_POWER_CAP) {
            clock->GameTime = TIME_POWER_CAP;
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void GameController::AddBonusPower()
{
    JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return;
    }
    for (int tries = 0; tries < BONUS_POWER_TRIES; ++tries) {
        const int x = eng::Random::Range(0, BOARD_COLUMNS);
        const int y = eng::Random::Range(0, BOARD_ROWS);
        JewelObj* jewel = spawner->JewelAt(x, y);
        const CellObj* cell = grid->CellAt(x, y);
        if (!jewel || IsKind(*jewel, Jewel::MULTICOLOR) || jewel->jewel.JewelPower != 0 || !cell
            || cell->cell.CellEffect != 0) {
            continue;
        }
        const int32_t power = eng::Random::Range(ROW_LIGHTING, COLLUMN_LIGHTING + 1);
        jewel->jewel.JewelPower = power;
        if (EffectSpawner::effect) {
            EffectSpawner::effect->ThunderRow(&jewel->Object(), power);
        }
        return;
    }
}

void GameController::EnableExtraTimeBooster()
{
    if (currentBooster == BoosterType::None && Timer::timer) {
        Timer::timer->ShowWatchVideoPopup(AdController::EXTRA_TIME_REWARD);
    }
}

void GameController::EnableMultiColor()
{
    Arm(BoosterType::MultiColor, isMultiColorAvailable, AdController::MULTICOLOR_REWARD);
}

void GameController::EnableRawBooster()
{
    Arm(BoosterType::Raw, isRawAvailable, AdController::ROW_REWARD);
}

void GameController::Arm(BoosterType booster, bool& available, int32_t videoNumber)
{
    if (currentBooster != BoosterType::None) {
        return;
    }
    if (!available) {
        if (Timer::timer) {
            Timer::timer->ShowWatchVideoPopup(videoNumber);
        }
        return;
    }
    // A level that has ended keeps what it has left.
    if (GameState != Timer::PLAYING) {
        return;
    }
    currentBooster = booster;
    available = false;
    if (boosterInstruction) {
        boosterInstruction->ShowInstrucion();
    }
}

void GameController::MultiColorBoosterReGroup(JewelObj& item, int32_t type, int32_t power, eng::Vec2 pos)
{
    JewelList alone;
    alone.Add(&item);
    ReGroup(alone, type, power, pos);
}

} // namespace glimmerix
