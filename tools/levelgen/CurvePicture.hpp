#pragma once

#include "tools/levelgen/LevelRow.hpp"

#include <string>
#include <vector>

// The difficulty curve as a picture: the median player's and the expert's pass
// rates of every level against its number, the target behind them and the
// population's band from its fast to its slow member.
class CurvePicture {
public:
    static constexpr int WIDTH = 1440;
    static constexpr int HEIGHT = 560;

    // Writes a PNG; false when it cannot be written.
    static bool Write(const std::vector<LevelRow>& rows, const std::string& path);
};
