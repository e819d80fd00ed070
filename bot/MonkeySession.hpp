#pragma once

#include "bot/InvariantChecker.hpp"
#include "bot/Monkey.hpp"
#include "bot/MonkeyRunner.hpp"
#include "bot/StallDetector.hpp"

#include <chrono>
#include <cstdint>

namespace eng {
class Engine;
class Hand;
} // namespace eng

namespace glimmerix {

// A monkey session played a frame at a time, so that the headless loop and
// the window's frame hook play the same session: made, it opens the first
// screen (or the chosen game); called before every frame, it checks the
// frame just played and lets the monkey act; once it says the session is
// over, Finish tells what happened. Links are recorded instead of opened
// while it lives, and a request to quit opens the game again.
class MonkeySession {
public:
    // `engine` and `hand` outlive the session.
    MonkeySession(eng::Engine& engine, eng::Hand& hand, const MonkeyOptions& options);
    ~MonkeySession();
    MonkeySession(const MonkeySession&) = delete;
    MonkeySession& operator=(const MonkeySession&) = delete;

    bool BeforeFrame();
    MonkeyResult Finish();

private:
    void Open();
    void CountState();
    // Whether the session goes on after the frame just played.
    bool FrameKept();

    const MonkeyOptions options;
    eng::Engine& engine;
    MonkeyResult result;
    const std::chrono::steady_clock::time_point start;
    Monkey monkey;
    InvariantChecker checker;
    StallDetector stalls;
    int32_t state;
    bool framePlayed = false;
};

} // namespace glimmerix
