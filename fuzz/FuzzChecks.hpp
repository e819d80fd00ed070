#pragma once

#include "engine/Log.hpp"

#include <string_view>

// What every fuzz target checks besides crashes, leaks and hangs. A broken
// rule prints what broke it and aborts, which libFuzzer reports as a finding
// and keeps the input that caused it.
namespace fuzz {

// Stops the run with this message when `holds` is false.
void Require(bool holds, std::string_view rule);

// Every log line the game wrote while it lived was one printable line of
// bounded length.
class LogLinesCheck {
public:
    LogLinesCheck();
    ~LogLinesCheck();
    LogLinesCheck(const LogLinesCheck&) = delete;
    LogLinesCheck& operator=(const LogLinesCheck&) = delete;

    int Lines() const { return lines; }

private:
    int sink;
    int lines = 0;
};

// Quiets standard error, once per process.
void QuietLog();

} // namespace fuzz
