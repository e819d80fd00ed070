/*
 * Runs the play screen's clock and carries a level from play to its outcome. The countdown routine
 * takes a second off GameTime on each tick unless the game state, a popup or an advert holds it,
 * and running out leads to Lost. Win and Lost end a pause, change the state kept in the game
 * controller, block the board and start the routines that bring up the panels. Pausing, leaving
 * the screen and the watch-a-video offer work on the same state and the same blocker, NoSelect, so
 * each must leave both fitting whatever is still open.
 */
#include "rules/Timer.hpp"

#include "board/BoardGrid.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Canvas.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Messages.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "progress/MapReturn.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/BoosterInstruction.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/TimerUpdate.hpp"
#include "rules/WatchAdBooster.hpp"
#include "services/AdController.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"

#include <cstdio>

namespace glimmerix {

namespace {

constexpr float PAUSED_TIME = 0;
constexpr float NORMAL_TIME = 1;

// Without a game controller the level counts as being played, so the clock still runs; SetState
// then has nowhere to write and changes nothing.
int32_t State()
{
    return GameController::action ? GameController::action->GameState : Timer::PLAYING;
}

void SetState(int32_t state)
{
    if (GameController::action) {
        GameController::action->GameState = state;
    }
}

bool InfoShowing()
{
    return EffectSpawner::effect && EffectSpawner::effect->isInfoShowing;
}

bool RewardAdInProgress()
{
    return AdController::controller && AdController::controller->isRewardAd;
}

bool WatchAdOfferOpen()
{
    return Timer::timer && IsShown(Timer::timer->watchAdUI);
}

// The offer holds the clock even where no advertising controller was made.
bool ClockHeld()
{
    return State() != Timer::PLAYING || InfoShowing() || RewardAdInProgress() || WatchAdOfferOpen();
}

void RefreshScoreText()
{
    if (EffectSpawner::effect) {
        EffectSpawner::effect->SetScore(CurrentScore());
    }
}

// Leaving the screen needs the navigation object; without one the panel stays.
ButtonActionController* Navigation()
{
    if (!ButtonActionController::Click) {
        eng::Log::Warn("No navigation object: the play screen cannot be left");
    }
    return ButtonActionController::Click;
}

// Calls the given member function on the sound controller, or does nothing when there is none, so
// callers need no check of their own. Ads does the same for advertising.
template <class Call>
void Sound(Call call)
{
    if (SoundController* sound = SoundController::Sound) {
        (sound->*call)();
    }
}

template <class Call>
void Ads(Call call)
{
    if (AdController* ads = AdController::controller) {
        (ads->*call)();
    }
}

} // namespace

void Timer::Awake()
{
    eng::Publish(timer, *this);
}

void Timer::Start()
{
    // The full length of the time bar. GameTime must hold the level's time by now; AddTime leaves
    // this value alone, so the bar stays measured against the starting time.
    _time = static_cast<float>(GameTime);
    if (watchAdUI) {
        watchAdBooster = watchAdUI->GetComponent<WatchAdBooster>();
    }
}

void Timer::OnEnable()
{
    // The handler captures this object, so OnDisable has to take it off again before the timer
    // goes.
    videoSubscription = AdController::onVideoCompleted.Subscribe([this](int32_t n) { BoosterReward(n); });
}

void Timer::OnDisable()
{
    AdController::onVideoCompleted.Unsubscribe(videoSubscription);
}

void Timer::OnDestroy()
{
    // The advertising controller outlives the screen: an offer left open
    // (paused, then home) must not hold the next level's clock.
    if (AdController* ads = AdController::controller; ads && IsShown(watchAdUI)) {
        ads->isRewardAd = false;
    }
    eng::ForgetInstance(timer, *this);
}

std::string Timer::ClockText(int32_t seconds)
{
    // 125 seconds give 2 minutes and 125 - 120 = 5 left over, shown as 2:05.
    const int32_t minutes = seconds / SECONDS_PER_MINUTE;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds - SECONDS_PER_MINUTE * minutes);
    return text;
}

void Timer::TimeTick(bool b)
{
    // Only this component depends on b and the map mode; the countdown below starts either way.
    if (update) {
        update->SetEnabled(b && MapMode());
    }
    TimerRoutine = StartRoutine(Countdown());
}

