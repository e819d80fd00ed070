#pragma once

#include <filesystem>
#include <fstream>

// Copies every log line into a file, started afresh, while it lives: the log a
// player attaches to a bug report.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return out.is_open(); }

private:
    std::ofstream out;
    int sink = 0;
};
