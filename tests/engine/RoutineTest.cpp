/*
 * Checks when coroutines, delayed calls and animations run within a frame and what ends them. A
 * headless runner steps the engine in frames of 1/60 s, and Host routines note the frame number or
 * a word when they resume, so the expected lists state the timing. StartRoutine runs a routine up
 * to its first wait at once; the later parts run inside Step. Several tests step once before
 * starting anything, so that counting begins at frame 1.
 */
#include "engine/Animation.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Frames = std::vector<uint64_t>;

// marks collects frame numbers and order collects words, so a test can check either the exact
// frame or just the sequence.
struct Host : eng::Behaviour {
    Frames marks;
    std::vector<std::string> order;
    bool reachedFirstWait = false;

    void Mark() { marks.push_back(eng::Time::FrameCount()); }

    eng::Routine WaitThenMark(double seconds)
    {
        Mark();
        co_await eng::WaitSeconds(seconds);
        Mark();
    }
    eng::Routine ThreeEndOfFrames()
    {
        co_await eng::EndOfFrame{};
        Mark();
        co_await eng::EndOfFrame{};
        Mark();
        co_await eng::EndOfFrame{};
        Mark();
    }
    // Has no end of its own: it runs until it is stopped or its object goes. The first mark comes
    // at once, so n later frames give n + 1 marks.
    eng::Routine MarkEveryFrame()
    {
        for (;;) {
            Mark();
            co_await eng::NextFrame{};
        }
    }
    eng::Routine RunsToFirstWait()
    {
        reachedFirstWait = true;
        co_await eng::NextFrame{};
        order.push_back("after first wait");
    }
    // What the inner StartRoutine returns can be awaited, which holds this routine until the child
    // has finished.
    eng::Routine WaitsForChild()
    {
        co_await StartRoutine(WaitThenMark(0.1));
        order.push_back("child done");
    }
    eng::Routine Throws()
    {
        co_await eng::NextFrame{};
        throw std::runtime_error("routine broke");
    }
};

struct Fixture : ::testing::Test {
    eng::HeadlessRunner runner;
    // Initialized from runner, so it has to stay declared after it.
    Host& host = runner.GetWorld().Create("host").AddComponent<Host>();
};

using RoutineTest = Fixture;

TEST_F(RoutineTest, GameTimeWaitResumesInTheFirstFrameThatReachesIt)
{
    runner.Step();
    host.StartRoutine(host.WaitThenMark(0.2));
    ASSERT_EQ(host.marks.size(), 1u);
    // Started at frame 1, time 1/60: 0.2 s later is exactly frame 13.
    runner.Step(11);
    EXPECT_EQ(host.marks.size(), 1u);
    runner.Step();
    EXPECT_EQ(host.marks, (Frames{1, 13}));
}

TEST_F(RoutineTest, RoutineStartedInUpdateRunsToItsFirstWaitInThatCall)
{
    struct Starter : eng::Behaviour {
        Host* host = nullptr;
        bool seenInUpdate = false;
        void Update() override
        {
            // Starts the routine once only; the flag is set inside StartRoutine, before that call
            // returns.
            if (!host->reachedFirstWait) {
                host->StartRoutine(host->RunsToFirstWait());
                seenInUpdate = host->reachedFirstWait;
            }
        }
    };
    auto& starter = runner.GetWorld().Create("starter").AddComponent<Starter>();
    starter.host = &host;
    runner.Step();
    EXPECT_TRUE(starter.seenInUpdate);
    // Routines resume after Update in the same frame, yet NextFrame waits for the following one,
    // so nothing has been added so far.
    EXPECT_TRUE(host.order.empty());
    runner.Step();
    EXPECT_EQ(host.order, (std::vector<std::string>{"after first wait"}));
}

TEST_F(RoutineTest, ThreeEndOfFrameWaitsSpanThreeFrames)
{
    runner.Step();
    host.StartRoutine(host.ThreeEndOfFrames());
    runner.Step(4);
    // Started between frames 1 and 2: ends of frames 2, 3 and 4.
    EXPECT_EQ(host.marks, (Frames{2, 3, 4}));
}

