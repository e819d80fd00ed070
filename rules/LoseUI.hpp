#pragma once

#include "engine/Behaviour.hpp"

#include <cstdint>

namespace eng {
class Text;
}

namespace glimmerix {

// The lose panel's screen: the score and the best score; in the classic mode
// the score counts every classic level passed and a new best is stored. It
// does its work once, when the panel is first shown.
class LoseUI : public eng::Behaviour {
public:
    eng::Text* Score = nullptr;
    eng::Text* Best = nullptr;
    int32_t playerScore = 0;

    void OnEnable() override;

    // Classic mode: raises and stores the classic best. Returns the record's best.
    int32_t getBestScore(int32_t score);

private:
    bool shown = false;
};

} // namespace glimmerix
