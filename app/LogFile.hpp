#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace glimmerix {

// Copies every log line into a file while it lives: the log a player attaches
// to a bug report. Earlier runs are kept: lines are appended, and a file that
// has grown past the limit becomes `<name>.1` (replacing the older one) and a
// new file starts. Games sharing the folder share the file: the limit is the
// file's own size, the rename is made under a lock on it, and a game whose
// file was renamed by another follows to the new one. Where the file cannot
// be renamed, it stops at the limit with a line that says so. The file is
// closed on exec, so the link handler and the browser the game starts do not
// inherit it.
class LogFile {
public:
    static constexpr std::uintmax_t DEFAULT_LIMIT = 1024 * 1024;

    explicit LogFile(const std::filesystem::path& file, std::uintmax_t limit = DEFAULT_LIMIT);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return out != nullptr; }
    static std::filesystem::path RotatedName(const std::filesystem::path& file);

private:
    void Open();
    void Close();
    void Append(std::string_view line);
    // The size of the file under its name, once this game writes to that file.
    std::uintmax_t FollowedSize();
    // Renames a full file aside, unless another game just did; then opens the new one.
    void Rotate();
    void Write(std::string_view line);

    std::filesystem::path path;
    std::uintmax_t limit;
    std::FILE* out = nullptr;
    int sink = 0;
};

} // namespace glimmerix
