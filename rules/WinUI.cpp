/*
 * Turns a won level into a final score, a star rating and a saved record. OnEnable reads the clock
 * and the points, and the score it works out feeds both the best score and the rating. Those two
 * update the shared MapPlayer record, so they have to run before SaveData writes the progress. The
 * stars appear over time in a routine that the saving does not wait for.
 */
#include "rules/WinUI.hpp"

#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Timer.hpp"
#include "shell/Shown.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace glimmerix {

namespace {

void ShowNumber(eng::Text* label, int32_t value)
{
    if (label) {
        label->text = std::to_string(value);
    }
}

// The win goes into the map's progress list. A level opened without the map
// (from the command line) finds it empty: it is read from the store first, so
// saving never writes a partial list over the player's progress.
std::vector<std::shared_ptr<Player>>& Progress()
{
    auto& progress = ProgressList::MyData;
    if (progress.size() != static_cast<size_t>(PlayerUtils::LEVEL_COUNT)) {
        ProgressList::SeedFirstUse();
        progress = PlayerUtils().Load();
    }
    return progress;
}

} // namespace

void WinUI::OnEnable()
{
    if (shown) {
        return;
    }
    shown = true;
    const int32_t secondsLeft = Timer::timer ? Timer::timer->GameTime : 0;
    const int32_t points = CurrentScore();
    ShowNumber(TimeBonus, std::abs(secondsLeft));
    playerScore = getGameScore(points, static_cast<float>(secondsLeft));
    ShowNumber(Score, playerScore);
    ShowNumber(Best, getBestScore(playerScore));
    star = getGameStar(playerScore);
    StartRoutine(StarAnimation(star));
    SaveData();
}

int32_t WinUI::getGameScore(int32_t playerscore, float gametime)
{
    // The fraction of a second is dropped before multiplying: 30000 points with 90.8 seconds left
    // give 30000 + 500 * 90 = 75000, which rates two stars.
    return playerscore + POINTS_PER_SECOND * static_cast<int32_t>(std::fabs(gametime));
}

int32_t WinUI::getBestScore(int32_t score)
{
    Player* record = PLayerInfo::MapPlayer.get();
    if (!record) {
        return score;
    }
    if (score > record->HightScore) {
        record->HightScore = score;
    }
    return record->HightScore;
}

int32_t WinUI::getGameStar(int32_t score)
{
    // Both limits are inclusive: 60000 earns two stars, 79999 still two and 80000 three. A win
    // never rates below one.
    const int32_t rating = score >= THREE_STAR_SCORE ? 3 : score >= TWO_STAR_SCORE ? 2 : 1;
    if (Player* record = PLayerInfo::MapPlayer.get()) {
        // A weaker replay never takes away stars the player already earned.
        record->Stars = std::max(record->Stars, rating);
    }
    return rating;
}

eng::Routine WinUI::StarAnimation(int32_t stars)
{
    for (int i = 0; i < stars && i < STAR_COUNT; ++i) {
        // The wait falls only between stars, so three of them show at about 0, 1.7 and 3.4
        // seconds.
        if (i > 0) {
            co_await eng::WaitSeconds(STAR_INTERVAL);
        }
        SetShown(Stargold[static_cast<size_t>(i)], true);
    }
}

void WinUI::SaveData()
{
    const std::shared_ptr<Player> record = PLayerInfo::MapPlayer;
    const int32_t level = record ? record->Level : 0;
    // A missing record counts as level 0 and stops here, which keeps level - 1 from going below
    // zero.
    if (level < 1 || level > LAST_LEVEL) {
        eng::Log::Warn("A won level " + std::to_string(level) + " is not on the map; nothing is saved");
        return;
    }
    auto& progress = Progress();
    progress[static_cast<size_t>(level - 1)] = record;
    // Levels count from 1 and the list from 0, so index level is the next level: winning level 5
    // stores index 4 and unlocks index 5, which is level 6. The last level has no next one.
    if (level < LAST_LEVEL) {
        progress[static_cast<size_t>(level)]->Locked = false;
    }
    PlayerUtils().Save(progress);
    eng::SettingsStore::Current().SetInt(StoredKeys::LEVEL_COMPLETE, level);
}

} // namespace glimmerix
