#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace eng {
class Image;
class SceneObject;
}

// The audio toggles and links of a screen: applies the stored music and sound
// flags when the screen starts, switches them, opens the more-games and rate
// links, and now and then asks the player to rate the game.
class SoundMusicButtonControll : public eng::Behaviour {
public:
    static constexpr double RATE_PROMPT_DELAY = 2.0;
    static constexpr int RATE_EVERY = 2;

    eng::Image* Sound = nullptr;
    eng::Image* Music = nullptr;
    std::string RateUrl;
    std::string MoreGamesUrl;
    // May be absent: the screen then never prompts.
    eng::SceneObject* RateUsMenu = nullptr;
    // 0 never prompts.
    int rateEvery = RATE_EVERY;
    int CompletedLevel = 0;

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