eng::Routine Timer::Countdown()
{
    for (;;) {
        // The second comes off before the first wait, so an unheld clock of 60 first shows 0:59.
        // While held, the loop keeps ticking and redraws the same time.
        if (!ClockHeld()) {
            --GameTime;
        }
        // Testing below zero rather than at zero lets 0:00 show for one tick before the level is
        // lost. The decrement needs the playing state, so TimeUp finds it still in force here.
        if (GameTime < 0) {
            TimeUp();
            if (timerText) {
                timerText->enabled = false;
            }
            GameTime = 0;
            co_return;
        }
        ShowClock(GameTime);
        co_await eng::WaitSeconds(TICK_SECONDS);
    }
}

void Timer::ShowClock(int32_t seconds)
{
    timebarprocess(static_cast<float>(seconds));
    const std::string clock = ClockText(seconds);
    if (timerText) {
        timerText->text = std::string(eng::Tr(CLOCK_PREFIX)) + clock;
        timerText->enabled = true;
    }
    if (watchAdTimeText) {
        watchAdTimeText->text = clock;
    }
}

void Timer::timebarprocess(float time)
{
    // The bar is left alone until Start has set a positive full time, which also avoids dividing
    // by zero.
    if (Timebar && _time > 0) {
        Timebar->SetFillAmount(time / _time);
    }
}

void Timer::ScoreBarProcess(int32_t score)
{
    // Points gather in the stack and a single routine drains it. Jewels scored while it runs only
    // add to the stack; startplus keeps a second routine from counting alongside it.
    ScoreStack += score;
    if (!startplus) {
        startplus = true;
        StartRoutine(IEScoreBarProcess());
    }
}

eng::Routine Timer::IEScoreBarProcess()
{
    const int32_t target = PlayedLevel() * ClassicBaseScore;
    // One step is counted per frame. If play stops midway, the rest stays in the stack until the
    // next call starts the routine again.
    while (ScoreStack >= 1 && State() == PLAYING) {
        ScoreStack -= CLASSIC_COUNT_STEP;
        const int32_t candidate = CurrentScore() + CLASSIC_COUNT_STEP;
        const bool reached = candidate >= target;
        // The score is capped at the target: with a target of 300, a candidate of 305 is stored as
        // 300 and the counting ends.
        SetCurrentScore(reached ? target : candidate);
        // The panel counts up with the score rather than waiting for the next jewel.
        RefreshScoreText();
        if (reached) {
            break;
        }
        co_await eng::NextFrame{};
    }
    startplus = false;
}

bool Timer::LevelEnded()
{
    const int32_t state = State();
    return state == WIN || state == LOST;
}

// An outcome can be decided while the game is paused. Normal time must return before the outcome's
// routines begin to wait, and the pause panel must not stay over theirs. The state is still PAUSE
// on return; Win and Lost overwrite it next.
void Timer::EndPauseForOutcome()
{
    if (State() != PAUSE) {
        return;
    }
    LeavePause();
    SetShown(StarInstruction, false);
}

void Timer::Win()
{
    // A level has one outcome: the first one decided stands.
    if (LevelEnded()) {
        return;
    }
    EndPauseForOutcome();
    if (GameController::action) {
        GameController::action->isWin = true;
    }
    // Set before the routines start: it holds the clock, turns away a later Lost, and tells
    // showFullAds which routine to stop.
    SetState(WIN);
    SetShown(NoSelect, true);
    StartRoutine(IEWin());
    eng::Log::Write(WIN_LOG);
}

eng::Routine Timer::IEWin()
{
    // With boardFinale set the jewels are left as they are; otherwise all but the star jewel are
    // disabled.
    if (!boardFinale) {
        DisableJewel(true);
    }
    Sound(&SoundController::Win);
    co_await eng::WaitSeconds(WIN_PANEL_DELAY);
    AnimateView = StartRoutine(WinCharacterAnimation());
}

// Shows the stars, gives way once through the zero wait, then shows the panel. ILose follows the
// same order for a lost level.
eng::Routine Timer::WinCharacterAnimation()
{
    SetShown(StarsUIWin, true);
    co_await eng::WaitSeconds(0);
    SetShown(WinUI, true);
    showFullAds();
}

void Timer::Lost()
{
    if (LevelEnded()) {
        return;
    }
    EndPauseForOutcome();
    // As in Win, the state comes first; showFullAds picks the losing routine by it.
    SetState(LOST);
    SetShown(NoSelect, true);
    RefreshScoreText();
    StartRoutine(DisableAll());
    Sound(&SoundController::Lose);
    eng::Log::Write(LOSE_LOG);
    LoseAnimateviewRoutine = StartRoutine(ILose());
}

