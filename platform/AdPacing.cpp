/*
 * Adds up play seconds and judges from them and the won levels whether an interstitial may be
 * filled.
 */
#include "platform/AdPacing.hpp"

#include <utility>

namespace glimmerix::platform {

AdPacing::AdPacing(Rules pacingRules, std::function<bool(int level)> won) : rules(pacingRules), levelWon(std::move(won))
{}

void AdPacing::Play(float realSeconds)
{
    if (realSeconds > 0) {
        played += realSeconds;
    }
}

bool AdPacing::InGrace() const
{
    if (played < rules.gracePlaySeconds) {
        return true;
    }
    // With a grace level set but no levelWon callback, grace does not end.
    return rules.graceLevel > 0 && !(levelWon && levelWon(rules.graceLevel));
}

bool AdPacing::FillsInterstitial() const
{
    if (InGrace()) {
        return false;
    }
    // Under the default cap, a card shown at 700 played seconds blocks the next until 880.
    return lastShownAt < 0 || played - lastShownAt >= rules.capPlaySeconds;
}

void AdPacing::InterstitialShown()
{
    lastShownAt = played;
}

} // namespace glimmerix::platform