TEST_F(RoutineTest, StopByHandleStopAllAndObjectLifetimeEndRoutines)
{
    runner.Step();
    auto handle = host.StartRoutine(host.MarkEveryFrame());
    runner.Step(2);
    host.StopRoutine(handle);
    runner.Step(2);
    // One mark at the start in frame 1 and one each in frames 2 and 3; the two steps after the
    // stop add none.
    EXPECT_EQ(host.marks.size(), 3u);

    host.StartRoutine(host.MarkEveryFrame());
    host.StartRoutine(host.MarkEveryFrame());
    host.StopAllRoutines();
    runner.Step();
    // Two more starts mark at once, 3 + 2 = 5, and are stopped before the next frame.
    EXPECT_EQ(host.marks.size(), 5u);

    host.StartRoutine(host.MarkEveryFrame());
    host.Object().SetActive(false);
    // Switching back on before the next step shows that the routine was ended, not merely paused.
    host.Object().SetActive(true);
    runner.Step();
    EXPECT_EQ(host.marks.size(), 6u) << "deactivation stops routines";

    host.StartRoutine(host.MarkEveryFrame());
    runner.GetWorld().Destroy(&host.Object());
    runner.Step();
    // host went with its object and its marks can no longer be read, so the scheduler is asked
    // instead.
    EXPECT_EQ(runner.GetEngine().Scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineFinishes)
{
    runner.Step();
    host.StartRoutine(host.WaitsForChild());
    runner.Step(5);
    // 0.1 s is six frames, so the child started in frame 1 ends in frame 7; five steps reach frame
    // 6 and two more reach frame 8.
    EXPECT_TRUE(host.order.empty());
    runner.Step(2);
    EXPECT_EQ(host.order, (std::vector<std::string>{"child done"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotFrameWaits)
{
    runner.Step();
    host.StartRoutine(host.WaitThenMark(0.1));
    bool invoked = false;
    host.Invoke([&] { invoked = true; }, 0.1);
    auto& animated = runner.GetWorld().Create("animated");
    auto clip = eng::AnimationClip::LinearMove("slide", 0, 0, 1, 0, 1);
    auto& animation = animated.AddComponent<eng::Animation>();
    animation.AddClip(clip);
    animation.Play("slide");

    // Set after the wait, the delayed call and the clip have begun, so it has to freeze work that
    // is already running.
    eng::Time::SetScale(0);
    const size_t before = host.marks.size();
    auto& counter = runner.GetWorld().Create("counter").AddComponent<Host>();
    counter.StartRoutine(counter.MarkEveryFrame());
    counter.StartRoutine(counter.ThreeEndOfFrames());
    runner.Step(120);
    EXPECT_EQ(host.marks.size(), before);
    EXPECT_FALSE(invoked);
    EXPECT_FLOAT_EQ(animated.LocalPosition().x, 0);
    // MarkEveryFrame gives 1 mark at the start and 120 from the steps; the end-of-frame waits give
    // 3, as neither depends on game time.
    EXPECT_EQ(counter.marks.size(), 121u + 3u);

    eng::Time::SetScale(1);
    runner.StepSeconds(0.1);
    EXPECT_EQ(host.marks.size(), before + 1);
    EXPECT_TRUE(invoked);
    EXPECT_GT(animated.LocalPosition().x, 0);
}

TEST_F(RoutineTest, DelayedCallRunsOnceAfterItsSecondsUnlessCancelledOrDestroyed)
{
    runner.Step();
    int calls = 0;
    host.Invoke([&] { ++calls; }, 0.5);
    // Asked for in frame 1 with 30 frames to wait: 29 steps reach frame 30 and the next one runs
    // the call.
    runner.Step(29);
    EXPECT_EQ(calls, 0);
    runner.Step();
    EXPECT_EQ(calls, 1);
    runner.Step(60);
    EXPECT_EQ(calls, 1);

    // This call is cancelled and the next one loses its object, so neither may add to calls in the
    // 30 frames, or 0.5 s, that follow.
    host.Invoke([&] { ++calls; }, 0.1);
    host.CancelInvokes();
    host.Invoke([&] { ++calls; }, 0.1);
    runner.GetWorld().Destroy(&host.Object());
    runner.Step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, FrameVisitsUpdateRoutinesCallsAnimationsRenderAndEndOfFrameInOrder)
{
    struct Recorder : eng::Behaviour {
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("Update"); }
        eng::Routine NextFrames()
        {
            for (;;) {
                co_await eng::NextFrame{};
                order->push_back("routine");
            }
        }
        eng::Routine EndOfFrames()
        {
            for (;;) {
                co_await eng::EndOfFrame{};
                order->push_back("end of frame");
            }
        }
    };
    std::vector<std::string> order;
    auto& object = runner.GetWorld().Create("recorder");
    auto& recorder = object.AddComponent<Recorder>();
    recorder.order = &order;
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "tick";
    clip->loop = true;
    clip->length = 10;
    clip->Event(0, [&](eng::SceneObject&) { order.push_back("animation"); });
    auto& animation = object.AddComponent<eng::Animation>();
    animation.AddClip(clip);
    runner.Step();
    recorder.StartRoutine(recorder.NextFrames());
    recorder.StartRoutine(recorder.EndOfFrames());
    recorder.Invoke([&] { order.push_back("delayed call"); }, 0);
    animation.Play("tick");
    // Drops the "Update" of the step above. Anything run straight from Invoke or Play would be
    // lost too, so the delay of 0 s and the event at time 0 are shown to wait for the frame.
    order.clear();

    // Called directly instead of through Step so that a render callback can be passed in.
    runner.GetEngine().RunFrame(1.0f / 60, {}, [&] { order.push_back("render"); });
    EXPECT_EQ(order, (std::vector<std::string>{"Update", "routine", "delayed call", "animation", "render",
                                               "end of frame"}));
}

TEST_F(RoutineTest, AnExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine)
{
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    runner.Step();
    host.StartRoutine(host.Throws());
    host.StartRoutine(host.MarkEveryFrame());
    runner.Step(3);
    eng::Log::SetStderr(true);
    EXPECT_EQ(capture.Count("routine broke"), 1);
    // The other routine marks at its start in frame 1 and in the three frames after, so the throw
    // in frame 2 did not disturb it.
    EXPECT_EQ(host.marks.size(), 4u);
    EXPECT_EQ(runner.GetEngine().Scheduler().RoutineCount(), 1u);
}

} // namespace
