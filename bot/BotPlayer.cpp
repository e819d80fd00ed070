/*
 * Plays the game through a simulated hand, sending at most one tap or drag per call of Think. A
 * gesture is sent in one call and judged in a later one, when the hand is idle again, so the sent
 * flags and the remembered jewel pair carry over between calls. Advertisements and popups come
 * first, then boosters, then swaps, and the last two wait for a settled board. With a casual model
 * the bot also pauses to look and lets the model pick the swap; without one it plays the
 * best-scoring swap.
 */
#include "bot/BotPlayer.hpp"

#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/Jewel.hpp"
#include "board/JewelObj.hpp"
#include "bot/AdCard.hpp"
#include "bot/CasualPlayer.hpp"
#include "bot/MoveScorer.hpp"
#include "bot/PlayState.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/Hand.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PlayRules.hpp"
#include "rules/Timer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmerix {

namespace {

bool MovesPower(const JewelObj* jewel)
{
    return jewel && jewel->jewel.JewelPower != 0;
}

// The share of the board's cells with a layer or an effect to take in.
double Busy()
{
    int cells = 0;
    int busy = 0;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (const CellObj* cell = GribManager::cell ? GribManager::cell->CellAt(x, y) : nullptr) {
                ++cells;
                // A cell with both a layer and an effect counts once; 21 such cells out of 63 give
                // about 0.33.
                busy += cell->cell.CellType > Cell::PLAIN || cell->cell.CellEffect > 0 ? 1 : 0;
            }
        }
    }
    return cells > 0 ? static_cast<double>(busy) / cells : 0;
}

std::string Describe(BoardSpot from, BoardSpot to)
{
    return "(" + std::to_string(from.x) + ", " + std::to_string(from.y) + ") onto (" + std::to_string(to.x) + ", "
           + std::to_string(to.y) + ")";
}

GameController::BoosterType ArmedBooster()
{
    return GameController::action ? GameController::action->currentBooster : GameController::BoosterType::None;
}

// The jewels a booster can be spent on, by the game's own rule.
bool BoosterTakes(const JewelObj& jewel, bool multicolor)
{
    const auto booster = multicolor ? GameController::BoosterType::MultiColor : GameController::BoosterType::Raw;
    return PlayRules::JudgeBooster(booster, jewel) == BoosterVerdict::Takes;
}

// The multicolor booster at `at`, followed by its best swap.
int BestColourClear(BoardSpot at)
{
    constexpr BoardSpot NEIGHBOURS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // A position without a usable neighbour keeps this lowest score, so it loses to any position
    // that has a scored swap.
    int best = std::numeric_limits<int>::min();
    for (const BoardSpot step : NEIGHBOURS) {
        const BoardSpot partner{at.x + step.x, at.y + step.y};
        const JewelObj* other = PlayState::JewelAt(partner);
        if (other && PlayState::Touchable(*other)
            && PlayRules::KindsMayMeet(Jewel::MULTICOLOR, other->jewel.JewelType)) {
            best = std::max(best, MoveScorer::Score(MoveScorer::PredictMulticolorBooster(at, partner)));
        }
    }
    return best;
}

} // namespace

BotPlayer::BotPlayer(eng::Hand& driven, bool boosters, CasualPlayer* model)
    : watchVideos(boosters), hand(driven), casual(model), useBoosters(boosters)
{
}

void BotPlayer::Think()
{
    // A gesture is still being played out.
    if (hand.Busy()) {
        return;
    }
    // The review comes before anything new is sent, since the next swap overwrites the remembered
    // pair.
    if (swapSent) {
        ReviewLastSwap();
    }
    if (boosterSent) {
        boosterSent = false;
        // A booster that is no longer armed was spent by the tap. One that is still armed is not
        // counted, and UseBooster will look for a target again.
        boostersUsed += ArmedBooster() == GameController::BoosterType::None ? 1 : 0;
    }
    // The order matters, as each test runs only if those before it let the turn go on: the time
    // for looking at the board does not run down behind a popup or while jewels still move.
    if (AnswerAdvertisement() || AnswerPopup() || !PlayState::Settled() || Looking()) {
        return;
    }
    if (useBoosters && UseBooster()) {
        return;
    }
    PlaySwap();
}

// Converts real time into hand frames, so that waits last equally long at any frame rate: 0.05 s
// at 60 frames a second counts as 3. The minimum of 1 keeps a countdown moving on very short
// frames.
int BotPlayer::FramesPassed() const
{
    const auto frames = std::lround(eng::Time::UnscaledDeltaTime() / hand.FrameTime());
    return std::max(1, static_cast<int>(frames));
}

bool BotPlayer::Looking()
{
    if (!casual) {
        return false;
    }
    if (lookFramesLeft < 0) {
        // The model answers in seconds, given how busy the board is; 0.5 s at 60 frames a second
        // becomes 30 frames.
        lookFramesLeft = static_cast<int>(std::lround(casual->ThinkSeconds(Busy()) / hand.FrameTime()));
    }
    const bool looking = lookFramesLeft > 0;
    lookFramesLeft -= FramesPassed();
    return looking;
}

