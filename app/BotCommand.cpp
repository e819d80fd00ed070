#include "app/BotCommand.hpp"

#include "bot/BotRunner.hpp"
#include "bot/MonkeyRunner.hpp"
#include "bot/RunReport.hpp"
#include "bot/SessionRunner.hpp"
#include "engine/Log.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <cstdio>
#include <string>

namespace glimmerix {

namespace {

void Print(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int BotCommand::Run(const Options& options, uint64_t seed)
{
    // The runs' own log lines would bury the results; the log file keeps them.
    eng::Log::SetStderr(false);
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
    run.classic = options.classic && !options.level;
    run.seed = seed;
    run.useBoosters = options.boosters;
    run.useCurrentStore = options.saveProgress;
    run.player = options.player;
    if (options.frames > 0) {
        run.maxGameSeconds = options.frames * static_cast<double>(eng::HeadlessRunner::DEFAULT_FRAME_TIME);
    }
    const std::vector<RunResult> results = BotRunner::PlayMany(run, options.runs, [&](const RunResult& result) {
        Print(options.json ? RunReport::Json(result) : RunReport::Line(result));
    });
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
    const MonkeyResult result = MonkeyRunner::Run(session);
    Print(options.json ? MonkeyRunner::Json(result) : MonkeyRunner::Line(result));
    return 0;
}

} // namespace glimmerix
