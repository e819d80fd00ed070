#include "bot/BotRunner.hpp"

#include "board/GribManager.hpp"
#include "bot/BotPlayer.hpp"
#include "bot/CasualPlayer.hpp"
#include "bot/PlayState.hpp"
#include "bot/StallDetector.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/Screens.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/LoseUI.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"

#include <charconv>
#include <chrono>
#include <string>

namespace glimmerix {

namespace {

constexpr const char* CLASSIC_NAME = "classic";
constexpr int FIRST_CLASSIC_LEVEL = 1;

bool Shown(const eng::SceneObject* object)
{
    return object && object->ActiveInHierarchy();
}

// The number a panel shows, or the fallback when it shows none.
int64_t NumberOn(const eng::Text* label, int64_t fallback)
{
    int64_t value = 0;
    if (!label) {
        return fallback;
    }
    const std::string& text = label->text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

int ClassicLevel()
{
    return PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : FIRST_CLASSIC_LEVEL;
}

} // namespace

BotRunner::BotRunner() : runner(std::make_unique<eng::HeadlessRunner>())
{
    RegisterScreens(runner->GetEngine().Screens());
}

BotRunner::~BotRunner() = default;

void BotRunner::OpenLevel(const RunOptions& options)
{
    eng::Time::SetScale(1);
    runner->GetEngine().Screens().Load(options.classic ? ChooseClassic() : ChooseMapLevel(options.level));
    // The screen is built at the start of the next frame; until then the
    // last run's panels are still up.
    runner->Step();
}

void BotRunner::ReadEndPanel(RunResult& result)
{
    result.score = PlayState::Score();
    result.secondsLeft = PlayState::SecondsLeft();
    result.bossHealthLeft = PlayState::BossHealthLeft();
    const Timer* timer = Timer::timer;
    if (const WinUI* win = timer && Shown(timer->WinUI) ? timer->WinUI->GetComponent<WinUI>() : nullptr) {
        result.score = NumberOn(win->Score, win->playerScore);
        result.secondsLeft = static_cast<int>(NumberOn(win->TimeBonus, result.secondsLeft));
        result.stars = win->star;
    } else if (const LoseUI* lose = timer && Shown(timer->LoseUI) ? timer->LoseUI->GetComponent<LoseUI>() : nullptr) {
        result.score = NumberOn(lose->Score, lose->playerScore);
    }
}

bool BotRunner::Ended(const RunOptions& options, RunResult& result)
{
    if (GribManager::cell && GribManager::cell->MapLoadFailed) {
        result.outcome = RunOutcome::Broken;
        return true;
    }
    if (options.classic) {
        result.classicLevelsPassed = ClassicLevel() - FIRST_CLASSIC_LEVEL;
        if (options.classicLevels > 0 && result.classicLevelsPassed >= options.classicLevels) {
            ReadEndPanel(result);
            return true;
        }
    }
    const Timer* timer = Timer::timer;
    if (!timer) {
        return false;
    }
    if (PlayState::GameState() == Timer::WIN && !options.classic && Shown(timer->WinUI)) {
        result.outcome = RunOutcome::Won;
    } else if (PlayState::GameState() == Timer::LOST && Shown(timer->LoseUI)) {
        result.outcome = RunOutcome::Lost;
    } else {
        return false;
    }
    ReadEndPanel(result);
    return true;
}

RunResult BotRunner::Play(const RunOptions& options)
{
    RunResult result;
    result.level = options.classic ? CLASSIC_NAME : std::to_string(options.level);
    result.seed = options.seed;
    const auto start = std::chrono::steady_clock::now();
    if (!options.useCurrentStore) {
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    }
    eng::Random::Seed(options.seed);
    const eng::TimeState& clock = runner->GetEngine().Clock();
    const eng::TimeState begin = clock;
    OpenLevel(options);
    CasualPlayer casual(options.seed, options.casual);
    // The casual player never uses boosters.
    const bool casualPlays = options.player == PlayerKind::Casual;
    BotPlayer bot(*runner, options.useBoosters && !casualPlays, casualPlays ? &casual : nullptr);
    InvariantChecker checker;
    StallDetector stalls;
    const double modeLimit = options.classic ? CLASSIC_MAX_GAME_SECONDS : MAP_MAX_GAME_SECONDS;
    const double limit = options.maxGameSeconds > 0 ? options.maxGameSeconds : modeLimit;
    const auto maxFrames = static_cast<uint64_t>(limit / runner->FrameTime());
    while (clock.frameCount - begin.frameCount < maxFrames && !Ended(options, result)) {
        bot.Think();
        runner->Step();
        if (options.checkInvariants && !checker.Check()) {
            result.outcome = RunOutcome::Violation;
            result.violation = checker.FirstViolation();
            break;
        }
        if (!stalls.Check()) {
            result.outcome = RunOutcome::Stall;
            result.stall = stalls.Finding();
            break;
        }
    }
    if (result.outcome == RunOutcome::Unfinished || result.outcome == RunOutcome::Violation
        || result.outcome == RunOutcome::Stall) {
        ReadEndPanel(result);
    }
    result.moves = bot.Moves();
    result.boostersUsed = bot.BoostersUsed();
    result.frames = clock.frameCount - begin.frameCount;
    result.gameSeconds = clock.now - begin.now;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    result.wallMs = wall.count();
    return result;
}

std::vector<RunResult> BotRunner::PlayMany(
    const RunOptions& options, int runs, const std::function<void(const RunResult&)>& each)
{
    BotRunner session;
    std::vector<RunResult> results;
    RunOptions next = options;
    for (int i = 0; i < runs; ++i, ++next.seed) {
        results.push_back(session.Play(next));
        if (each) {
            each(results.back());
        }
    }
    return results;
}

} // namespace glimmerix
