#include "board/JewelObj.hpp"
#include "bot/RefusedInputWatch.hpp"
#include "bot/StallDetector.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/InputQueue.hpp"
#include "engine/SceneObject.hpp"
#include "play/GameController.hpp"
#include "support/PlayFixture.hpp"
#include "BotBoards.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

constexpr int DRAG_FRAMES = 4;
constexpr int HOLD_FRAMES = 3;
// Frames between the end of one gesture and the next press.
constexpr int PAUSE_FRAMES = 30;
// A press, a held frame over the target, the release.
constexpr int SLOW_SWAP_FRAMES = 2;
// Long enough for a swap's line to go and the board to refill.
constexpr int SETTLE_FRAMES = 180;
constexpr int FRAMES_PER_SECOND = 60;
constexpr int ANSWER_FRAMES = static_cast<int>(RefusedInputWatch::ANSWER_SECONDS * FRAMES_PER_SECOND);

// Loses the controller's selection at the end of every frame it is there.
struct SelectionThief : eng::Behaviour {
    void Update() override
    {
        if (GameController::action) {
            GameController::action->Pointer = nullptr;
        }
    }
};

// One line move, (2, 1) down onto (2, 0) beside the two 1s of row 0; (5, 5)
// and (6, 5) make none.
struct Refusals {
    PlayFixture play{botboards::Level()};
    StallDetector detector;
    eng::SceneObject* glass = nullptr;
    // The frame of every press, and the frame the detector reported in.
    std::vector<uint64_t> presses;
    uint64_t reported = 0;

    Refusals()
    {
        play.OpenAndSettle();
        play.LayJewels(botboards::Diagram().Set(0, 0, '1').Set(2, 1, '1').Text());
        // The watch judges a press by the board the frame before it.
        play.Runner().Step();
        detector.Check();
    }

    // A collider that is neither a jewel nor the touch blocker, over the
    // whole board and nearer than the jewels.
    void LayGlass()
    {
        const eng::Vec3 low = play.JewelAt(0, 0)->Object().WorldPosition();
        const eng::Vec3 high = play.JewelAt(6, 8)->Object().WorldPosition();
        glass = &eng::Engine::Current().GetWorld().Create("Glass");
        glass->SetWorldPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, low.z - 1});
        glass->AddComponent<eng::BoxCollider2D>(eng::Vec2{high.x - low.x + 1, high.y - low.y + 1});
    }
    void LiftGlass() { glass->SetActive(false); }
    void StealSelection() { eng::Engine::Current().GetWorld().Create("Thief").AddComponent<SelectionThief>(); }

    // Runs the queued gesture and the pause after it, checking every frame.
    void Play()
    {
        presses.push_back(PlayFixture::Frame() + 1);
        Watch(static_cast<int>(play.Runner().QueuedFrames()) + PAUSE_FRAMES);
    }
    void Watch(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            play.Runner().Step();
            if (!detector.Check() && reported == 0) {
                reported = PlayFixture::Frame();
            }
        }
    }
    void Swap(int fromX, int fromY, int toX, int toY, int moveFrames = DRAG_FRAMES)
    {
        play.Runner().Drag(play.ScreenPointOf(fromX, fromY), play.ScreenPointOf(toX, toY), moveFrames);
        Play();
    }
    // A drag whose press, motion and release all come within one frame of a
    // slow window, as the window's input queue hands it to the game.
    void SlowSwap(int fromX, int fromY, int toX, int toY)
    {
        eng::InputQueue events;
        events.Press(play.ScreenPointOf(fromX, fromY));
        events.Move(play.ScreenPointOf(toX, toY));
        events.Release(play.ScreenPointOf(toX, toY));
        for (bool released = false; !released;) {
            const eng::InputFrame frame = events.Next();
            play.Runner().Queue(frame);
            released = frame.pointerUp;
        }
        Play();
    }
    void Tap(int x, int y, int holdFrames = HOLD_FRAMES)
    {
        play.Runner().Tap(play.ScreenPointOf(x, y), holdFrames);
        Play();
    }
    // The board's one move, made and left to settle.
    void AcceptedSwap(bool slow)
    {
        play.LayJewels(botboards::Diagram().Set(0, 0, '1').Set(2, 1, '1').Text());
        const JewelObj* mover = play.JewelAt(2, 1);
        slow ? SlowSwap(2, 1, 2, 0) : Swap(2, 1, 2, 0);
        EXPECT_NE(play.JewelAt(2, 1), mover) << "the swap was refused";
        Watch(SETTLE_FRAMES);
    }
    void Repeat(int times, const std::function<void()>& gesture)
    {
        for (int i = 0; i < times; ++i) {
            gesture();
        }
    }
};

