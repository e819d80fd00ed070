/*
 * Feeds each log line through a sink into Append, which checks the file under the name before it
 * writes. FollowedSize first moves to whatever file now has that name, Rotate sets a full one
 * aside, and Write puts out the line. They share `out`: once it is null, later lines are dropped.
 */
#include "app/LogFile.hpp"

#include "engine/Log.hpp"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <sys/file.h>
#include <sys/stat.h>

namespace glimmerix {

namespace {

// "e" is glibc's O_CLOEXEC: the descriptor is closed in every program the
// game starts.
constexpr const char* APPEND_CLOSE_ON_EXEC = "ae";

// Whether `path` still names the file `out` writes to (another game may have
// renamed it); `named` is what the name stands for.
bool NamesTheOpenFile(std::FILE* out, const std::filesystem::path& path, struct stat& named)
{
    struct stat mine {};
    return fstat(fileno(out), &mine) == 0 && stat(path.c_str(), &named) == 0 && mine.st_ino == named.st_ino
           && mine.st_dev == named.st_dev;
}

} // namespace

LogFile::LogFile(const std::filesystem::path& file, std::uintmax_t sizeLimit) : path(file), limit(sizeLimit)
{
    Open();
    if (out == nullptr) {
        eng::Log::Warn("Cannot write the log file " + file.string());
        return;
    }
    // The sink keeps `this`, so the object must stay at one address and the destructor must remove
    // the sink before it closes the file.
    sink = eng::Log::AddSink([this](std::string_view line) { Append(line); });
}

LogFile::~LogFile()
{
    if (sink != 0) {
        eng::Log::RemoveSink(sink);
    }
    Close();
}

std::filesystem::path LogFile::RotatedName(const std::filesystem::path& file)
{
    return file.string() + ".1";
}

void LogFile::Open()
{
    out = std::fopen(path.c_str(), APPEND_CLOSE_ON_EXEC);
    if (out != nullptr && FollowedSize() >= limit) {
        Rotate();
    }
}

void LogFile::Close()
{
    if (out != nullptr) {
        std::fclose(out);
        out = nullptr;
    }
}

std::uintmax_t LogFile::FollowedSize()
{
    struct stat named {};
    if (!NamesTheOpenFile(out, path, named)) {
        Close();
        out = std::fopen(path.c_str(), APPEND_CLOSE_ON_EXEC);
        return out != nullptr && fstat(fileno(out), &named) == 0 ? static_cast<std::uintmax_t>(named.st_size) : 0;
    }
    return static_cast<std::uintmax_t>(named.st_size);
}

void LogFile::Rotate()
{
    flock(fileno(out), LOCK_EX);
    struct stat named {};
    // Asked again under the lock: two games may both see a full file, and the one that waited
    // finds the name gone or on a new file. Renaming then would replace the full `.1` with a
    // nearly empty log.
    const bool stillOurs = NamesTheOpenFile(out, path, named) && static_cast<std::uintmax_t>(named.st_size) >= limit;
    if (stillOurs && std::rename(path.c_str(), RotatedName(path).c_str()) != 0) {
        // Write, not Append, which would find the file still full and call Rotate again.
        Write("The log file is full and cannot be renamed to " + RotatedName(path).string() + " ("
              + std::strerror(errno) + "); nothing more is written to it this run");
        Close();
        return;
    }
    flock(fileno(out), LOCK_UN);
    Close();
    out = std::fopen(path.c_str(), APPEND_CLOSE_ON_EXEC);
}

void LogFile::Append(std::string_view line)
{
    // Checked before the line is added, so a file one byte under the limit still takes a whole
    // line and the next one rotates it.
    if (out != nullptr && FollowedSize() >= limit) {
        Rotate();
    }
    if (out != nullptr) {
        Write(line);
    }
}

void LogFile::Write(std::string_view line)
{
    // Flushed per line, so the file holds everything up to a crash.
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

} // namespace glimmerix
