#pragma once

#include "engine/Behaviour.hpp"

#include <array>
#include <cstdint>

namespace eng {
class SceneObject;
class Text;
}

namespace glimmerix {

// The win panel's screen: the final score from the points and the seconds
// left, the rating with one to three stars shown one by one, and the record
// of the win in the progress. It does its work once, when the panel is first
// shown.
class WinUI : public eng::Behaviour {
public:
    // Tuning
    static constexpr int STAR_COUNT = 3;
    static constexpr double STAR_INTERVAL = 1.7;
    static constexpr int32_t POINTS_PER_SECOND = 500;
    static constexpr int32_t THREE_STAR_SCORE = 80000;
    static constexpr int32_t TWO_STAR_SCORE = 60000;
    static constexpr int32_t LAST_LEVEL = 720;

    // Wired by the layout
    std::array<eng::SceneObject*, STAR_COUNT> Stargold{};
    eng::Text* Score = nullptr;
    eng::Text* TimeBonus = nullptr;
    eng::Text* Best = nullptr;

    // State
    int32_t playerScore = 0;
    int32_t star = 0;

    // Operations
    void OnEnable() override;

    static int32_t getGameScore(int32_t playerscore, float gametime);
    // Raises the level's best to score when it is higher; returns the best.
    int32_t getBestScore(int32_t score);
    // The rating of a final score; the level keeps the best rating it has
    // had, as it keeps the best score.
    int32_t getGameStar(int32_t score);
    eng::Routine StarAnimation(int32_t stars);
    void SaveData();

private:
    // State
    bool shown = false;
};

} // namespace glimmerix