eng::Routine Timer::DisableAll()
{
    // Passing false disables the star jewel along with the rest, unlike a win.
    DisableJewel(false);
    co_await eng::WaitSeconds(LOSE_DISABLE_TIME);
}

eng::Routine Timer::ILose()
{
    SetShown(StarsUILose, true);
    co_await eng::WaitSeconds(0);
    SetShown(LoseUI, true);
    showFullAds();
}

void Timer::TimeUp()
{
    // Running out of time only counts during play, so it cannot overturn an outcome or end a
    // paused level.
    if (State() != PLAYING) {
        return;
    }
    GameTime = 0;
    Lost();
}

// A classic level passed shows no win panel: the WIN state holds the clock and the blocker stays
// up while UpLevel waits, then opens the next level.
void Timer::ClassicLvUp()
{
    SetState(WIN);
    SetShown(NoSelect, true);
    StartRoutine(UpLevel());
}

eng::Routine Timer::UpLevel()
{
    DisableJewel(true);
    co_await eng::WaitSeconds(CLASSIC_LEVEL_UP_DELAY);
    showFullAds();
    if (ButtonActionController* navigation = Navigation()) {
        navigation->ClassicScene(PlayedLevel() + 1);
    }
}

void Timer::Pause()
{
    SoundController::PlayClick();
    // The click sounds either way, but only a level in play can be paused. An ended one keeps its
    // state, and a second press changes nothing.
    if (State() != PLAYING) {
        return;
    }
    SetState(PAUSE);
    SetShown(NoSelect, true);
    SetShown(PauseUI, true);
    Ads(&AdController::RequestNativeExpressAdViewPause);
    eng::Time::SetScale(PAUSED_TIME);
}

void Timer::Resume()
{
    SoundController::PlayClick();
    if (State() != PAUSE) {
        return;
    }
    LeavePause();
    // A popup may still be open under the pause panel; its blocker stays.
    SetShown(NoSelect, InfoShowing() || WatchAdOfferOpen());
    SetState(PLAYING);
}

// Shared by Resume and the outcomes. It leaves the state and the blocker to the caller, since the
// two need different values.
void Timer::LeavePause()
{
    eng::Time::SetScale(NORMAL_TIME);
    Ads(&AdController::HideNativePromo);
    SetShown(PauseUI, false);
}

void Timer::LeaveWithoutAds()
{
    Ads(&AdController::HideNativePromo);
    Ads(&AdController::HidePromoBanner);
}

void Timer::Restart()
{
    // Checked before anything changes, so a screen that cannot be left keeps its score and its
    // adverts.
    ButtonActionController* navigation = Navigation();
    if (!navigation) {
        return;
    }
    // Map mode replays the level with the score back at zero; classic mode goes back to level 1
    // whatever level was reached.
    if (MapMode()) {
        SetCurrentScore(0);
        navigation->ArcadeScene(PLayerInfo::MapPlayer);
        LeaveWithoutAds();
    } else {
        navigation->ClassicScene(1);
    }
    const EffectSpawner* effects = EffectSpawner::effect;
    if (BossLevel() && effects) {
        // The reopened boss level skips its introduction.
        eng::SettingsStore::Current().SetInt(StoredKeys::BOSS_NUMBER, effects->bossNumber);
    }
}

void Timer::Home()
{
    ButtonActionController* navigation = Navigation();
    if (!navigation) {
        return;
    }
    navigation->SelectMap(PLayerInfo::MODE);
    LeaveWithoutAds();
    Ads(&AdController::ShowPromoInterstitial);
}

void Timer::Next()
{
    ButtonActionController* navigation = Navigation();
    if (!navigation) {
        return;
    }
    LeaveWithoutAds();
    navigation->SelectMap(PLayerInfo::MAP_MODE);
    // The map's marker glides on to the level after this one; there is none after the last.
    const int32_t level = PlayedLevel();
    MapReturn::StarPointMoveIndex = level < LAST_LEVEL ? level : MapReturn::NO_MOVE;
}

void Timer::Music(eng::Button* button)
{
    // Read directly rather than through Navigation, whose warning is about leaving the screen.
    if (ButtonActionController* navigation = ButtonActionController::Click) {
        navigation->BMusic(button);
    }
}

