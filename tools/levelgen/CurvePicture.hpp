#pragma once

#include "tools/levelgen/LevelRow.hpp"

#include <string>
#include <vector>

// The difficulty curve as a picture: the casual and expert pass rates of every
// level against its number, the target and its band behind them.
class CurvePicture {
public:
    static constexpr int WIDTH = 1440;
    static constexpr int HEIGHT = 560;

    // Writes a PNG; false when it cannot be written.
    static bool Write(const std::vector<LevelRow>& rows, const std::string& path);
};
