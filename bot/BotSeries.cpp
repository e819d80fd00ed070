/*
 * Chains sessions on one engine: when a session says it is over, its result is stored and
 * reported, and the next one starts within the same BeforeFrame call. With seed 5 and 3 runs, the
 * seeds are 5, 6 and 7.
 */
#include "bot/BotSeries.hpp"

namespace glimmerix {

BotSeries::BotSeries(eng::Engine& played, eng::Hand& playing, const RunOptions& options, int count,
                     std::function<void(const RunResult&)> heard)
    : engine(played), hand(playing), next(options), runs(count), each(std::move(heard))
{
    results.reserve(static_cast<size_t>(runs > 0 ? runs : 0));
}

bool BotSeries::BeforeFrame()
{
    while (static_cast<int>(results.size()) < runs) {
        if (!session) {
            session.emplace(engine, hand, next);
            ++next.seed;
        }
        if (session->BeforeFrame()) {
            return true;
        }
        results.push_back(session->Finish());
        session.reset();
        if (each) {
            each(results.back());
        }
    }
    return false;
}

} // namespace glimmerix
