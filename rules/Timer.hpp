#pragma once

#include "engine/Behaviour.hpp"

#include "engine/Messages.hpp"

#include <cstdint>
#include <string>

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}

namespace glimmerix {

class TimerUpdate;
class WatchAdBooster;

// The level's course on the play screen: the clock, the counting of the
// classic score, every change of the play state, the end sequences and the
// operations behind the pause, win and lose panels.
class Timer : public eng::Behaviour {
public:
    // Types
    enum GameState : int32_t {
        PLAYING = 0,
        PAUSE = 1,
        WIN = 2,
        LOST = 3,
    };

    // Tuning
    static constexpr int32_t DEFAULT_TIME = 270;
    static constexpr double TICK_SECONDS = 1.0;
    static constexpr int SECONDS_PER_MINUTE = 60;
    // Drawn above the first-level popup while it shows, else in their place.
    static constexpr int RAISED_CANVAS_ORDER = 5;
    static constexpr int CANVAS_ORDER = 1;
    static constexpr const char* CLOCK_PREFIX = eng::Marked("Time : ");
    // Each classic level's target is its number times this.
    static constexpr int32_t ClassicBaseScore = 5000;
    // The classic score counts up this much a frame.
    static constexpr int32_t CLASSIC_COUNT_STEP = 10;
    // The win sound plays this long before the win panel.
    static constexpr double WIN_PANEL_DELAY = 3.0;
    static constexpr double LOSE_DISABLE_TIME = 0.75;
    static constexpr double CLASSIC_LEVEL_UP_DELAY = 1.0;
    static constexpr int32_t LAST_LEVEL = 720;
    static constexpr int32_t WATCH_AD_EXTRA_TIME = 5;
    static constexpr const char* WIN_LOG = "WIN";
    static constexpr const char* LOSE_LOG = "LOSE";

    // Wired by the layout
    eng::Text* timerText = nullptr;
    eng::Text* watchAdTimeText = nullptr;
    eng::Image* Timebar = nullptr;
    TimerUpdate* update = nullptr;
    eng::SceneObject* NoSelect = nullptr;
    eng::SceneObject* PauseUI = nullptr;
    eng::SceneObject* WinUI = nullptr;
    eng::SceneObject* LoseUI = nullptr;
    eng::SceneObject* Nomove = nullptr;
    eng::SceneObject* StarsUIWin = nullptr;
    eng::SceneObject* StarsUILose = nullptr;
    eng::SceneObject* watchAdUI = nullptr;
    // The star instruction, which also pauses the game; the level's end closes it.
    eng::SceneObject* StarInstruction = nullptr;
    // The screen clears the board itself after a win, in a finale of its own
    // within the win panel's delay; without one the jewels all go at once.
    bool boardFinale = false;

    // State
    static inline Timer* timer = nullptr;
    int32_t GameTime = DEFAULT_TIME;
    WatchAdBooster* watchAdBooster = nullptr;
    // Full scale of the time bar: the clock when the screen starts.
    float _time = DEFAULT_TIME;
    int32_t ScoreStack = 0;
    bool startplus = false;
    eng::RoutineHandle TimerRoutine;
    eng::RoutineHandle LoseAnimateviewRoutine;
    eng::RoutineHandle AnimateView;

    // Operations
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TimeTick(bool b);
    void timebarprocess(float time);
    // Classic mode: points scored now, counted into the score frame by frame.
    void ScoreBarProcess(int32_t score);
    // Win and Lost decide the level's one outcome: once it is won or lost,
    // neither does anything more. Deciding it ends a pause, so the end panel
    // shows and works.
    void Win();
    void Lost();
    // The level is won or lost.
    static bool LevelEnded();
    void TimeUp();
    void ClassicLvUp();
    void Pause();
    void Resume();
    void Restart();
    void Home();
    void Next();
    void Music(eng::Button* button);
    void CanvasUp();
    void ResetCanvas();
    // The disabled look for every jewel on the board; with b the star keeps its own.
    void DisableJewel(bool b);
    void showFullAds();
    // A booster button with nothing to spend: the offer of a rewarded video
    // for booster number `boosterType`, while the level is being played.
    void ShowWatchVideoPopup(int32_t boosterType);
    // A rewarded video for booster number `boosterNumber`, as the popup's watch button asks.
    void ShowRewardAd(int32_t boosterNumber);
    void HideWatchVid();
    void AddTime(int32_t timeToAdd);
    // A rewarded video paid out: booster numbers as the advertising controller gives them.
    void BoosterReward(int32_t boosterNumber);

    // "4:29", "0:05", "10:05".
    static std::string ClockText(int32_t seconds);

private:
    eng::Routine Countdown();
    eng::Routine IEScoreBarProcess();
    eng::Routine IEWin();
    eng::Routine WinCharacterAnimation();
    eng::Routine DisableAll();
    eng::Routine ILose();
    eng::Routine UpLevel();
    void ShowClock(int32_t seconds);
    void SetCanvasOrders(int order);
    void LeaveWithoutAds();
    void LeavePause();
    void EndPauseForOutcome();

    // State
    int videoSubscription = 0;
};

} // namespace glimmerix
