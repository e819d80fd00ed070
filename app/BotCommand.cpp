/*
 * Plays the bot or the monkey as the options ask and prints the results on standard output. Run
 * picks one of the two; each copies the options it needs into its own settings, then plays without
 * a window or hands Launcher::RunDriven a callback that builds the session once engine and hand
 * exist. The session sits in an optional outside that callback, so it can be read after the window
 * run ends, and an empty one tells that no session ever began.
 */
#include "app/BotCommand.hpp"

#include "app/Launcher.hpp"
#include "bot/BotRunner.hpp"
#include "bot/BotSeries.hpp"
#include "bot/MonkeyRunner.hpp"
#include "bot/MonkeySession.hpp"
#include "bot/RunReport.hpp"
#include "bot/SessionRunner.hpp"
#include "engine/Log.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <cstdio>
#include <optional>
#include <string>

namespace glimmerix {

namespace {

void Print(const std::string& line)
{
    // Flushed line by line, so a program reading through a pipe gets each result as its run ends,
    // not when the buffer fills.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The log is off the terminal during the runs; a window that cannot open
// still says so there.
int NoWindow()
{
    std::fputs("glimmerix: --window: no window could be opened (see glimmerix.log)\n", stderr);
    return 1;
}

} // namespace

int BotCommand::Run(const Options& options, uint64_t seed)
{
    // The runs' own log lines would bury the results; the log file keeps them
    // (and --verbose shows them).
    eng::Log::SetStderr(options.verbose);
    const int code = options.monkey ? RunMonkey(options, seed) : RunBot(options, seed);
    eng::Log::SetStderr(true);
    return code;
}

int BotCommand::RunBot(const Options& options, uint64_t seed)
{
    if (options.sessionMinutes > 0) {
        SessionOptions session;
        session.minutes = options.sessionMinutes;
        session.seed = seed;
        session.player = options.player;
        Print(SessionRunner::Line(SessionRunner::Run(session)));
        return 0;
    }
    RunOptions run;
    run.level = options.level ? *options.level : DEFAULT_LEVEL;
    // A level wins over a classic game when both are set, though the command line already refuses
    // that pair.
    run.classic = options.classic && !options.level;
    run.seed = seed;
    run.useBoosters = options.boosters;
    run.useCurrentStore = options.saveProgress;
    run.player = options.player;
    if (options.frames > 0) {
        // The frame limit becomes game time: at the 1/60 s frames the help text names, --frames
        // 600 gives about 10 seconds. Without --frames the default of RunOptions stays.
        run.maxGameSeconds = options.frames * static_cast<double>(eng::HeadlessRunner::DEFAULT_FRAME_TIME);
    }
    const auto each = [&](const RunResult& result) {
        Print(options.json ? RunReport::Json(result) : RunReport::Line(result));
    };
    std::vector<RunResult> results;
    if (options.window) {
        std::optional<BotSeries> series;
        const int code = Launcher::RunDriven(options, seed, [&](eng::Engine& engine, eng::Hand& hand) {
            series.emplace(engine, hand, run, options.runs, each);
            return [&series] { return series->BeforeFrame(); };
        });
        if (!series) {
            // The callback never ran. Code 0 is then passed on quietly; another code gets the
            // message on the terminal.
            return code == 0 ? 0 : NoWindow();
        }
        results = series->Results();
    } else {
        results = BotRunner::PlayMany(run, options.runs, each);
    }
    Print(options.json ? RunReport::SummaryJson(results) : RunReport::Summary(results));
    return 0;
}

int BotCommand::RunMonkey(const Options& options, uint64_t seed)
{
    MonkeyOptions session;
    session.frames = options.frames > 0 ? options.frames : DEFAULT_MONKEY_FRAMES;
    session.seed = seed;
    session.level = options.level;
    session.classic = options.classic;
    MonkeyResult result;
    if (options.window) {
        std::optional<MonkeySession> played;
        const int code = Launcher::RunDriven(options, seed, [&](eng::Engine& engine, eng::Hand& hand) {
            played.emplace(engine, hand, session);
            return [&played] { return played->BeforeFrame(); };
        });
        if (!played) {
            return code == 0 ? 0 : NoWindow();
        }
        result = played->Finish();
    } else {
        result = MonkeyRunner::Run(session);
    }
    Print(options.json ? MonkeyRunner::Json(result) : MonkeyRunner::Line(result));
    return 0;
}

} // namespace glimmerix