// Returns true when the turn is taken, either by a tap or by waiting, and false when Think may go
// on to the next step.
bool BotPlayer::AnswerAdvertisement()
{
    // A video plays to its end, so its reward is paid.
    if (const eng::Button* close = AdCard::CloseButton(false)) {
        hand.Tap(ScreenButtons::ScreenPoint(*close));
        ++adsClosed;
        return true;
    }
    // A card is up but may not be closed yet, so the bot waits and touches nothing beneath it.
    if (eng::Engine::Current().Covered()) {
        return true;
    }
    const Timer* timer = Timer::timer;
    const eng::SceneObject* offer = timer && timer->watchAdUI && timer->watchAdUI->ActiveInHierarchy()
                                        ? timer->watchAdUI
                                        : nullptr;
    if (!offer) {
        // Once the offer is gone, the next one may have its video again.
        watchedOffer = false;
        return false;
    }
    if (!watchVideos) {
        return false;
    }
    // One video an offer: an offer still open after it (more time, or no video to be had) is closed.
    if ((framesToOfferLook -= FramesPassed()) > 0) {
        return true;
    }
    framesToOfferLook = POPUP_LOOK_FRAMES;
    // The first tap on an offer asks for the video; if the same offer is still open at a later
    // look, the second tap closes it.
    const eng::Button* button = ScreenButtons::FindUnder(*offer, watchedOffer ? OFFER_CLOSE_BUTTON : WATCH_BUTTON);
    if (!button) {
        return false;
    }
    hand.Tap(ScreenButtons::ScreenPoint(*button));
    watchedOffer = true;
    return true;
}

bool BotPlayer::AnswerPopup()
{
    const int32_t state = PlayState::GameState();
    // Every popup that asks for an answer holds the board while it is up.
    if (!PlayState::BlockerUp() || (state != Timer::PLAYING && state != Timer::PAUSE)
        || (framesToPopupLook -= FramesPassed()) > 0) {
        return false;
    }
    framesToPopupLook = POPUP_LOOK_FRAMES;
    // One button is tapped per look, and the order of the table decides which panel goes first if
    // several are open.
    for (const Answer& answer : ANSWERS) {
        if (const eng::Button* button = ScreenButtons::Find(answer.panel, answer.button)) {
            hand.Tap(ScreenButtons::ScreenPoint(*button));
            ++popupsAnswered;
            return true;
        }
    }
    return false;
}

void BotPlayer::ReviewLastSwap()
{
    swapSent = false;
    // The swap failed if both jewels still stand where they were. The extra tests of the
    // references matter because a destroyed jewel gives null, which would equal an empty position
    // and pass for an unmoved jewel.
    const bool unchanged = PlayState::JewelAt(sentFrom) == sent.mover.Get() && sent.mover
                           && PlayState::JewelAt(sentTo) == sent.partner.Get() && sent.partner;
    if (!unchanged) {
        ++moves;
        // The board has changed, so a swap that was refused before may work now.
        refused.Clear();
        return;
    }
    // A popup that came up during the drag took the touch; the swap was never tried.
    if (!PlayState::Playing() || PlayState::BlockerUp()) {
        ++interrupted;
        // Returns without adding the pair to the refused ones, so the same swap can be tried
        // again.
        return;
    }
    // Only the first refusal is logged; later ones are just counted.
    if (refusedTotal == 0) {
        eng::Log::Warn("Bot: the game refused the swap of " + Describe(sentFrom, sentTo) + ", which makes a line");
    }
    ++refusedTotal;
    refused.Add(sent);
}

// Compares jewels, not positions, so a refusal no longer applies once another jewel stands at
// either end. The direction counts too: the same pair dragged the other way is a different swap.
bool BotPlayer::WasRefused(const SwapCandidate& swap) const
{
    const JewelObj* mover = PlayState::JewelAt(swap.from);
    const JewelObj* partner = PlayState::JewelAt(swap.to);
    for (const Pair& pair : refused) {
        if (pair.mover.Get() == mover && pair.partner.Get() == partner) {
            return true;
        }
    }
    return false;
}

// Refills the swap list, and the index it returns is valid only until the next call. A negative
// result means that no swap is left that was not refused.
int BotPlayer::BestSwap(int& bestScore)
{
    swaps.List();
    return MoveScorer::Best(swaps, [this](const SwapCandidate& swap) { return !WasRefused(swap); }, bestScore);
}

