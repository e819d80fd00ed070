#include "app/LogFile.hpp"

#include "engine/Log.hpp"

#include <system_error>

namespace glimmerix {

namespace {

// "e" is glibc's O_CLOEXEC: the descriptor is closed in every program the
// game starts.
constexpr const char* APPEND_CLOSE_ON_EXEC = "ae";

} // namespace

LogFile::LogFile(const std::filesystem::path& file, std::uintmax_t sizeLimit) : path(file), limit(sizeLimit)
{
    Open();
    if (out == nullptr) {
        eng::Log::Write("Cannot write the log file " + file.string());
        return;
    }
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
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    if (error) {
        size = 0;
    } else if (size >= limit) {
        std::filesystem::rename(path, RotatedName(path), error);
        size = 0;
    }
    out = std::fopen(path.c_str(), APPEND_CLOSE_ON_EXEC);
}

void LogFile::Close()
{
    if (out != nullptr) {
        std::fclose(out);
        out = nullptr;
    }
}

void LogFile::Append(std::string_view line)
{
    if (size >= limit) {
        Close();
        Open();
    }
    if (out == nullptr) {
        return;
    }
    // Flushed per line, so the file holds everything up to a crash.
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
    size += line.size() + 1;
}

} // namespace glimmerix
