/*
 * Checks when the engine calls a behaviour's methods: their order over a lifetime, on inactive
 * objects, for components added during an update, after an exception and on an application pause.
 * The tests attach small behaviours that note each call, step the headless runner and compare the
 * notes with the expected sequence.
 */
#include "engine/Behaviour.hpp"
#include "engine/Log.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes the name of each call to a list it does not own. The list must live longer than the
// component, since OnDisable and OnDestroy write to it as well.
struct Tracker : eng::Behaviour {
    std::vector<std::string>* log;
    explicit Tracker(std::vector<std::string>* target) : log(target) {}
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override { log->push_back("Start"); }
    void Update() override { log->push_back("Update"); }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

using Lines = std::vector<std::string>;

TEST(Behaviour, LifecycleRunsInOrderAndUpdateOnlyWhileEnabledAndActive)
{
    Lines log; // outlives the runner, whose teardown still reports
    eng::HeadlessRunner runner;
    auto& object = runner.GetWorld().Create("o");
    auto& t = object.AddComponent<Tracker>(&log);
    // Both calls come from within AddComponent, before any frame has been stepped.
    EXPECT_EQ(log, (Lines{"Awake", "OnEnable"}));
    log.clear();
    runner.Step(2);
    EXPECT_EQ(log, (Lines{"Start", "Update", "Update"}));

    log.clear();
    t.SetEnabled(false);
    runner.Step();
    t.SetEnabled(true);
    runner.Step();
    // The frame spent disabled adds no Update, and enabling again does not repeat Start.
    EXPECT_EQ(log, (Lines{"OnDisable", "OnEnable", "Update"}));

    log.clear();
    object.SetActive(false);
    runner.Step();
    object.SetActive(true);
    // Destroyed before the next frame, so no Update stands between the last OnEnable and
    // OnDisable.
    runner.GetWorld().Destroy(&object);
    runner.Step();
    EXPECT_EQ(log, (Lines{"OnDisable", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST(Behaviour, AwakeWaitsUntilTheObjectIsActive)
{
    Lines log; // outlives the runner, whose teardown still reports
    eng::HeadlessRunner runner;
    auto& object = runner.GetWorld().Create("o");
    object.SetActive(false);
    object.AddComponent<Tracker>(&log);
    runner.Step();
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    runner.Step();
    EXPECT_EQ(log, (Lines{"Awake", "OnEnable", "Start", "Update"}));
}

TEST(Behaviour, ObjectsCreatedDuringUpdateStartNextFrame)
{
    Lines log; // outlives the runner, whose teardown still reports
    eng::HeadlessRunner runner;
    struct Spawner : eng::Behaviour {
        Lines* log = nullptr;
        bool done = false;
        void Update() override
        {
            if (!done) {
                // Without the flag every frame would add one more tracker and the log would not
                // match.
                done = true;
                Object().AddComponent<Tracker>(log);
            }
        }
    };
    runner.GetWorld().Create("o").AddComponent<Spawner>().log = &log;
    // Awake and OnEnable still run inside the current update, while Start and Update wait for the
    // next step.
    runner.Step();
    EXPECT_EQ(log, (Lines{"Awake", "OnEnable"}));
    runner.Step();
    EXPECT_EQ(log, (Lines{"Awake", "OnEnable", "Start", "Update"}));
}

TEST(Behaviour, AnExceptionIsOneLogLineAndTheFrameGoesOn)
{
    eng::HeadlessRunner runner;
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    struct Thrower : eng::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : eng::Behaviour {
        int updates = 0;
        void Update() override { ++updates; }
    };
    runner.GetWorld().Create("bad").AddComponent<Thrower>();
    auto& counter = runner.GetWorld().Create("good").AddComponent<Counter>();
    runner.Step(3);
    eng::Log::SetStderr(true);

    EXPECT_EQ(counter.updates, 3);
    // The thrower is not switched off after its first exception: three steps give three lines,
    // each naming the object and the method. The total of 3 below shows that nothing else was
    // logged.
    EXPECT_EQ(capture.Count("Exception in bad.Update: boom"), 3);
    EXPECT_EQ(capture.Lines().size(), 3u);
}

TEST(Behaviour, ApplicationPauseReachesActiveBehaviours)
{
    eng::HeadlessRunner runner;
    struct Listener : eng::Behaviour {
        std::vector<bool> calls;
        void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    };
    auto& on = runner.GetWorld().Create("on").AddComponent<Listener>();
    auto& offObject = runner.GetWorld().Create("off");
    auto& off = offObject.AddComponent<Listener>();
    // Switched off only after the listener was added, so it has been awake and still must hear
    // nothing.
    offObject.SetActive(false);
    runner.GetEngine().ReportApplicationPause(true);
    runner.GetEngine().ReportApplicationPause(false);
    EXPECT_EQ(on.calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(off.calls.empty());
}

} // namespace
