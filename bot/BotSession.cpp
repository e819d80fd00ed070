/*
 * Plays one bot run from loading the screen to the filled-in result. The constructor sets up
 * store, seed, clock baseline and frame limit, then asks for the screen. Each BeforeFrame first
 * judges the frame just played, then looks for an end, and only then lets the bot think about the
 * coming frame. Finish adds the totals, so it belongs after BeforeFrame has returned false.
 */
#include "bot/BotSession.hpp"

#include "board/GribManager.hpp"
#include "bot/PlayState.hpp"
#include "engine/Engine.hpp"
#include "engine/Hand.hpp"
#include "engine/Random.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "layouts/Screens.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/LoseUI.hpp"
#include "rules/Timer.hpp"
#include "rules/WinUI.hpp"

#include <charconv>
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
    // The whole text must be a number: "1200" gives 1200, while "1,200" stops at the comma and
    // gives the fallback, as does an empty label.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

int ClassicLevel()
{
    return PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : FIRST_CLASSIC_LEVEL;
}

bool CasualPlays(const RunOptions& options)
{
    return options.player == PlayerKind::Casual;
}

} // namespace

// The bot keeps a pointer to `casual`, so that member has to be declared, and thus built, before
// `bot`.
BotSession::BotSession(eng::Engine& played, eng::Hand& hand, const RunOptions& chosen)
    : options(chosen), engine(played), start(std::chrono::steady_clock::now()), casual(chosen.seed, chosen.casual),
      // The casual player never uses boosters.
      bot(hand, chosen.useBoosters && !CasualPlays(chosen), CasualPlays(chosen) ? &casual : nullptr)
{
    result.level = options.classic ? CLASSIC_NAME : std::to_string(options.level);
    result.seed = options.seed;
    if (!options.useCurrentStore) {
        eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    }
    eng::Random::Seed(options.seed);
    // The engine's clock runs on from one run to the next, so frames and game time are measured
    // from this copy.
    begin = engine.Clock();
    const double modeLimit = options.classic ? CLASSIC_MAX_GAME_SECONDS : MAP_MAX_GAME_SECONDS;
    const double limit = options.maxGameSeconds > 0 ? options.maxGameSeconds : modeLimit;
    // The limit is counted in frames, not wall time: 600 s at a frame time of 0.25 s would allow
    // 2400 frames.
    maxFrames = static_cast<uint64_t>(limit / hand.FrameTime());
    eng::Time::SetScale(1);
    // The screen is built at the start of the next frame; until then the
    // last run's panels are still up.
    engine.Screens().Load(options.classic ? ChooseClassic() : ChooseMapLevel(options.level));
}

// Takes the live play state first, then lets a shown end panel override it. A panel's label wins
// over its stored score, which serves only when the label holds no plain number. The lose panel
// changes the score alone, so the seconds left stay as the play state gave them.
void BotSession::ReadEndPanel()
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

bool BotSession::Ended()
{
    // A failed map load is tested before anything that needs the timer, so such a run ends even
    // when there is no timer.
    if (GribManager::cell && GribManager::cell->MapLoadFailed) {
        result.outcome = RunOutcome::Broken;
        return true;
    }
    if (options.classic) {
        // Standing on level 4 means 3 levels passed. Reaching the wanted number ends the run
        // without setting an outcome.
        result.classicLevelsPassed = ClassicLevel() - FIRST_CLASSIC_LEVEL;
        if (options.classicLevels > 0 && result.classicLevelsPassed >= options.classicLevels) {
            ReadEndPanel();
            return true;
        }
    }
    const Timer* timer = Timer::timer;
    if (!timer) {
        return false;
    }
    // In classic play a win doesn't end the run, since the next level follows. Elsewhere the state
    // alone is not enough: the panel must be visible too, because its numbers are read next.
    if (PlayState::GameState() == Timer::WIN && !options.classic && Shown(timer->WinUI)) {
        result.outcome = RunOutcome::Won;
    } else if (PlayState::GameState() == Timer::LOST && Shown(timer->LoseUI)) {
        result.outcome = RunOutcome::Lost;
    } else {
        return false;
    }
    ReadEndPanel();
    return true;
}

// The invariants are checked only on request, the stall detector on every judged frame. A frame
// that fails both counts as a violation, because that check comes first.
bool BotSession::FrameKept()
{
    if (options.checkInvariants && !checker.Check()) {
        result.outcome = RunOutcome::Violation;
        result.violation = checker.FirstViolation();
        return false;
    }
    if (!stalls.Check()) {
        result.outcome = RunOutcome::Stall;
        result.stall = stalls.Finding();
        return false;
    }
    return true;
}

bool BotSession::BeforeFrame()
{
    // The first call only lets the opening frame through. `framePlayed` is still false on the
    // second call, so the checks first run on the third, after a frame the bot has thought about.
    if (opening) {
        opening = false;
        return true;
    }
    if (framePlayed && !FrameKept()) {
        return false;
    }
    if (engine.Clock().frameCount - begin.frameCount >= maxFrames || Ended()) {
        return false;
    }
    bot.Think();
    framePlayed = true;
    return true;
}

RunResult BotSession::Finish()
{
    // Wins and losses had their panel read when Ended found them; these outcomes can come without
    // that, so the state is read here.
    if (result.outcome == RunOutcome::Unfinished || result.outcome == RunOutcome::Violation
        || result.outcome == RunOutcome::Stall) {
        ReadEndPanel();
    }
    const eng::TimeState& clock = engine.Clock();
    result.moves = bot.Moves();
    result.boostersUsed = bot.BoostersUsed();
    result.frames = clock.frameCount - begin.frameCount;
    result.gameSeconds = clock.now - begin.now;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    result.wallMs = wall.count();
    return result;
}

} // namespace glimmerix
