/*
 * Plays the game through the headless runner with keyboard or gamepad input. KeyboardPlayer turns
 * each decision into an SDL event, maps it with InputMapper and queues the resulting frames; the
 * level test calls Think from StepUntil's condition, so a whole level is played inside that one
 * call. Decisions wait for an empty queue, since the board, the focus and the cursor show a key's
 * effect only after its frames have run. The remaining tests queue their own frames to check the
 * board cursor, the map popup and the interstitial card.
 */
#include "board/JewelObj.hpp"
#include "bot/AdCard.hpp"
#include "bot/BotPlayer.hpp"
#include "bot/MoveScorer.hpp"
#include "bot/PlayState.hpp"
#include "bot/ScreenButtons.hpp"
#include "bot/SwapLister.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/backend/sdl/InputMapper.hpp"

#include "SdlEvents.hpp"
#include "layouts/BoardCursor.hpp"
#include "layouts/HouseAdCards.hpp"
#include "layouts/LoadingLayout.hpp"
#include "layouts/Screens.hpp"
#include "map/DataLoader.hpp"
#include "play/GameController.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Timer.hpp"
#include "shell/ButtonActionController.hpp"
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace glimmerix;

namespace {

constexpr int LEVEL = 1;
constexpr uint64_t SEED = 11;
// Ends a run that never wins after 18000 steps, so the test fails with a message instead of
// hanging.
constexpr int LEVEL_FRAMES_LIMIT = 60 * 300;
constexpr int MAX_TABS = 30;
constexpr int TAP_FRAMES = 3;

enum class Device { Keyboard, Gamepad };

// The SDL event a player makes for a step (None: Enter or A) on a device.
SDL_Event EventFor(Device device, eng::NavStep step)
{
    // Next gives the Tab key for both devices. A step without its own case, such as Previous,
    // comes out as a confirm, so callers pass only the listed steps or None.
    const bool pad = device == Device::Gamepad;
    switch (step) {
    case eng::NavStep::Up: return pad ? PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP) : Key(SDLK_UP);
    case eng::NavStep::Down: return pad ? PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN) : Key(SDLK_DOWN);
    case eng::NavStep::Left: return pad ? PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT) : Key(SDLK_LEFT);
    case eng::NavStep::Right: return pad ? PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) : Key(SDLK_RIGHT);
    case eng::NavStep::Next: return Key(SDLK_TAB);
    default: return pad ? PadButton(SDL_CONTROLLER_BUTTON_A) : Key(SDLK_RETURN);
    }
}

// Plays with nothing but keys or a gamepad, through the window backend's
// input mapping: Tab (or the d-pad) to the button a popup asks for and Enter
// (or A); on the board the arrows walk the cursor to a jewel, Enter picks it
// and an arrow swaps it. It chooses its swaps as the bot does.
class KeyboardPlayer {
public:
    KeyboardPlayer(eng::HeadlessRunner& driven, Device used) : runner(driven), device(used) {}

    void Think()
    {
        // Frames still queued belong to an earlier decision; choosing again now would act on a
        // state those keys are about to change.
        if (runner.QueuedFrames() > 0) {
            return;
        }
        // Popups come first, because a popup takes the keys that are meant for the board.
        if (PlayState::BlockerUp()) {
            AnswerPopup();
        } else if (PlayState::Settled() && PlayState::Playing()) {
            PlayBestSwap();
        }
    }

    int Moves() const { return moves; }

private:
    // A key, then the frames of the tap it may make.
    void Key(eng::NavStep step)
    {
        // One event, four frames: the first carries the step and the three empty ones give the
        // engine time to press, hold and release.
        mapper.Handle(EventFor(device, step));
        for (int i = 0; i <= TAP_FRAMES; ++i) {
            runner.Queue(mapper.NextFrame());
        }
    }

    void Enter() { Key(eng::NavStep::None); }

    // Tab goes round every button; a gamepad walks down the popup, then across.
    eng::NavStep FocusStep(int tries) const
    {
        if (device == Device::Keyboard) {
            return eng::NavStep::Next;
        }
        // Down on even tries, Right on odd ones, so a button that lies beside the others is
        // reached as well as one below.
        return tries % 2 == 0 ? eng::NavStep::Down : eng::NavStep::Right;
    }

    void AnswerPopup()
    {
        for (const BotPlayer::Answer& answer : BotPlayer::ANSWERS) {
            const eng::Button* close = ScreenButtons::Find(answer.panel, answer.button);
            if (!close) {
                continue;
            }
            eng::FocusNavigator& focus = eng::Engine::Current().Focus();
            for (int tries = 0; focus.Focused() != &close->Object() && tries < MAX_TABS; ++tries) {
                Key(FocusStep(tries));
                // Runs the key at once, although this is called from inside the runner's own
                // StepUntil, because the loop's next look at the focus needs the result.
                runner.Step(static_cast<int>(runner.QueuedFrames()));
            }
            Enter();
            return;
        }
    }

