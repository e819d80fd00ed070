#pragma once

#include "bot/BotPlayer.hpp"
#include "bot/CasualPlayer.hpp"
#include "bot/InvariantChecker.hpp"
#include "bot/RunOptions.hpp"
#include "bot/RunResult.hpp"
#include "bot/StallDetector.hpp"
#include "engine/Time.hpp"

#include <chrono>
#include <cstdint>

namespace eng {
class Engine;
class Hand;
} // namespace eng

namespace glimmerix {

// One bot run played a frame at a time, so that whatever runs the frames
// (the headless loop, the window's frame hook) plays the same run: made, it
// opens the level; called before every frame, it checks the frame just
// played and lets the bot think; once it says the run is over, Finish tells
// how it ended.
class BotSession {
public:
    // A map level ends within its 270 s clock and the end panels.
    static constexpr double MAP_MAX_GAME_SECONDS = 600;
    // A classic run goes on level after level; it still stops some time.
    static constexpr double CLASSIC_MAX_GAME_SECONDS = 7200;

    // `engine` and `hand` outlive the session.
    BotSession(eng::Engine& engine, eng::Hand& hand, const RunOptions& options);
    BotSession(const BotSession&) = delete;
    BotSession& operator=(const BotSession&) = delete;

    // False once the run is over: the level ended, a check failed or the
    // run's frames ran out.
    bool BeforeFrame();
    RunResult Finish();

private:
    // Whether the run is over; fills the result when it is.
    bool Ended();
    // Whether the frame just played keeps every rule; records the first it breaks.
    bool FrameKept();
    void ReadEndPanel();

    const RunOptions options;
    eng::Engine& engine;
    RunResult result;
    const std::chrono::steady_clock::time_point start;
    eng::TimeState begin;
    uint64_t maxFrames = 0;
    // The level's screen is built in the first frame; nothing plays in it.
    bool opening = true;
    bool framePlayed = false;
    CasualPlayer casual;
    BotPlayer bot;
    InvariantChecker checker;
    StallDetector stalls;
};

} // namespace glimmerix
