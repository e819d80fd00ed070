#include "bot/BotPlayer.hpp"

#include "board/JewelObj.hpp"
#include "bot/AdCard.hpp"
#include "bot/MoveScorer.hpp"
#include "bot/PlayState.hpp"
#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Log.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "rules/Timer.hpp"

#include <limits>

namespace {

std::string Describe(BoardSpot from, BoardSpot to)
{
    return "(" + std::to_string(from.x) + ", " + std::to_string(from.y) + ") onto (" + std::to_string(to.x) + ", "
           + std::to_string(to.y) + ")";
}

} // namespace

BotPlayer::BotPlayer(eng::HeadlessRunner& driven) : runner(driven) {}

void BotPlayer::Think()
{
    // A gesture is still being played out.
    if (runner.QueuedFrames() > 0) {
        return;
    }
    if (swapSent) {
        ReviewLastSwap();
    }
    if (AnswerAdvertisement() || AnswerPopup() || !PlayState::Settled()) {
        return;
    }
    PlayBestSwap();
}

bool BotPlayer::AnswerAdvertisement()
{
    // A video plays to its end, so its reward is paid.
    if (const eng::Button* close = AdCard::CloseButton(false)) {
        runner.Tap(ScreenButtons::ScreenPoint(*close));
        ++adsClosed;
        return true;
    }
    if (eng::Engine::Current().Covered()) {
        return true;
    }
    const Timer* timer = Timer::timer;
    const eng::SceneObject* offer = timer && timer->watchAdUI && timer->watchAdUI->ActiveInHierarchy()
                                        ? timer->watchAdUI
                                        : nullptr;
    if (!offer) {
        watchedOffer = false;
        return false;
    }
    if (!watchVideos) {
        return false;
    }
    // One video an offer: an offer still open after it (more time, or no video to be had) is closed.
    if (--framesToOfferLook > 0) {
        return true;
    }
    framesToOfferLook = POPUP_LOOK_FRAMES;
    const eng::Button* button = ScreenButtons::FindUnder(*offer, watchedOffer ? OFFER_CLOSE_BUTTON : WATCH_BUTTON);
    if (!button) {
        return false;
    }
    runner.Tap(ScreenButtons::ScreenPoint(*button));
    watchedOffer = true;
    return true;
}

bool BotPlayer::AnswerPopup()
{
    const int32_t state = PlayState::GameState();
    // Every popup that asks for an answer holds the board while it is up.
    if (!PlayState::BlockerUp() || (state != Timer::PLAYING && state != Timer::PAUSE) || --framesToPopupLook > 0) {
        return false;
    }
    framesToPopupLook = POPUP_LOOK_FRAMES;
    for (const Answer& answer : ANSWERS) {
        if (const eng::Button* button = ScreenButtons::Find(answer.panel, answer.button)) {
            runner.Tap(ScreenButtons::ScreenPoint(*button));
            ++popupsAnswered;
            return true;
        }
    }
    return false;
}

void BotPlayer::ReviewLastSwap()
{
    swapSent = false;
    const bool unchanged = PlayState::JewelAt(sentFrom) == sent.mover.Get() && sent.mover
                           && PlayState::JewelAt(sentTo) == sent.partner.Get() && sent.partner;
    if (!unchanged) {
        ++moves;
        refusedCount = 0;
        return;
    }
    // A popup that came up during the drag took the touch; the swap was never tried.
    if (!PlayState::Playing() || PlayState::BlockerUp()) {
        ++interrupted;
        return;
    }
    if (refusedTotal == 0) {
        eng::Log::Write("Bot: the game refused the swap of " + Describe(sentFrom, sentTo) + ", which makes a line");
    }
    ++refusedTotal;
    if (refusedCount < REFUSED_CAPACITY) {
        refused[static_cast<size_t>(refusedCount++)] = sent;
    }
}

bool BotPlayer::WasRefused(const SwapCandidate& swap) const
{
    const JewelObj* mover = PlayState::JewelAt(swap.from);
    const JewelObj* partner = PlayState::JewelAt(swap.to);
    for (int i = 0; i < refusedCount; ++i) {
        const Pair& pair = refused[static_cast<size_t>(i)];
        if (pair.mover.Get() == mover && pair.partner.Get() == partner) {
            return true;
        }
    }
    return false;
}

void BotPlayer::PlayBestSwap()
{
    const int count = swaps.List();
    int best = -1;
    int bestScore = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        if (WasRefused(swaps[i])) {
            continue;
        }
        const int score = MoveScorer::Score(MoveScorer::Predict(swaps[i]));
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best < 0) {
        return;
    }
    const SwapCandidate& chosen = swaps[best];
    sentFrom = chosen.from;
    sentTo = chosen.to;
    sent = {PlayState::JewelAt(chosen.from), PlayState::JewelAt(chosen.to)};
    swapSent = true;
    runner.Drag(PlayState::ScreenPointOf(chosen.from), PlayState::ScreenPointOf(chosen.to), DRAG_FRAMES);
}
