/*
 * Finds, reads and replaces level files by number; Write goes through WriteWhole, which swaps in a
 * finished temporary file.
 */
#include "tools/levelgen/LevelFiles.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

std::filesystem::path LevelFiles::Path(const std::filesystem::path& resources, int level)
{
    return resources / "Maps" / (std::to_string(level) + ".txt");
}

std::string LevelFiles::Read(const std::filesystem::path& resources, int level)
{
    std::ifstream in(Path(resources, level), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool LevelFiles::Write(const std::filesystem::path& resources, int level, const std::string& text)
{
    return WriteWhole(Path(resources, level), text);
}

bool LevelFiles::WriteWhole(const std::filesystem::path& file, const std::string& text)
{
    // Same folder, so the rename stays within one file system; the process id keeps parallel
    // processes apart.
    const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(getpid());
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the last bytes, so a failed write shows in the stream before the rename.
    out.close();
    std::error_code error;
    if (out) {
        std::filesystem::rename(temporary, file, error);
    }
    if (!out || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
