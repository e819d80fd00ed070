#include "app/LogFile.hpp"

#include "engine/Log.hpp"

#include <system_error>

LogFile::LogFile(const std::filesystem::path& file, std::uintmax_t sizeLimit) : path(file), limit(sizeLimit)
{
    Open();
    if (!out.is_open()) {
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
    out.open(path, std::ios::out | std::ios::app);
}

void LogFile::Append(std::string_view line)
{
    if (size >= limit) {
        out.close();
        Open();
    }
    // Flushed per line, so the file holds everything up to a crash.
    out << line << std::endl;
    size += line.size() + 1;
}
