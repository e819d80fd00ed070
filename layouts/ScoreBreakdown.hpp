#pragma once

#include "engine/Behaviour.hpp"

#include <cstdint>
#include <string>

namespace eng {
class Text;
}

// The line under the win panel's score that shows how it was made: the
// points of the matches and the seconds left, each worth the time bonus.
class ScoreBreakdown : public eng::Behaviour {
public:
    eng::Text* line = nullptr;

    void OnEnable() override;
    static std::string Words(int32_t points, int32_t secondsLeft);

private:
    bool shown = false;
};
