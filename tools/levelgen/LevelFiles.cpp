/*
 * Reads and writes whole level files in binary mode, so line breaks are not translated.
 */
#include "tools/levelgen/LevelFiles.hpp"

#include <fstream>
#include <sstream>

std::filesystem::path LevelFiles::Path(const std::filesystem::path& resources, int level)
{
    return resources / "Maps" / (std::to_string(level) + ".txt");
}

std::string LevelFiles::Read(const std::filesystem::path& resources, int level)
{
    std::ifstream in(Path(resources, level), std::ios::binary);
    std::stringstream text;
    // A file that is empty or did not open inserts nothing, so both give an empty string.
    text << in.rdbuf();
    return text.str();
}

bool LevelFiles::Write(const std::filesystem::path& resources, int level, const std::string& text)
{
    std::ofstream out(Path(resources, level), std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}
