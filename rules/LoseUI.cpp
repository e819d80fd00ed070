/*
 * Fills the lose panel once with the final score and the best score, raising the stored classic
 * best on the way.
 */
#include "rules/LoseUI.hpp"

#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Timer.hpp"

#include <string>

namespace glimmerix {

namespace {

void ShowNumber(eng::Text* label, int32_t value)
{
    if (label) {
        label->text = std::to_string(value);
    }
}

} // namespace

void LoseUI::OnEnable()
{
    if (shown) {
        return;
    }
    shown = true;
    const Player* record = PLayerInfo::MapPlayer.get();
    playerScore = CurrentScore();
    // In classic mode on level 3, two full targets are added to the points of the current level.
    if (ClassicMode() && record) {
        // Every classic level passed counts its whole target.
        playerScore += (record->Level - 1) * Timer::ClassicBaseScore;
    }
    ShowNumber(Score, playerScore);
    ShowNumber(Best, getBestScore(playerScore));
}

// Without a player record the score itself counts as the best. Outside classic mode the record is
// returned unchanged.
int32_t LoseUI::getBestScore(int32_t score)
{
    Player* record = PLayerInfo::MapPlayer.get();
    if (!record) {
        return score;
    }
    if (ClassicMode() && record->HightScore < score) {
        record->HightScore = score;
        eng::SettingsStore::Current().SetInt(StoredKeys::CLASSIC_HIGH_SCORE, score);
    }
    return record->HightScore;
}

} // namespace glimmerix
