#pragma once

#include "board/BoardGrid.hpp"
#include "board/FixedList.hpp"
#include "board/JewelList.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

#include <cstdint>
#include <string>

namespace eng {
class SceneObject;
class Slider;
class Text;
}

namespace glimmerix {

class BoosterInstruction;
class IntroCard;
class CellObj;
class JewelObj;
class SpawnController;

// The play controller: opens the level once the board is built and runs the
// per-frame input of the play screen. Its operations are kept by the headings
// below: start-up and the frame in GameController.cpp, the others in
// GameControllerBoss, ...Objective, ...Swap, ...Matches, ...Powers, ...Share
// and ...Boosters.
class GameController : public eng::Behaviour {
public:
    // Types
    // Kinds of power jewels; a jewel's JewelPower holds one of these or 0.
    enum Power : int32_t {
        BOOM = 1,
        ROW_LIGHTING = 2,
        COLLUMN_LIGHTING = 3,
        TIME = 4,
        MAGIC = 8,
    };

    enum class BoosterType : int32_t {
        None = 0,
        MultiColor = 1,
        Raw = 2,
        ExtraTime = 3,
    };

    // Cells in board order: rows from the bottom, each from the left.
    using CellList = FixedList<CellObj*, BOARD_COLUMNS * BOARD_ROWS>;

    // Tuning
    // The board is built while the start-up waits this long.
    static constexpr double START_DELAY = 1.5;
    // How long the notice of a level that cannot be played stays before the
    // game goes back to where the level was chosen.
    static constexpr double BROKEN_LEVEL_NOTICE_TIME = 2.5;
    static constexpr const char* CLASSIC_MAP_NAME = "classic";
    static constexpr int32_t BOSS_HEALTH = 100;
    static constexpr int32_t REDUCE_HEALTH = 1;
    // The first-level popup opens these levels.
    static constexpr int32_t FIRST_POPUP_LEVELS = 2;

    // Cells per second.
    static constexpr float DROP_SPEED = 8.0f;
    // Seconds of quiet before a drop and refill.
    static constexpr float DROP_DELAY = 0.5f;
    // Two jewels this far apart or nearer (in cells) can be swapped.
    static constexpr float NEIGHBOUR_DISTANCE = 1.0f;
    static constexpr float SWAP_TIME = 0.2f;
    // Group sizes that leave a power jewel behind.
    static constexpr int BLAST_GROUP = 4;
    static constexpr int MULTICOLOR_GROUP = 5;
    // A new power jewel appears this long after its group went, and can be
    // touched a little later.
    static constexpr double POWER_JEWEL_DELAY = 0.4;
    static constexpr double POWER_JEWEL_TOUCH_DELAY = 0.2;
    // Touches stay blocked this long while a colour is cleared.
    static constexpr double COLOUR_CLEAR_BLOCK = 0.2;
    // The time power adds a second a frame for this many frames, up to the cap.
    static constexpr int TIME_POWER_FRAMES = 22;
    static constexpr int32_t TIME_POWER_CAP = 270;
    static constexpr int BONUS_POWER_TRIES = 62;
    static constexpr const char* MULTICOLOR_CREATED_LOG = "multi Color Booster created ";
    static constexpr const char* BOOSTER_REFUSED_LOG = "Already has multicolor candy - ";
    static constexpr const char* BOSS_LEVEL_LOG = "Boss level";
    // A board position that holds nothing.
    static constexpr eng::Vec2 NO_POSITION{-1, -1};

    // Wired by the layout
    eng::SceneObject* Selector = nullptr;
    SpawnController* drop = nullptr;
    eng::SceneObject* FirstLevelPopup = nullptr;
    IntroCard* introCard = nullptr;
    eng::Slider* healthSlider = nullptr;
    eng::Text* healthBarText = nullptr;
    eng::SceneObject* MultiColorBoosterButton = nullptr;
    eng::SceneObject* RawDestroyBoosterButton = nullptr;
    BoosterInstruction* boosterInstruction = nullptr;
    // Shown instead of the board when the level file cannot be played.
    eng::SceneObject* BrokenLevelNotice = nullptr;
    eng::Text* BrokenLevelText = nullptr;

    // State
    static inline GameController* action = nullptr;
    // Set for the level the command line starts: when it cannot be played,
    // the game ends with a failure code after the notice, so a script sees
    // it. Only the first level started is concerned.
    static inline bool QuitOnBrokenLevel = false;
    int32_t GameState = 0;
    int32_t CellNotEmpty = 0;
    eng::Ref<JewelObj> JewelStar;
    bool isStar = false;
    bool isShowStar = false;
    bool isAddPower = false;
    bool isBossLevel = false;
    bool isWin = false;
    int32_t healthOnText = 0;
    int32_t bossHealth = BOSS_HEALTH;
    int32_t reduceHealth = REDUCE_HEALTH;
    BoosterType currentBooster = BoosterType::None;
    bool isMultiColorAvailable = false;
    bool isRawAvailable = false;
    std::string Sharelink;
    std::string shareText = SHARE_TEXT;
    std::string gameLink = GAME_LINK;
    std::string subject = SUBJECT;
    JewelObj* JewelScript = nullptr;
    eng::Ref<eng::SceneObject> Pointer;
    eng::Ref<eng::SceneObject> Selected;
    bool ishold = false;

