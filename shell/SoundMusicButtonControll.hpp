#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace eng {
class Image;
class SceneObject;
}

namespace glimmerix {

// The audio toggles and links of a screen: applies the stored music and sound
// flags when the screen starts, switches them, opens the more-games and rate
// links, and now and then asks the player to rate the game.
class SoundMusicButtonControll : public eng::Behaviour {
public:
    // Tuning
    static constexpr double RATE_PROMPT_DELAY = 2.0;
    static constexpr int RATE_EVERY = 2;
    // Empty: the game is never rated from here.
    std::string RateUrl;
    std::string MoreGamesUrl;
    // 0 never prompts.
    int rateEvery = RATE_EVERY;

    // Wired by the layout
    eng::Image* Sound = nullptr;
    eng::Image* Music = nullptr;
    // May be absent: the screen then never prompts.
    eng::SceneObject* RateUsMenu = nullptr;

    // State
    int CompletedLevel = 0;

    // Operations
    SoundMusicButtonControll();
    void Start() override;

    void SetButtonState();
    void BMusic();
    void BSound();
    void BMore();
    void BRatee();
    void ShowRateUsMenu();
    void HideRateUsMenu();

private:
    void ShowMusic(bool off);
    void ShowSound(bool off);
    bool PromptDue() const;
};

} // namespace glimmerix
