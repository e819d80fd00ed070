/*
 * Turns a broken rule into a message and an abort, and hooks into the log so that lines written
 * while a LogLinesCheck lives are counted and tested.
 */
#include "fuzz/FuzzChecks.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

namespace {

// Room for what the cut adds to the longest line.
constexpr std::size_t CUT_NOTE_BYTES = 64;
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7F;

bool IsOnePrintableLine(std::string_view line)
{
    if (line.size() > eng::Log::MAX_LINE_BYTES + CUT_NOTE_BYTES) {
        return false;
    }
    for (char c : line) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below; the
        // cast lets UTF-8 text through.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < FIRST_PRINTABLE || byte == DELETE) {
            return false;
        }
    }
    return true;
}

} // namespace

void Require(bool holds, std::string_view rule)
{
    if (!holds) {
        // A string_view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "Rule broken: %.*s\n", static_cast<int>(rule.size()), rule.data());
        std::abort();
    }
}

LogLinesCheck::LogLinesCheck()
    : sink(eng::Log::AddSink([this](std::string_view line) {
        ++lines;
        Require(IsOnePrintableLine(line), "a log line is one printable line: " + std::string(line.substr(0, 200)));
    }))
{
}

LogLinesCheck::~LogLinesCheck()
{
    // The sink captures `this`, so it must not outlast the object.
    eng::Log::RemoveSink(sink);
}

void QuietLog()
{
    static const bool quiet = [] {
        eng::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
}

} // namespace fuzz
