#pragma once

#include <functional>

namespace glimmerix::platform {

// How often the house network fills an interstitial, the way a real network
// caps frequency on its side: a new player sees none until they have won the
// grace level and played the grace time (whichever comes later), and after
// that at most one a cap period of play. Rewarded videos are never paced.
class AdPacing {
public:
    // Tuning: the one place these figures live (the README quotes them).
    static constexpr int GRACE_LEVEL = 5;
    static constexpr float GRACE_PLAY_SECONDS = 600;
    static constexpr float CAP_PLAY_SECONDS = 180;

    struct Rules {
        // The level a player must have won; 0 asks for none.
        int graceLevel = GRACE_LEVEL;
        float gracePlaySeconds = GRACE_PLAY_SECONDS;
        float capPlaySeconds = CAP_PLAY_SECONDS;
    };
    // Every request filled, for flows and previews that need a card at once.
    static constexpr Rules UNPACED{0, 0, 0};

    // `levelWon` tells whether the player has won a level (by its number).
    AdPacing(Rules rules, std::function<bool(int level)> levelWon);

    // Counts play: the real seconds the game ran, not those under a card.
    void Play(float realSeconds);
    // Whether an interstitial asked for now is filled.
    bool FillsInterstitial() const;
    // An interstitial card came up; the cap period starts again.
    void InterstitialShown();

    double PlayedSeconds() const { return played; }

private:
    bool InGrace() const;

    Rules rules;
    std::function<bool(int)> levelWon;
    double played = 0;
    // Play seconds when the last interstitial came up; none has yet while negative.
    double lastShownAt = -1;
};

} // namespace glimmerix::platform
