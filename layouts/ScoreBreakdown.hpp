#pragma once

#include "engine/Behaviour.hpp"

#include <cstdint>
#include <string>

namespace eng {
class Text;
}

namespace glimmerix {

// The line under an end panel's score that shows how it was made: on a win
// the points of the matches and the seconds left, each worth the time bonus;
// when a classic game ends, the levels passed, each worth its target, and the
// points of the last one; a lost map level earns no time bonus.
class ScoreBreakdown : public eng::Behaviour {
public:
    eng::Text* line = nullptr;
    bool win = true;

    void OnEnable() override;
    static std::string WinWords(int32_t points, int32_t secondsLeft);
    static std::string ClassicWords(int32_t points, int32_t levelsPassed);
    static std::string LossWords(int32_t points);

private:
    bool shown = false;
};

} // namespace glimmerix
