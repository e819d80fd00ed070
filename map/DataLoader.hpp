#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/World.hpp"
#include "progress/Player.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Image;
class SceneObject;
}

namespace glimmerix {

// The level map's loader: seeds and loads the progress, builds the 720 level
// buttons behind its loading bar, and glides the marker to the next level
// after a win. It publishes the program-wide progress list that the map, the
// play screen and the win screen share.
class DataLoader : public eng::Behaviour {
public:
    // Tuning
    static constexpr std::string_view KEY_FRISTTIME = ProgressList::KEY_FRISTTIME;
    static constexpr int LEVEL_COUNT = PlayerUtils::LEVEL_COUNT;
    static constexpr float STARMOVE_TIME = 1.0f;

    // The map is rows of five buttons, one unit apart across and 1.5 down.
    static constexpr int MAP_COLUMNS = 5;
    static constexpr float FIRST_X = -2.0f;
    static constexpr float FIRST_Y = 3.0f;
    static constexpr float COLUMN_STEP = 1.0f;
    static constexpr float ROW_STEP = 1.5f;

    // The loading bar is seen at these two values, then full.
    static constexpr float POSITIONS_READY = 0.3f;
    static constexpr float PROGRESS_READY = 0.5f;
    static constexpr float BAR_FULL = 1.0f;
    static constexpr double LOADING_PAUSE = 0.3;

    // The marker stands this far above its button.
    static constexpr float MARKER_LIFT = 0.5f;
    static constexpr float GLIDE_DEPTH = -0.3f;
    // Where the marker's picture rests on the marker while it is not bobbing.
    static constexpr float MARKER_REST_Y = 0.619f;
    static constexpr const char* STAR_POINT_CLIP = "StarPoint";

    // Indices of MapSprite.
    static constexpr int LOCKED_FACE = 0;
    static constexpr int OPEN_FACE = 1;
    static constexpr int STARRED_FACE = 2;
    static constexpr int EARNED_STAR = 3;
    static constexpr int EMPTY_STAR = 4;
    static constexpr int MAP_SPRITE_COUNT = 5;

    // Wired by the layout
    eng::Template map;
    // Built once under mapParent after the progress is read, before the buttons.
    eng::Template road;
    eng::SceneObject* mapParent = nullptr;
    eng::Image* processbar = nullptr;
    eng::SceneObject* LoadingParent = nullptr;
    eng::SceneObject* fade = nullptr;
    std::array<std::string, MAP_SPRITE_COUNT> MapSprite{};

    // State
    static inline DataLoader* Data = nullptr;
    // Element i is level i + 1; empty until the map has loaded once.
    static inline std::vector<std::shared_ptr<Player>>& MyData = ProgressList::MyData;
    // Level buttons react to touches only while this holds.
    static inline bool enableclick = false;
    eng::SceneObject* tmp = nullptr;
    // Element i is the button of level i + 1.
    std::vector<eng::SceneObject*> listmap;
    std::array<eng::Vec2, LEVEL_COUNT> mappos{};

    // Operations
    // The stored form of the first-use progress of all 720 levels.
    static std::string datadefaut() { return ProgressList::DefaultProgress(); }
    // Where the button of the level with this index stands under mapParent.
    static eng::Vec2 ButtonPosition(int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Routine MapButtonDrawer();
    void MapPosD();
    void insmap(int index, eng::Vec2 position);
    void StarPointMove(int index);
    eng::Routine stopanimation();

private:
    void SetBar(float fill);
    void BuildButtons();
    void Settle();
    void Arrived(int index);
};

} // namespace glimmerix
