#pragma once

#include "engine/Behaviour.hpp"
#include "progress/Player.hpp"

#include <array>
#include <memory>
#include <string>

namespace eng {
class Button;
class Image;
}

namespace glimmerix {

// The navigation object of the whole run: every change of screen and every
// start of a level goes through it.
class ButtonActionController : public eng::Behaviour {
public:
    // Tuning
    static constexpr const char* HOME_SCENE = "HomeScene";
    static constexpr const char* MAP_SCENE = "MapScene";
    static constexpr const char* PLAY_SCENE = "PlayScene";
    static constexpr int MAP_MODE = 1;

    // Indices of ButtonSprite.
    static constexpr int MUSIC_ON = 0;
    static constexpr int MUSIC_OFF = 1;
    static constexpr int SOUND_ON = 2;
    static constexpr int SOUND_OFF = 3;
    static constexpr int BUTTON_SPRITE_COUNT = 4;

    // Wired by the layout
    std::array<std::string, BUTTON_SPRITE_COUNT> ButtonSprite{};

    // State
    static inline ButtonActionController* Click = nullptr;

    // Operations
    void Awake() override;
    void OnDestroy() override;

    void ClassicScene(int level);
    // The record itself becomes the play screen's level, so a win updates the progress list.
    void ArcadeScene(std::shared_ptr<Player> record);
    eng::Routine GotoScreen(std::string name);
    void SelectMap(int mode);
    void HomeScene();
    void BackHomeScene();
    void BMusic(eng::Button* button);
    void BSound(eng::Image* image);
    void MoreGame(eng::Button* button);
    void Rate(eng::Button* button);

    // The classic game's level record: its number and the classic best score.
    static std::shared_ptr<Player> ClassicLevel(int level);
    // The picture of a toggle, or empty while no navigation object exists.
    static std::string ToggleSprite(int index);
};

} // namespace glimmerix
