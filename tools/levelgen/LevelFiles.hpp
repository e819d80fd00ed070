#pragma once

#include <filesystem>
#include <string>

// The level files of a resources folder: Maps/<level>.txt.
class LevelFiles {
public:
    static std::filesystem::path Path(const std::filesystem::path& resources, int level);
    // The file's bytes; empty when it cannot be read.
    static std::string Read(const std::filesystem::path& resources, int level);
    static bool Write(const std::filesystem::path& resources, int level, const std::string& text);
    // Writes beside the file and renames over it, so a kill leaves the old
    // file or the new one, never one cut short.
    static bool WriteWhole(const std::filesystem::path& file, const std::string& text);
};