    static BoardCursor& Cursor()
    {
        return Required(eng::Engine::Current().GetWorld().FindByName("BoardCursor")->GetComponent<BoardCursor>());
    }

    void WalkTo(BoardSpot at)
    {
        BoardCursor& cursor = Cursor();
        // The first arrow only brings the cursor up and does not move it, so one key is spent
        // before positions are compared.
        if (!cursor.Shown()) {
            Key(eng::NavStep::Up);
            runner.Step(static_cast<int>(runner.QueuedFrames()));
        }
        // Columns first, then rows, with rows counted upwards: from column 2, row 5 to column 4,
        // row 4 the keys are Right, Right, Down. The guard of 20 keys ends a walk whose arrows go
        // elsewhere, for instance to a popup.
        for (int guard = 0; (cursor.column != at.x || cursor.row != at.y) && guard < 20; ++guard) {
            const eng::NavStep step = cursor.column < at.x   ? eng::NavStep::Right
                                      : cursor.column > at.x ? eng::NavStep::Left
                                      : cursor.row < at.y    ? eng::NavStep::Up
                                                             : eng::NavStep::Down;
            Key(step);
            runner.Step(static_cast<int>(runner.QueuedFrames()));
        }
    }

    void PlayBestSwap()
    {
        swaps.List();
        int score = 0;
        const int best = MoveScorer::Best(swaps, [](const SwapCandidate&) { return true; }, score);
        // A negative index means no swap was found; nothing is queued, so the next Think looks
        // again.
        if (best < 0) {
            return;
        }
        const SwapCandidate chosen = swaps[best];
        WalkTo(chosen.from);
        // A popup that came up on the way has the keys now.
        if (PlayState::BlockerUp() || eng::Engine::Current().Focus().Focused()) {
            return;
        }
        Enter();
        // Enter has picked the jewel at the cursor, so this arrow asks for the swap with the
        // neighbour on that side. The order matters: without a jewel picked, the arrow would just
        // move the cursor.
        Key(chosen.to.x > chosen.from.x   ? eng::NavStep::Right
            : chosen.to.x < chosen.from.x ? eng::NavStep::Left
            : chosen.to.y > chosen.from.y ? eng::NavStep::Up
                                          : eng::NavStep::Down);
        ++moves;
    }

    eng::HeadlessRunner& runner;
    Device device;
    eng::InputMapper mapper;
    SwapLister swaps;
    int moves = 0;
};

class KeyboardPlay : public testing::TestWithParam<Device> {};

TEST_P(KeyboardPlay, ALevelIsWonWithTheKeysAlone)
{
    AppFixture app;
    // Seeded before the level opens, so each run starts from the same random sequence.
    eng::Random::Seed(SEED);
    app.Open(ChooseMapLevel(LEVEL));
    KeyboardPlayer player(app.Runner(), GetParam());
    const bool won = app.Runner().StepUntil(
        [&] {
            player.Think();
            // The pointer is tested first, since the condition may run before a controller exists.
            return GameController::action && GameController::action->GameState == Timer::WIN;
        },
        LEVEL_FRAMES_LIMIT);
    EXPECT_TRUE(won) << "moves " << player.Moves() << " state " << PlayState::GameState() << " blocker "
                     << PlayState::BlockerUp() << " settled " << PlayState::Settled() << " seconds left "
                     << PlayState::SecondsLeft();
    EXPECT_GT(player.Moves(), 0);
    EXPECT_EQ(app.Log().Count(Timer::WIN_LOG), 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, KeyboardPlay, testing::Values(Device::Keyboard, Device::Gamepad),
                         [](const testing::TestParamInfo<Device>& testInfo) {
                             return testInfo.param == Device::Keyboard ? "Keyboard" : "Gamepad";
                         });

TEST(KeyboardCursor, PickThenArrowSwapsThroughTheSameSelectionAsATouch)
{
    AppFixture app;
    eng::Random::Seed(SEED);
    // A player who has met ice already: its card would hold the board.
    eng::SettingsStore::Current().SetInt(std::string(StoredKeys::INTRO_SEEN_PREFIX) + "ice", 1);
    app.Open(ChooseMapLevel(4));
    ASSERT_TRUE(app.Runner().StepUntil([] { return PlayState::Playing() && PlayState::Settled() && !PlayState::BlockerUp(); },
                                       LEVEL_FRAMES_LIMIT));
    GameController& game = *GameController::action;
    BoardCursor& cursor = Required(app.Find("BoardCursor")->GetComponent<BoardCursor>());
    // Skips the mapper: the frame goes straight to the runner, and five steps leave four frames
    // after it.
    auto key = [&app](eng::NavStep step, bool confirm = false) {
        eng::InputFrame frame;
        frame.navigation = step;
        frame.confirm = confirm;
        app.Runner().Queue(frame);
        app.Runner().Step(5);
    };
    // The first key only shows the cursor.
    key(eng::NavStep::Left);
    EXPECT_TRUE(cursor.Shown());
    const int column = cursor.column;
    key(eng::NavStep::None, true);
    ASSERT_TRUE(game.Pointer);
    const JewelObj* picked = PlayState::JewelAt({cursor.column, cursor.row});
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(game.Pointer.Get(), &picked->Object());
    EXPECT_TRUE(game.Selector->ActiveSelf());
    // An arrow with the jewel picked asks for the swap: accepted or nudged
    // back, the selection ends as after a touch on the neighbour.
    key(eng::NavStep::Right);
    EXPECT_FALSE(game.Pointer);
    // The cursor goes along with the swap, so it ends one column to the right whether or not the
    // board kept the swap.
    EXPECT_EQ(cursor.column, column + 1);
}

} // namespace