void Timer::SetCanvasOrders(int order)
{
    // The casts to the common base let two different component types share one loop. A part that
    // is not wired, or has no canvas, is skipped.
    for (eng::Component* part : {static_cast<eng::Component*>(timerText), static_cast<eng::Component*>(Timebar)}) {
        if (eng::Canvas* canvas = part ? eng::Canvas::Of(part->Object()) : nullptr) {
            canvas->sortingOrder = order;
        }
    }
}

void Timer::CanvasUp()
{
    SetCanvasOrders(RAISED_CANVAS_ORDER);
}

void Timer::ResetCanvas()
{
    // The engine applies a new sorting order at once; no off-and-on needed.
    SetCanvasOrders(CANVAS_ORDER);
}

// With b true the star jewel is spared; with b false it is disabled too. Empty places of the board
// are passed over.
void Timer::DisableJewel(bool b)
{
    const JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        return;
    }
    const JewelObj* star = GameController::action ? GameController::action->JewelStar.Get() : nullptr;
    for (const auto& column : spawner->JewelGribScript) {
        for (JewelObj* jewel : column) {
            if (jewel && !(b && jewel == star)) {
                jewel->JewelDisable();
            }
        }
    }
}

void Timer::showFullAds()
{
    // The win and lose routines call this as their last step, so stopping them loses nothing.
    // UpLevel also calls it, but its routine is not the one stored in AnimateView, so it goes on
    // to open the next level.
    StopRoutine(State() == LOST ? LoseAnimateviewRoutine : AnimateView);
    Ads(&AdController::ShowPromoInterstitial);
}

void Timer::ShowWatchVideoPopup(int32_t boosterType)
{
    const GameController* controller = GameController::action;
    // A booster already chosen and not yet used up also keeps the offer away.
    const bool armed = controller && controller->currentBooster != GameController::BoosterType::None;
    // No offer over another popup: the first-level or boss introduction is read first.
    if (State() != PLAYING || armed || InfoShowing()) {
        return;
    }
    SetShown(NoSelect, true);
    SetShown(watchAdUI, true);
    if (AdController* ads = AdController::controller) {
        ads->isRewardAd = true;
    }
    if (watchAdBooster) {
        watchAdBooster->SetBoosterRewardType(boosterType);
    }
}

void Timer::ShowRewardAd(int32_t boosterNumber)
{
    if (watchAdBooster) {
        watchAdBooster->PlayVideoFor(boosterNumber);
    }
}

// Undoes ShowWatchVideoPopup. The blocker's test leaves out the offer itself, which is still
// showing at that point and would otherwise keep the board blocked.
void Timer::HideWatchVid()
{
    // Another popup that came up over the offer (the star's instruction) keeps the board blocked.
    SetShown(NoSelect, State() != PLAYING || InfoShowing());
    SetShown(watchAdUI, false);
    if (AdController* ads = AdController::controller) {
        ads->isRewardAd = false;
    }
    if (watchAdBooster) {
        watchAdBooster->whichBoosterType = WatchAdBooster::NONE;
    }
}

// Adds to the running count, which the countdown shows on its next tick, and disarms any chosen
// booster.
void Timer::AddTime(int32_t timeToAdd)
{
    GameTime += timeToAdd;
    eng::Log::Write("Gametime after watch ad " + std::to_string(GameTime));
    if (GameController::action) {
        GameController::action->currentBooster = GameController::BoosterType::None;
    }
}

// Runs for each completed video. The row and multicolour rewards mark their booster available,
// point the player to it and close the offer, which lets the clock run again if nothing else holds
// it. An unknown number changes nothing.
void Timer::BoosterReward(int32_t boosterNumber)
{
    GameController* controller = GameController::action;
    BoosterInstruction* hints = controller ? controller->boosterInstruction : nullptr;
    switch (boosterNumber) {
    case AdController::ROW_REWARD:
        if (controller) {
            controller->isRawAvailable = true;
        }
        if (hints) {
            hints->ShowRawBoosterArrow();
        }
        HideWatchVid();
        break;
    case AdController::MULTICOLOR_REWARD:
        if (controller) {
            controller->isMultiColorAvailable = true;
        }
        if (hints) {
            hints->ShowMultiBoosterArrow();
        }
        HideWatchVid();
        break;
    case AdController::EXTRA_TIME_REWARD:
        // The offer stays open: the player may watch again for more time.
        AddTime(WATCH_AD_EXTRA_TIME);
        break;
    default:
        break;
    }
}

} // namespace glimmerix
