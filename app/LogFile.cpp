#include "app/LogFile.hpp"

#include "engine/Log.hpp"

LogFile::LogFile(const std::filesystem::path& file) : out(file, std::ios::out | std::ios::trunc)
{
    if (!out.is_open()) {
        eng::Log::Write("Cannot write the log file " + file.string());
        return;
    }
    // Flushed per line, so the file holds everything up to a crash.
    sink = eng::Log::AddSink([this](std::string_view line) { out << line << std::endl; });
}

LogFile::~LogFile()
{
    if (sink != 0) {
        eng::Log::RemoveSink(sink);
    }
}
