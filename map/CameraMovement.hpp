#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "progress/MapReturn.hpp"
#include "progress/Player.hpp"
#include "progress/PlayerUtils.hpp"

#include <array>
#include <memory>
#include <string>

namespace eng {
class SceneObject;
class ScrollView;
}

namespace glimmerix {

// The map's camera: follows the scroll view, reopens where the player last
// looked, places the current-level marker, shows the level popup, and leaves
// the map for a level or the home screen.
class CameraMovement : public eng::Behaviour {
public:
    // Tuning
    // StarPointMoveIndex values that mean "no glide".
    static constexpr int NO_MOVE = MapReturn::NO_MOVE;
    static constexpr int PAST_LAST_LEVEL = PlayerUtils::LEVEL_COUNT;

    static constexpr float DEFAULT_DISTANCE = 0.01046083f;
    // The scroll content's y that puts the camera at height 0.
    static constexpr float CONTENT_OFFSET = 10365.0f;
    // The three top rows all centre the view here.
    static constexpr float TOP_ROWS_VIEW = 0.8839402f;
    static constexpr std::array<float, 4> TOP_ROWS_POSITIONS = {3.5f, 3.0f, 2.0f, 0.5f};
    static constexpr int EARNED_STAR = 0;
    static constexpr int MISSED_STAR = 1;
    // The popup's children, by order.
    static constexpr int FIRST_STAR_CHILD = 1;
    static constexpr int STAR_COUNT = 3;
    static constexpr int SCORE_CHILD = 5;
    static constexpr int LEVEL_CHILD = 7;
    static constexpr const char* POPUP_CLIP = "PopUp";
    static constexpr const char* SOUND_OBJECT = "Sound";
    static constexpr const char* MUSIC_OBJECT = "Music";
    float distance = DEFAULT_DISTANCE;

    // Wired by the layout
    eng::ScrollView* container = nullptr;
    eng::SceneObject* PopUp = nullptr;
    eng::SceneObject* StarPoint = nullptr;
    std::array<std::string, 2> star{};
    eng::SceneObject* fade = nullptr;

    // State
    static inline CameraMovement* mcamera = nullptr;
    static inline int& StarPointMoveIndex = MapReturn::StarPointMoveIndex;
    static inline bool movement = false;
    static inline bool setstate = false;
    bool isPopup = false;
    eng::Ref<eng::SceneObject> soundObject;
    eng::Ref<eng::SceneObject> MusicObject;
    std::shared_ptr<Player> map;

    // Operations
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CameraPosUpdate();
    void setLastpos();
    void SetPoint();
    void PopUpShow(std::shared_ptr<Player> _map);
    void FreezeMap();
    void UnfreezeMap();
    void ArcadeScene();
    void PlayBGmusic();

    // The scroll content's y; the scroll view's position 0 is the top of the
    // map, where the camera stands at TOP_ROWS_VIEW.
    float ContentY() const;
    void SetContentY(float y);
    // How far the scroll view must run for the camera to go from the top of
    // the map down to `lowestView`.
    static float ScrollRange(float lowestView, float distance = DEFAULT_DISTANCE);
    // Remembers a chosen or reached button: the view reopens at its height
    // (plus the marker's lift) and the marker at its x.
    static void RememberButton(eng::Vec2 position);

private:
    float ContentTop() const;
};

} // namespace glimmerix
