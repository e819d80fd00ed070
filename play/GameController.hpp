#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

#include <cstdint>
#include <string>

namespace eng {
class SceneObject;
class Slider;
class Text;
}
class JewelObj;
class SpawnController;

// The play controller: opens the level once the board is built and runs the
// per-frame input of the play screen.
class GameController : public eng::Behaviour {
public:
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

    // The board is built while the start-up waits this long.
    static constexpr double START_DELAY = 1.5;
    static constexpr const char* CLASSIC_MAP_NAME = "classic";
    static constexpr int32_t BOSS_HEALTH = 100;
    static constexpr int32_t REDUCE_HEALTH = 1;
    // The first-level popup opens these levels.
    static constexpr int32_t FIRST_POPUP_LEVELS = 2;

    static inline GameController* action = nullptr;
    // Cells per second.
    static constexpr float DROP_SPEED = 8.0f;
    // Seconds of quiet before a drop and refill.
    static constexpr float DROP_DELAY = 0.5f;

    int32_t GameState = 0;
    int32_t CellNotEmpty = 0;
    eng::SceneObject* Selector = nullptr;
    SpawnController* drop = nullptr;
    eng::Ref<JewelObj> JewelStar;
    bool isStar = false;
    bool isShowStar = false;
    bool isAddPower = false;
    eng::SceneObject* FirstLevelPopup = nullptr;
    bool isBossLevel = false;
    bool isWin = false;
    eng::Slider* healthSlider = nullptr;
    int32_t healthOnText = 0;
    int32_t bossHealth = BOSS_HEALTH;
    int32_t reduceHealth = REDUCE_HEALTH;
    eng::Text* healthBarText = nullptr;
    BoosterType currentBooster = BoosterType::None;
    bool isMultiColorAvailable = false;
    bool isRawAvailable = false;
    eng::SceneObject* MultiColorBoosterButton = nullptr;
    eng::SceneObject* RawDestroyBoosterButton = nullptr;
    std::string Sharelink;
    std::string shareText = SHARE_TEXT;
    std::string gameLink = GAME_LINK;
    std::string subject = SUBJECT;
    JewelObj* JewelScript = nullptr;
    eng::Ref<eng::SceneObject> Pointer;
    eng::Ref<eng::SceneObject> Selected;
    bool ishold = false;
    // Shown instead of the board when the level file cannot be played.
    eng::SceneObject* BrokenLevelNotice = nullptr;
    eng::Text* BrokenLevelText = nullptr;

    GameController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void backpress();
    void HideFirstLevelPopup();
    void SetLevelParams(int bNumber, int bossPower, int timer);
    // A destroyed jewel frees the effects of its four neighbours.
    void CellRemoveEffect(int x, int y);

private:
    static constexpr const char* SHARE_TEXT = "Play with me with new free game ";
    static constexpr const char* GAME_LINK = "Download the game on play store at ";
    static constexpr const char* SUBJECT = "Glimmerix!";

    eng::Routine StartUp();
    void OpenLevel();
    void ShowBrokenLevel(const std::string& mapName);
    void PrepareShareTexts();
};
