#pragma once

#include "board/BoardGrid.hpp"
#include "board/FixedList.hpp"
#include "bot/SwapLister.hpp"
#include "engine/Ref.hpp"

#include <array>

namespace eng {
class Hand;
class SceneObject;
}

namespace glimmerix {

class CasualPlayer;
class JewelObj;

// Plays the play screen the way a person does: it waits until the board is
// still, picks the swap that serves the level best, presses on one jewel,
// drags onto its neighbour and lets go, and closes the popups that ask to be
// closed by pressing their buttons, all through the hand it is given. Call
// Think before every frame. Given a casual model, it first looks at the
// still board for the model's think time
// and lets the model choose among the swaps.
class BotPlayer {
public:
    // A drag from one cell to the next takes this many frames of movement.
    static constexpr int DRAG_FRAMES = 4;
    // A player takes a moment to read a popup; the bot looks for one this often.
    static constexpr int POPUP_LOOK_FRAMES = 15;
    // Swaps the game turned down are not tried again on the same jewels.
    static constexpr int REFUSED_CAPACITY = SwapLister::CAPACITY;

    // Popups a player closes, and the button that closes each.
    struct Answer {
        const char* panel;
        const char* button;
    };
    static constexpr std::array<Answer, 5> ANSWERS{{
        {"FirstLevelPopup", "Close"},
        {"IntroCard", "Close"},
        {"BossLevelInfo", "Close"},
        {"StarInstruction", "Close"},
        {"PauseUI", "Resume"},
    }};

    // The watch and close buttons of the booster offer's popup.
    static constexpr const char* WATCH_BUTTON = "Watch";
    static constexpr const char* OFFER_CLOSE_BUTTON = "Close";
    // Videos asked for in one level (an offer without one counts too), and
    // how much better than the best swap a booster's use must be to ask.
    static constexpr int VIDEO_OFFERS = 2;
    static constexpr int VIDEO_WORTH = 3;

    // With a booster offer open, watch its video (and close the card after its reward).
    bool watchVideos = false;

    // With `useBoosters`, a booster the player has is armed and spent when
    // the scorer rates its best use above the best swap, and videos are
    // watched for one. `casual` (null: the expert) outlives the player.
    explicit BotPlayer(eng::Hand& hand, bool useBoosters = false, CasualPlayer* casual = nullptr);

    void Think();

    // Swaps the game accepted.
    int Moves() const { return moves; }
    // Swaps the bot's rule allowed and the game turned down.
    int Refused() const { return refusedTotal; }
    int PopupsAnswered() const { return popupsAnswered; }
    // Full-window advertisements closed.
    int AdsClosed() const { return adsClosed; }
    // Drags a popup cut short by coming up while they were made.
    int Interrupted() const { return interrupted; }
    int BoostersUsed() const { return boostersUsed; }

private:
    struct Pair {
        eng::Ref<JewelObj> mover;
        eng::Ref<JewelObj> partner;
    };

    // Where to spend a booster, and what the scorer makes of it.
    struct BoosterPlan {
        bool found = false;
        BoardSpot target;
        int score = 0;
    };

    // Closes an advertisement's card once it can be closed, waits while one
    // covers the game, and watches an offered video when asked to.
    bool AnswerAdvertisement();
    bool AnswerPopup();
    void ReviewLastSwap();
    // The index of the best swap not refused before, or -1; its score in `score`.
    int BestSwap(int& score);
    // Frames of the hand's frame time the last frame stood for: one headless,
    // several for a slow frame in the window, so a look or a read of a popup
    // takes the same game time however the frames go.
    int FramesPassed() const;
    // Whether the casual player is still looking at the board.
    bool Looking();
    // The casual player's pick among the swaps not refused before.
    int CasualChoice();
    void PlaySwap();
    bool WasRefused(const SwapCandidate& swap) const;
    // Arms a booster worth more than any swap, or spends the armed one.
    bool UseBooster();
    static BoosterPlan PlanBooster(bool multicolor);
    bool PressBoosterButton(const eng::SceneObject* button);

    eng::Hand& hand;
    CasualPlayer* casual;
    // Frames of the current look left; -1 while no look has begun.
    int lookFramesLeft = -1;
    SwapLister swaps;
    bool useBoosters;
    bool boosterSent = false;
    int videoOffers = 0;
    int boostersUsed = 0;
    std::array<int, SwapLister::CAPACITY> scores{};
    std::array<bool, SwapLister::CAPACITY> power{};
    // The swap each entry of `scores` belongs to.
    std::array<int, SwapLister::CAPACITY> candidates{};
    bool swapSent = false;
    BoardSpot sentFrom;
    BoardSpot sentTo;
    Pair sent;
    FixedList<Pair, REFUSED_CAPACITY> refused;
    int refusedTotal = 0;
    int moves = 0;
    int interrupted = 0;
    int popupsAnswered = 0;
    int adsClosed = 0;
    bool watchedOffer = false;
    int framesToOfferLook = 0;
    int framesToPopupLook = 0;
};

} // namespace glimmerix
