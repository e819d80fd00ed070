#include "engine/Log.hpp"

#include <cstdio>
#include <utility>

namespace eng {

namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStderr = true;
};

LogState& State()
{
    static LogState state;
    return state;
}

} // namespace

void Log::Write(std::string_view line)
{
    LogState& state = State();
    if (state.toStderr) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    for (const SinkEntry& entry : state.sinks) {
        entry.sink(line);
    }
}

int Log::AddSink(Sink sink)
{
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id)
{
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderr(bool on)
{
    State().toStderr = on;
}

LogCapture::LogCapture()
    : sinkId(Log::AddSink([this](std::string_view line) { lines.emplace_back(line); }))
{
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(sinkId);
}

bool LogCapture::Contains(std::string_view fragment) const
{
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const
{
    int n = 0;
    for (const std::string& line : lines) {
        if (line.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

} // namespace eng
