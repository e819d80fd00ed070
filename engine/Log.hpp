#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One text line per call, no levels. Sinks receive every line; tests add a
// capturing sink to read what the game said.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void Write(std::string_view line);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Standard error is on by default; tests turn it off to keep output quiet.
    static void SetStderr(bool on);
};

// Collects log lines while it lives; the usual way for a test to read the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
    int sinkId;
};

} // namespace eng
