/*
 * Plays a whole monkey session on the headless engine and turns its result into a report. Run
 * alternates the session's BeforeFrame with a runner step until the session declines another
 * frame. Line and Json format the same set of fields, so a field added in MonkeyLine shows up in
 * both.
 */
#include "bot/MonkeyRunner.hpp"

#include "bot/MonkeySession.hpp"
#include "bot/ReportLine.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/Screens.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

MonkeyResult MonkeyRunner::Run(const MonkeyOptions& options)
{
    eng::HeadlessRunner runner;
    // Screens are registered before the session is made, because its constructor already loads
    // one. The session is declared after the runner it refers to and so is destroyed first.
    RegisterScreens(runner.GetEngine().Screens());
    MonkeySession session(runner.GetEngine(), runner, options);
    while (session.BeforeFrame()) {
        runner.Step();
    }
    return session.Finish();
}

namespace {

const char* Outcome(const MonkeyResult& result)
{
    // A violation outranks a stall when the result is named.
    if (!result.violation.empty()) {
        return "violation";
    }
    return result.stall.empty() ? "ok" : "stall";
}

ReportLine MonkeyLine(const MonkeyResult& result)
{
    std::string screens;
    for (const std::string& name : result.screens) {
        // The comma goes before each name but the first, so names A and B give "A,B".
        screens += (screens.empty() ? "" : ",") + name;
    }
    ReportLine line;
    line.Add("frames", static_cast<int64_t>(result.frames))
        .Add("seed", static_cast<int64_t>(result.seed))
        .Add("taps", result.actions.taps)
        .Add("drags", result.actions.drags)
        .Add("swaps", result.actions.swaps)
        .Add("backs", result.actions.backs)
        .Add("presses", result.actions.presses)
        .Add("long_waits", result.actions.longWaits)
        .Add("ads_closed", result.actions.adsClosed)
        .Add("relaunches", result.relaunches)
        .Add("links", result.links)
        .Add("played", result.states[Timer::PLAYING])
        .Add("paused", result.states[Timer::PAUSE])
        .Add("won", result.states[Timer::WIN])
        .Add("lost", result.states[Timer::LOST])
        .AddText("screens", screens)
        .AddText("result", Outcome(result));
    // These two keys appear only when there is something to tell, so a reader of the report must
    // accept their absence.
    if (!result.violation.empty()) {
        line.AddText("violation", result.violation);
    }
    if (!result.stall.empty()) {
        line.AddText("stall", result.stall);
    }
    line.Add("wall_ms", result.wallMs, 1);
    return line;
}

} // namespace

std::string MonkeyRunner::Line(const MonkeyResult& result)
{
    return MonkeyLine(result).Text("monkey");
}

std::string MonkeyRunner::Json(const MonkeyResult& result)
{
    return MonkeyLine(result).Json("monkey");
}

} // namespace glimmerix