    // Operations
    GameController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void backpress();
    void HideFirstLevelPopup();
    void HideIntroCard();
    void SetLevelParams(int bNumber, int bossPower, int timer);
    // A hit on the boss landed: the health left falls by health, the bar
    // fills by as much, and the level is won when no health is left.
    void ReduceHealth(int health);
    // A destroyed jewel frees the effects of its four neighbours.
    void CellRemoveEffect(int x, int y);

    // The level objective: the star comes in at the top, and the level is
    // won when it stands in the lowest cell of its column.
    void ShowStar();
    void WinChecker();
    // The objective help after a big match: an obstacle, or a jewel under
    // the star, goes.
    void DestroyRandom();
    // A random position holding a jewel below the star in its column; the
    // star's own when there is none.
    eng::Vec2 posUnderStar();
    CellList getListCellEffect();
    // Cells with layers left that hold a jewel.
    CellList getListNotEmpty();
    void destroynotempty();

    // Selection and swap, once per frame.
    void JewelSelecter();
    // The object whose collider holds the pointer's screen position.
    eng::SceneObject* JewelTouchChecker(eng::Vec3 mousePos) const;
    void EnableSelector(eng::Vec3 pos);
    bool DistanceChecker(const eng::SceneObject& obj1, const eng::SceneObject& obj2) const;
    // The swap attempt: refused with a nudge, or slid, exchanged and resolved.
    void RuleChecker(eng::SceneObject& obj1, eng::SceneObject& obj2);
    void SwapJewelPosition(eng::SceneObject& jewel1, eng::SceneObject& jewel2);

    // Match resolution: after a swap (obj1 first selected, now where obj2
    // was) and after a landing.
    void JewelProcess(const JewelList& list1, const JewelList& list2, eng::SceneObject& obj1, eng::SceneObject& obj2);
    void JewelProcess(const JewelList& list1, eng::SceneObject& obj1);
    bool ListProcess(const JewelList& list, eng::SceneObject& obj, eng::SceneObject* obj1, int32_t type);
    void DestroyJewel(const JewelList& list);
    // The group is drawn into pos, where a power jewel then appears.
    void ReGroup(const JewelList& list, int32_t type, int32_t power, eng::Vec2 pos);
    eng::Routine SpawnJewelPower(int32_t type, int32_t power, eng::Vec2 pos);
    // Arms the drop and refill, DROP_DELAY from now.
    void dropjewel();

    // Powers.
    void PBoom(int x, int y);
    void PDestroyRow(int x, int y);
    void PDestroyCollumn(int x, int y);
    // Clears every jewel of a kind, shots flying from pos.
    eng::Routine DestroyType(int32_t type, eng::Vec3 pos);
    void PDestroyType(int32_t type, eng::Vec3 pos);
    void PBonusTime();
    // The invitation through the share sheet, with the texts set at start-up.
    void onShareTouched();
    // Gives a random plain jewel a row or column power.
    void AddBonusPower();

    // The booster buttons: arm an available booster, or offer a video for it.
    void EnableExtraTimeBooster();
    void EnableMultiColor();
    void EnableRawBooster();
    // The multicolor booster: the jewel is drawn into pos, where a jewel of
    // that type and power then appears.
    void MultiColorBoosterReGroup(JewelObj& item, int32_t type, int32_t power, eng::Vec2 pos);

private:
    // Tuning
    static constexpr const char* SHARE_TEXT = "Play with me with new free game ";
    static constexpr const char* GAME_LINK = "Download the game on play store at ";
    static constexpr const char* SUBJECT = "Glimmerix!";

    // Types
    enum class BoosterUse { Spent, Refused, Kept };

    // Operations
    eng::Routine StartUp();
    eng::Routine TimeInc();
    void PointerWentDown();
    void PointerHeld();
    void ShowSelection();
    // The armed booster's touch; false when its target is refused.
    bool BoosterTouch();
    BoosterUse SpendBooster(JewelObj& target);
    void Arm(BoosterType booster, bool& available, int32_t videoNumber);
    void ColourClear(eng::SceneObject& multicolor, eng::SceneObject& other);
    // Frees the effects and destroys the plain jewels of one line through
    // (x, y), (x, y) itself left out.
    void DestroyLine(int x, int y, bool column);
    void OpenLevel();
    void ShowBrokenLevel(const std::string& mapName);
    void PrepareShareTexts();
};

} // namespace glimmerix
