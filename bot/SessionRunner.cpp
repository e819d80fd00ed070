/*
 * Plays a whole session headless, from the loading screen on, and counts levels and full-window
 * cards. Each frame notes a newly shown card, replaces the bot when the play screen's timer
 * changes, lets the bot think, and then looks for a button that leads on. That button is tapped
 * only after it has been the same one for the reading time. The frame count is fixed in advance
 * from the session's minutes, so the session ends there whatever is on screen.
 */
#include "bot/SessionRunner.hpp"

#include "bot/AdCard.hpp"
#include "bot/BotPlayer.hpp"
#include "bot/CasualPlayer.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Time.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/LoadingLayout.hpp"
#include "layouts/Screens.hpp"
#include "layouts/SharedObjects.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/Timer.hpp"

#include <cstdio>
#include <memory>
#include <optional>

namespace glimmerix {

namespace {

constexpr double SECONDS_PER_MINUTE = 60;
constexpr double SECONDS_PER_HOUR = 3600;

// The buttons that lead on, in the order a player looks for them; a card
// over the screen takes the presses first, so the bot's own answer comes first.
struct WayOn {
    const char* panel;
    const char* button;
};
constexpr WayOn WAYS_ON[] = {
    {"WinUI", "Next"},
    {"LoseUI", "Restart"},
    {"PopUp", "Play"},
    {"Menu", "Play"},
};

eng::Button* NextPress()
{
    if (AdCard::Shown()) {
        return nullptr;
    }
    // The first pressable match wins, so an end panel goes before the popup and the menu.
    for (const WayOn& way : WAYS_ON) {
        if (eng::Button* button = ScreenButtons::Find(way.panel, way.button)) {
            return button;
        }
    }
    return nullptr;
}

int PlayedLevel()
{
    // The 0 for a missing map entry never raises the highest level, which is kept as a maximum.
    return PLayerInfo::MapPlayer ? PLayerInfo::MapPlayer->Level : 0;
}

} // namespace

SessionResult SessionRunner::Run(const SessionOptions& options)
{
    // The store, random seed, ads and time scale are set through calls outside the runner, so they
    // are put in place before the first screen loads. The in-memory store keeps the session apart
    // from saved progress.
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    eng::Random::Seed(options.seed);
    ChooseAds({HouseAds(), true});
    eng::HeadlessRunner runner;
    RegisterScreens(runner.GetEngine().Screens());
    eng::Time::SetScale(1);
    runner.GetEngine().Screens().Load(LOADING_SCREEN);

    SessionResult result;
    // Lives outside the loop so the same casual player carries on through every level, while the
    // bot around it is rebuilt.
    CasualPlayer casual(options.seed);
    const bool casualPlays = options.player == PlayerKind::Casual;
    std::optional<BotPlayer> bot(std::in_place, runner, false, casualPlays ? &casual : nullptr);
    const Timer* playing = nullptr;
    const eng::Button* reading = nullptr;
    int readFrames = 0;
    bool cardUp = false;
    const double frameTime = runner.FrameTime();
    // With a frame time of 1/60 second, 60 minutes come to about 216000 frames, and the 1.5 second
    // read to about 90.
    const auto frames = static_cast<int64_t>(options.minutes * SECONDS_PER_MINUTE / frameTime);
    const auto readFor = static_cast<int>(READ_SECONDS / frameTime);
    for (int64_t frame = 0; frame < frames; ++frame) {
        const bool card = AdCard::Shown();
        if (card && !cardUp) {
            // Recorded only on the frame a card appears, so one that stays up counts once. Frame
            // 600 at 1/60 second is stored as 10 seconds.
            result.cardsAt.push_back(static_cast<double>(frame) * frameTime);
        }
        cardUp = card;
        if (Timer::timer != playing) {
            playing = Timer::timer;
            bot.emplace(runner, false, casualPlays ? &casual : nullptr);
            if (playing) {
                ++result.levelsPlayed;
                result.highestLevel = std::max(result.highestLevel, PlayedLevel());
            }
        }
        bot->Think();
        eng::Button* press = runner.QueuedFrames() == 0 ? NextPress() : nullptr;
        // A different button, a card or input still queued puts the count back to zero, so the
        // reading time must pass without a break.
        readFrames = press && press == reading ? readFrames + 1 : 0;
        reading = press;
        if (press && readFrames >= readFor) {
            // A win is counted when its Next button is pressed, not when the level ends.
            result.levelsWon += press->Object().Name() == "Next" ? 1 : 0;
            runner.Tap(ScreenButtons::ScreenPoint(*press));
            reading = nullptr;
        }
        runner.Step();
    }
    result.minutes = options.minutes;
    return result;
}

std::string SessionRunner::Line(const SessionResult& result)
{
    const auto cards = static_cast<double>(result.cardsAt.size());
    // For 60 minutes, 12 cards and 30 levels, hours is 1, giving 12.0 cards per hour and 2.5
    // levels per card. Both ratios print as 0 when their divisor is 0.
    const double hours = result.minutes * SECONDS_PER_MINUTE / SECONDS_PER_HOUR;
    std::string firstCard = "none";
    if (!result.cardsAt.empty()) {
        firstCard = std::to_string(static_cast<int>(result.cardsAt.front()));
    }
    char text[256];
    std::snprintf(text, sizeof text,
                  "session minutes %g levels_played %d levels_won %d highest_level %d cards %zu first_card_s %s "
                  "cards_per_hour %.1f levels_per_card %.1f",
                  result.minutes, result.levelsPlayed, result.levelsWon, result.highestLevel, result.cardsAt.size(),
                  firstCard.c_str(), hours > 0 ? cards / hours : 0, cards > 0 ? result.levelsPlayed / cards : 0.0);
    return text;
}

} // namespace glimmerix
