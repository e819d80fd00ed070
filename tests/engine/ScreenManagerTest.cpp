/*
 * Checks when a screen change takes hold and which engine counts as the current one. Register
 * stores a builder under a name, Load only asks for the change, and the next Step clears the old
 * objects and runs the builder. Engine::Current is state shared by the process, so the last test
 * has to drop its runners before it can expect none.
 */
#include "engine/Behaviour.hpp"
#include "engine/Log.hpp"
#include "engine/Ref.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Outlives the worlds, so the test compares with a value taken just before the load and not with
// 0.
int staticCounter = 0;

TEST(ScreenManager, LoadHappensAtTheNextFrameAndKeepsOnlySurvivors)
{
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    eng::ScreenManager& screens = runner.GetEngine().Screens();
    screens.Register("HomeScene", [&] { world.Create("home"); });
    screens.Register("MapScene", [&] {
        world.Create("map");
        ++staticCounter;
    });
    ASSERT_TRUE(screens.Load("HomeScene"));
    runner.Step();
    auto& keeper = world.Create("keeper");
    // Without this mark the object would go with the home screen at the next load.
    keeper.SurviveScreenLoads();
    eng::Ref<eng::SceneObject> home(world.FindByName("home"));
    ASSERT_TRUE(home);

    const int before = staticCounter;
    screens.Load("MapScene");
    EXPECT_TRUE(home) << "nothing happens before the next frame";
    runner.Step();
    EXPECT_FALSE(home);
    EXPECT_NE(world.FindByName("map"), nullptr);
    EXPECT_EQ(world.FindByName("keeper"), &keeper);
    EXPECT_EQ(screens.CurrentName(), "MapScene");
    EXPECT_EQ(staticCounter, before + 1);
}

TEST(ScreenManager, UnknownScreenIsLoggedAndChangesNothing)
{
    eng::HeadlessRunner runner;
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    eng::ScreenManager& screens = runner.GetEngine().Screens();
    screens.Register("HomeScene", [] {});
    screens.Load("HomeScene");
    runner.Step();
    // The refusal is immediate; the step after it shows that no change was left waiting.
    EXPECT_FALSE(screens.Load("NoSuchScene"));
    runner.Step();
    eng::Log::SetStderr(true);
    EXPECT_EQ(screens.CurrentName(), "HomeScene");
    EXPECT_TRUE(capture.Contains("Unknown screen: NoSuchScene"));
}

TEST(Engine, TheNewestLiveEngineIsCurrentWhateverOrderTheyGo)
{
    auto first = std::make_unique<eng::HeadlessRunner>();
    auto second = std::make_unique<eng::HeadlessRunner>();
    EXPECT_EQ(&eng::Engine::Current(), &second->GetEngine());
    // The oldest goes first and later the middle one, so removal is not in reverse order of
    // creation; the newest one left must be current each time.
    first.reset();
    EXPECT_EQ(&eng::Engine::Current(), &second->GetEngine());
    auto third = std::make_unique<eng::HeadlessRunner>();
    second.reset();
    EXPECT_EQ(&eng::Engine::Current(), &third->GetEngine());
    third.reset();
    EXPECT_FALSE(eng::Engine::HasCurrent());
}

} // namespace
