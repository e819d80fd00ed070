#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One text line per call. Sinks receive every line; tests add a capturing
// sink to read what the game said. A line is either a note (what the game
// did) or a warning (something went wrong, or came right again after going
// wrong); standard error shows only the warnings unless it is verbose, so a
// player's terminal stays quiet while the log file keeps everything.
//
// A line is always one printable line, whatever text went into it (names
// from the command line, tokens of a damaged data file): control
// characters, bytes that are not UTF-8 and invisible marks such as a
// byte-order mark are written as escapes, and a very long line is cut.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    // Longer lines keep their start and say how much was cut.
    static constexpr std::size_t MAX_LINE_BYTES = 2048;
    // Longer quoted text keeps its start and says how long it was.
    static constexpr std::size_t MAX_QUOTED_BYTES = 64;

    // A note: for the sinks, and for standard error only when it is verbose.
    static void Write(std::string_view line);
    // A warning or an error: for the sinks and standard error.
    static void Warn(std::string_view line);

    // The text in double quotes, in printable form and its length capped:
    // the way to show a name or token that came from outside the game.
    static std::string Quote(std::string_view text);

    // The line as Write passes it to the sinks.
    static std::string Printable(std::string_view line);

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Standard error is on by default; tests turn it off to keep output quiet.
    static void SetStderr(bool on);
    // Verbose, standard error shows the notes too (--verbose).
    static void SetVerbose(bool on);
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
