#pragma once

#include <filesystem>
#include <string>

// A contact sheet of the map's boards: one level's board in every twelve,
// small, with its number, so the variety of outlines and patterns shows at a glance.
class BoardSheet {
public:
    static constexpr int EVERY = 12;
    static constexpr int COLUMNS = 10;

    // Writes a PNG of the levels in `resources`; false when it cannot be written.
    static bool Write(const std::filesystem::path& resources, const std::string& path);
};