namespace {

// Presses Tab until `target` has the focus; false when it never gets it.
bool TabTo(AppFixture& app, const eng::SceneObject* target)
{
    for (int tabs = 0; tabs < MAX_TABS; ++tabs) {
        if (eng::Engine::Current().Focus().Focused() == target) {
            return true;
        }
        eng::InputFrame tab;
        tab.navigation = eng::NavStep::Next;
        app.Runner().Queue(tab);
        app.Runner().Step(2);
    }
    return false;
}

void PressEnter(AppFixture& app)
{
    eng::InputFrame enter;
    enter.confirm = true;
    app.Runner().Queue(enter);
    app.Runner().Step(1 + TAP_FRAMES);
}

TEST(KeyboardMap, ALevelOnTheMapIsChosenAndStartedWithKeys)
{
    AppFixture app;
    app.OpenMap();
    eng::SceneObject* popup = app.Find("PopUp");
    ASSERT_NE(popup, nullptr);
    eng::SceneObject* level = AppFixture::LevelButton(1);
    ASSERT_NE(level, nullptr);
    // The map opens on the current level's popup; the levels under it are
    // out of reach until it is closed.
    ASSERT_TRUE(app.Runner().StepUntil([popup] { return popup->ActiveInHierarchy(); }, 120));
    app.Runner().Step(30);
    // None of the 30 Tabs may land on the level while the popup is up, which shows that it cannot
    // be reached.
    EXPECT_FALSE(TabTo(app, level));
    ASSERT_TRUE(TabTo(app, popup->Find("Close")));
    PressEnter(app);
    ASSERT_TRUE(app.Runner().StepUntil([popup] { return !popup->ActiveInHierarchy(); }, 120));

    ASSERT_TRUE(TabTo(app, level));
    PressEnter(app);
    ASSERT_TRUE(app.Runner().StepUntil([popup] { return popup->ActiveInHierarchy(); }, 120));
    app.Runner().Step(30);
    ASSERT_TRUE(TabTo(app, popup->Find("Play")));
    PressEnter(app);
    EXPECT_TRUE(app.Runner().StepUntil([&app] { return app.CurrentScreen() == "PlayScene"; }, 600));
}

TEST(KeyboardMap, AnInterstitialCardIsClosedWithTheGamepad)
{
    AppOptions options;
    options.houseAds = true;
    AppFixture app(options);
    app.Open(LOADING_SCREEN);
    ASSERT_TRUE(app.Runner().StepUntil([&] { return app.CurrentScreen() == ButtonActionController::HOME_SCENE; }, 200));
    app.OpenMap();
    app.Runner().Step(10);
    ButtonActionController::Click->ArcadeScene(DataLoader::MyData.front());
    const eng::SceneObject* card = nullptr;
    // The condition also stores the card it finds, which the later checks use.
    ASSERT_TRUE(app.Runner().StepUntil([&] { return (card = app.Find(HouseAdCards::CARD)) && card->ActiveInHierarchy(); }, 10));
    app.Runner().Step(2 * 60);
    const eng::Button* close = AdCard::CloseButton(false);
    ASSERT_NE(close, nullptr);
    eng::InputMapper pad;
    eng::FocusNavigator& focus = app.Runner().GetEngine().Focus();
    // Down alone is enough to reach the button here; two steps per press let the focus change
    // before it is compared again.
    for (int tries = 0; focus.Focused() != &close->Object() && tries < MAX_TABS; ++tries) {
        pad.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
        app.Runner().Queue(pad.NextFrame());
        app.Runner().Step(2);
    }
    ASSERT_EQ(focus.Focused(), &close->Object());
    pad.Handle(PadButton(SDL_CONTROLLER_BUTTON_A));
    app.Runner().Queue(pad.NextFrame());
    app.Runner().Step(1 + TAP_FRAMES);
    EXPECT_TRUE(app.Runner().StepUntil([card] { return !card->ActiveInHierarchy(); }, 60));
    // A hidden card is not enough: the engine must also stop reporting itself as covered.
    EXPECT_TRUE(app.Runner().StepUntil([&app] { return !app.Runner().GetEngine().Covered(); }, 120));
}

} // namespace