TEST(RefusedInputWatch, FiveAcceptedSwapsOrTapsThatTheBoardIgnoresAreAStallFromTheFirstPress)
{
    struct Case {
        const char* name;
        std::function<void(Refusals&)> block;
        std::function<void(Refusals&)> gesture;
        // Frames from the last press to the report.
        int lastGestureFrames;
    };
    const Case cases[] = {
        {"swaps under glass", &Refusals::LayGlass, [](Refusals& r) { r.Swap(2, 1, 2, 0); },
            DRAG_FRAMES + 1 + ANSWER_FRAMES},
        {"slow swaps under glass", &Refusals::LayGlass, [](Refusals& r) { r.SlowSwap(2, 1, 2, 0); },
            SLOW_SWAP_FRAMES + ANSWER_FRAMES},
        {"taps under glass", &Refusals::LayGlass, [](Refusals& r) { r.Tap(4, 4); }, HOLD_FRAMES + ANSWER_FRAMES},
        {"swaps losing their selection", &Refusals::StealSelection, [](Refusals& r) { r.Swap(2, 1, 2, 0); },
            DRAG_FRAMES + 1 + ANSWER_FRAMES},
        {"taps losing their selection", &Refusals::StealSelection, [](Refusals& r) { r.Tap(4, 4); },
            HOLD_FRAMES + ANSWER_FRAMES},
        // The count starts again after the board answered.
        {"taps under glass after an accepted swap",
            [](Refusals& r) {
                r.LayGlass();
                r.Repeat(RefusedInputWatch::REFUSALS_IN_A_ROW - 1, [&] { r.Swap(2, 1, 2, 0); });
                r.LiftGlass();
                r.Swap(2, 1, 2, 0);
                r.Watch(SETTLE_FRAMES);
                r.glass->SetActive(true);
                r.presses.clear();
            },
            [](Refusals& r) { r.Tap(4, 4); }, HOLD_FRAMES + ANSWER_FRAMES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Refusals r;
        c.block(r);
        r.Repeat(RefusedInputWatch::REFUSALS_IN_A_ROW - 1, [&] { c.gesture(r); });
        EXPECT_FALSE(r.detector.Stalled()) << r.detector.Finding();
        c.gesture(r);
        ASSERT_TRUE(r.detector.Stalled());
        EXPECT_EQ(r.reported, r.presses.back() + static_cast<uint64_t>(c.lastGestureFrames));
        const std::string finding = std::string(StallDetector::INPUT_REFUSED) + " from frame "
                                    + std::to_string(r.presses.front()) + " to frame " + std::to_string(r.reported)
                                    + " (state 0, screen PlayScene)";
        EXPECT_EQ(r.detector.Finding(), finding);
        EXPECT_EQ(r.play.Log().Count(StallDetector::LOG_PREFIX + finding), 1);
    }
}

TEST(RefusedInputWatch, AnsweredTouchesAndTouchesTheRulesMayIgnoreAreNoStall)
{
    const int many = 2 * RefusedInputWatch::REFUSALS_IN_A_ROW;
    struct Case {
        const char* name;
        std::function<void(Refusals&)> play;
    };
    const Case cases[] = {
        {"accepted swaps", [&](Refusals& r) { r.Repeat(many, [&] { r.AcceptedSwap(false); }); }},
        {"accepted slow swaps", [&](Refusals& r) { r.Repeat(many, [&] { r.AcceptedSwap(true); }); }},
        {"quick taps that keep a selection",
            [&](Refusals& r) {
                r.Tap(4, 4);
                r.Repeat(many, [&] { r.Tap(0, 6, 1); });
            }},
        {"taps on the selected jewel", [&](Refusals& r) { r.Repeat(many, [&] { r.Tap(4, 4); }); }},
        {"swaps the match rule refuses", [&](Refusals& r) { r.Repeat(many, [&] { r.Swap(5, 5, 6, 5); }); }},
        // Each reaches the diagonal jewel first, which would take the selection.
        {"drags onto a diagonal under glass",
            [&](Refusals& r) {
                r.LayGlass();
                r.Repeat(many, [&] { r.Swap(2, 1, 3, 0, 3); });
            }},
        // The press goes to the selection, and the only held frame finds it again.
        {"a quick drag onto the selected jewel", [&](Refusals& r) {
             r.Tap(2, 0);
             r.Repeat(many, [&] { r.Swap(2, 1, 2, 0, 1); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Refusals r;
        c.play(r);
        EXPECT_FALSE(r.detector.Stalled()) << r.detector.Finding();
    }
}

} // namespace
