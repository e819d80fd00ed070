/*
 * Drives bot runs on the headless runner, which also serves as the hand: a session or series
 * decides before each frame whether to go on, and only then is that frame stepped.
 */
#include "bot/BotRunner.hpp"

#include "bot/BotSeries.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/Screens.hpp"

namespace glimmerix {

BotRunner::BotRunner() : runner(std::make_unique<eng::HeadlessRunner>())
{
    RegisterScreens(runner->GetEngine().Screens());
}

BotRunner::~BotRunner() = default;

RunResult BotRunner::Play(const RunOptions& options)
{
    BotSession session(runner->GetEngine(), *runner, options);
    while (session.BeforeFrame()) {
        runner->Step();
    }
    return session.Finish();
}

std::vector<RunResult> BotRunner::PlayMany(
    const RunOptions& options, int runs, const std::function<void(const RunResult&)>& each)
{
    // One runner, separate from any other BotRunner, carries all the runs and lasts until their
    // results are copied out.
    BotRunner played;
    BotSeries series(played.runner->GetEngine(), *played.runner, options, runs, each);
    while (series.BeforeFrame()) {
        played.runner->Step();
    }
    return series.Results();
}

} // namespace glimmerix
