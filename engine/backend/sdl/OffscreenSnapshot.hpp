#pragma once

#include "engine/PictureSource.hpp"

#include <filesystem>

namespace eng {

class World;

// Draws the world once offscreen at the current engine's screen size and
// writes it as a PNG: screenshots of headless runs, with no display at all.
class OffscreenSnapshot {
public:
    static bool Save(const World& world, const PictureSource& pictures, const std::filesystem::path& file);
};

} // namespace eng