// Works on the list that BestSwap has just filled. Refused swaps are left out and the rest packed
// together: if swap 1 of 0, 1 and 2 was refused, slots 0 and 1 stand for swaps 0 and 2, so a pick
// of 1 returns 2.
int BotPlayer::CasualChoice()
{
    int open = 0;
    for (int i = 0; i < swaps.Count(); ++i) {
        if (WasRefused(swaps[i])) {
            continue;
        }
        const auto slot = static_cast<size_t>(open++);
        scores[slot] = MoveScorer::Score(MoveScorer::Predict(swaps[i]));
        power[slot] = MovesPower(PlayState::JewelAt(swaps[i].from)) || MovesPower(PlayState::JewelAt(swaps[i].to));
        candidates[slot] = i;
    }
    const int pick = casual->Choose(scores.data(), power.data(), open);
    return pick < 0 ? -1 : candidates[static_cast<size_t>(pick)];
}

void BotPlayer::PlaySwap()
{
    int score = 0;
    // Needed even when the model chooses, because it fills the list and tells whether anything is
    // left to choose from.
    int chosenIndex = BestSwap(score);
    if (casual && chosenIndex >= 0) {
        chosenIndex = CasualChoice();
    }
    if (chosenIndex < 0) {
        return;
    }
    // The next swap wants a fresh look.
    lookFramesLeft = -1;
    const SwapCandidate& chosen = swaps[chosenIndex];
    sentFrom = chosen.from;
    sentTo = chosen.to;
    // Remembers the jewels themselves, since ReviewLastSwap compares them with what stands at both
    // positions later.
    sent = {PlayState::JewelAt(chosen.from), PlayState::JewelAt(chosen.to)};
    swapSent = true;
    hand.Drag(PlayState::ScreenPointOf(chosen.from), PlayState::ScreenPointOf(chosen.to), DRAG_FRAMES);
}

// Using a booster takes two turns: one call presses its button, and a later one finds it armed and
// taps the target. The target is planned afresh then, as the board may have changed in between.
bool BotPlayer::UseBooster()
{
    const GameController* controller = GameController::action;
    if (!controller || !PlayState::Playing()) {
        return false;
    }
    const GameController::BoosterType armed = controller->currentBooster;
    if (armed != GameController::BoosterType::None) {
        const BoosterPlan plan = PlanBooster(armed == GameController::BoosterType::MultiColor);
        if (!plan.found) {
            // Nothing on the board can take the armed booster, so the turn goes to a swap instead.
            return false;
        }
        hand.Tap(PlayState::ScreenPointOf(plan.target));
        boosterSent = true;
        return true;
    }
    int swapScore = 0;
    // With no swap at all, any use of a booster helps.
    if (BestSwap(swapScore) < 0) {
        swapScore = 0;
    }
    // Multicolor is tried first and the first booster that qualifies is used, even if the other
    // would score higher.
    for (const bool multicolor : {true, false}) {
        const bool available = multicolor ? controller->isMultiColorAvailable : controller->isRawAvailable;
        // Without the booster, its button offers a video for one: worth it
        // now and then, for a use well above the best swap.
        const bool offer = !available && watchVideos && videoOffers < VIDEO_OFFERS;
        const eng::SceneObject* button
            = multicolor ? controller->MultiColorBoosterButton : controller->RawDestroyBoosterButton;
        // The plan has to beat this, not just equal it, so a tie goes to the swap and saves the
        // booster. With a best swap of 20, a booster in hand needs 21 or more, while an offered
        // one has to beat 20 times VIDEO_WORTH.
        const int needed = available ? swapScore : swapScore * VIDEO_WORTH;
        // Pressing comes last in the condition because it already sends the tap.
        if ((available || offer) && PlanBooster(multicolor).score > needed && PressBoosterButton(button)) {
            videoOffers += offer ? 1 : 0;
            return true;
        }
    }
    return false;
}

BotPlayer::BoosterPlan BotPlayer::PlanBooster(bool multicolor)
{
    BoosterPlan best;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            const BoardSpot at{x, y};
            const JewelObj* jewel = PlayState::JewelAt(at);
            if (!jewel || !PlayState::Touchable(*jewel) || !BoosterTakes(*jewel, multicolor)) {
                continue;
            }
            const int score = multicolor ? BestColourClear(at) : MoveScorer::Score(MoveScorer::PredictRowBooster(at));
            // The first usable jewel is taken whatever its score, even the lowest possible one;
            // after that only a higher score replaces it, so ties stay with the leftmost column
            // and its lowest row.
            if (!best.found || score > best.score) {
                best = {true, at, score};
            }
        }
    }
    return best;
}

bool BotPlayer::PressBoosterButton(const eng::SceneObject* button)
{
    const eng::Button* press = button ? button->GetComponent<eng::Button>() : nullptr;
    // A button that is missing or cannot be pressed returns false, which lets UseBooster try the
    // other booster or leave the turn to a swap.
    if (!press || !ScreenButtons::Pressable(*press)) {
        return false;
    }
    hand.Tap(ScreenButtons::ScreenPoint(*press));
    return true;
}

} // namespace glimmerix
