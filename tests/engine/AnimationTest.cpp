/*
 * Checks how clips and tweens change scene objects while a headless runner steps the time. A test
 * builds a clip from keyed curves and events, adds it to an animation, plays it and steps, then
 * reads the transform, a flag or the events that fired. Both suites share one fixture, which gives
 * each test a new world with a jewel object and a render child.
 */
#include "engine/Animation.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using eng::AnimProperty;

// The runner has to stay the first member: the references below are bound to its world while the
// fixture is being built.
struct Fixture : ::testing::Test {
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    eng::SceneObject& object = world.Create("jewel");
    eng::SceneObject& render = world.Create("render", &object);
    eng::Animation& animation = object.AddComponent<eng::Animation>();

    // Clips made without a layer all land on layer 0, where playing one stops the other. Tests
    // that need two clips at once must give one of them another layer.
    std::shared_ptr<eng::AnimationClip> Clip(const char* name, float length, bool loop = false, int layer = 0)
    {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->loop = loop;
        clip->layer = layer;
        return clip;
    }
};

using AnimationTest = Fixture;
using TweensTest = Fixture;

TEST_F(AnimationTest, CurvesDriveTheObjectAndNamedChildrenLinearly)
{
    auto& sprite = render.AddComponent<eng::SpriteRenderer>("jewel_0");
    auto clip = Clip("bounce", 0.5f);
    // At 0.25 s the scale is on its middle key, 0.5. The alpha is halfway from 0 to 1 and the
    // rotation halfway to 90, so 45. The rotation belongs to the object itself, the other two to
    // its child.
    clip->Curve("render", AnimProperty::ScaleY, {{0, 1}, {0.25f, 0.5f}, {0.5f, 1}})
        .Curve("render", AnimProperty::SpriteAlpha, {{0, 0}, {0.5f, 1}})
        .Curve("", AnimProperty::RotationZ, {{0, 0}, {0.5f, 90}});
    animation.AddClip(clip);
    ASSERT_TRUE(animation.Play("bounce"));
    runner.StepSeconds(0.25);
    EXPECT_NEAR(render.LocalScale().y, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4);
    EXPECT_NEAR(object.LocalRotation(), 45, 1e-3);
    EXPECT_TRUE(animation.IsPlaying("bounce"));

    // Now at 0.55 s, past the length of 0.5 s, so the clip has ended and the last keys stay
    // applied.
    runner.StepSeconds(0.3);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(render.LocalScale().y, 1);
    EXPECT_FLOAT_EQ(object.LocalRotation(), 90) << "a finished clip holds its last values";
}

TEST_F(AnimationTest, PlayReplacesTheClipOfTheSameLayerOnly)
{
    animation.AddClip(Clip("a", 1));
    animation.AddClip(Clip("b", 1));
    animation.AddClip(Clip("other layer", 1, false, 1));
    animation.Play("a");
    animation.Play("other layer");
    animation.Play("b");
    EXPECT_FALSE(animation.IsPlaying("a"));
    EXPECT_TRUE(animation.IsPlaying("b"));
    EXPECT_TRUE(animation.IsPlaying("other layer"));
    // With a name only that clip stops, and the one on layer 1 plays on. Without a name every
    // layer stops.
    animation.Stop("b");
    EXPECT_TRUE(animation.IsPlaying());
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());

    // The message is expected, so it is kept off the console; the capture still receives it.
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    EXPECT_FALSE(animation.Play("missing"));
    eng::Log::SetStderr(true);
    EXPECT_TRUE(capture.Contains("missing"));
}

TEST_F(AnimationTest, EventsFireOncePerPassAndLoopsWrap)
{
    int once = 0;
    int looped = 0;
    auto single = Clip("single", 0.5f);
    single->Event(0.25f, [&](eng::SceneObject& o) {
        EXPECT_EQ(&o, &object);
        ++once;
    });
    // On its own layer, or playing it would stop the single clip before its event at 0.25 s.
    auto loop = Clip("loop", 0.5f, true, 1);
    loop->Event(0, [&](eng::SceneObject&) { ++looped; });
    animation.AddClip(single);
    animation.AddClip(loop);
    animation.Play("single");
    animation.Play("loop");
    runner.StepSeconds(1.6);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(looped, 4) << "at 0, 0.5, 1.0 and 1.5 s";
}

TEST_F(AnimationTest, ActiveAndEnabledCurvesAndDisabledAnimations)
{
    auto clip = Clip("Disable", 0.2f);
    // The two close keys make the flag drop shortly after 0.1 s. The second curve switches off the
    // very animation that plays it, at the clip's last key.
    clip->Curve("render", AnimProperty::Active, {{0, 1}, {0.1f, 1}, {0.11f, 0}})
        .Curve("", AnimProperty::AnimationEnabled, {{0, 1}, {0.19f, 1}, {0.2f, 0}});
    animation.AddClip(clip);
    animation.Play("Disable");
    runner.StepSeconds(0.25);
    EXPECT_FALSE(render.ActiveSelf());
    EXPECT_FALSE(animation.enabled);

    animation.AddClip(eng::AnimationClip::LinearMove("move", 0, 0, 1, 0, 1));
    // Playing while disabled is accepted, but the clip's time stands at 0. Once enabled it starts
    // from there, so half a second later x is 0.5 and not 1.
    animation.Play("move");
    runner.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 0) << "a disabled animation does not advance";
    animation.enabled = true;
    runner.StepSeconds(0.5);
    EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-3);
}

TEST_F(AnimationTest, AFlagCurveFallingFromOneToZeroStaysOnUntilItsEnd)
{
    // The linear move of the board: position and the player's own flag together.
    auto clip = eng::AnimationClip::LinearMove("Moveto", 0, 0, 2, 0, 0.5f);
    // The flag is interpolated like any other curve: at 0.45 s it is 0.1 and must still count as
    // on. If it went off earlier, the animation would stop advancing and the object would never
    // reach x 2.
    clip->Curve("", AnimProperty::AnimationEnabled, {{0, 1}, {0.5f, 0}});
    animation.AddClip(clip);
    animation.Play("Moveto");
    runner.StepSeconds(0.45);
    EXPECT_TRUE(animation.enabled);
    runner.StepSeconds(0.1);
    EXPECT_FALSE(animation.enabled);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 2);
}

TEST_F(AnimationTest, ReplacingAPlayingClipStopsItAndPlaysTheNewOne)
{
    animation.AddClip(eng::AnimationClip::LinearMove("Moveto", 0, 0, 1, 0, 1));
    animation.Play("Moveto");
    runner.Step();
    // A clip of the same name takes the old one's place and has to be played again. The old one
    // moved between 0 and 1, so an x above 5 can only come from the new one.
    animation.AddClip(eng::AnimationClip::LinearMove("Moveto", 5, 0, 6, 0, 1));
    EXPECT_FALSE(animation.IsPlaying("Moveto"));
    animation.Play("Moveto");
    runner.Step();
    EXPECT_GT(object.LocalPosition().x, 5);
}

TEST_F(AnimationTest, AnEventThatDestroysTheObjectEndsTheClipSafely)
{
    auto clip = Clip("vanish", 1);
    int after = 0;
    // Destroys the object whose clip is being advanced. The event at 0.2 s must then stay silent
    // although the test steps on to 0.5 s.
    clip->Event(0.1f, [&](eng::SceneObject& o) { world.Destroy(&o); });
    clip->Event(0.2f, [&](eng::SceneObject&) { ++after; });
    animation.AddClip(clip);
    animation.Play("vanish");
    runner.StepSeconds(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.FindByName("jewel"), nullptr);
}

// Animations advance in the order they were added, also when one starts
// another mid-frame: a later one plays its first step in the same frame, an
// earlier one waits for the next.
TEST_F(AnimationTest, AClipStartedByAnEventAdvancesThisFrameOnlyWhenItComesLater)
{
    // Added after the fixture's animation, which makes the order animation, starter, later. When
    // the starter's event fires, the first has already had its turn in this frame and the last has
    // not.
    auto& starter = world.Create("starter").AddComponent<eng::Animation>();
    auto& later = world.Create("later").AddComponent<eng::Animation>();
    std::vector<std::string> fired;
    // The name is captured as a pointer, which is fine for the string literals passed here but not
    // for text that goes away before the event fires.
    const auto clipNamed = [&](const char* name) {
        auto clip = Clip(name, 1);
        clip->Event(0, [&fired, name](eng::SceneObject&) { fired.emplace_back(name); });
        return clip;
    };
    animation.AddClip(clipNamed("earlier"));
    later.AddClip(clipNamed("later"));
    auto start = Clip("start", 1);
    start->Event(0, [&](eng::SceneObject&) {
        later.Play("later");
        animation.Play("earlier");
    });
    starter.AddClip(start);
    starter.Play("start");
    runner.Step();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], "later");
    runner.Step();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1], "earlier");
}

TEST_F(TweensTest, MoveXReachesItsTargetAndPulseRepeatsUntilItsObjectGoes)
{
    eng::Tweens& tweens = runner.GetEngine().GetTweens();
    object.SetLocalPosition({-5, 1, 0});
    tweens.MoveX(object, 5, 1);
    runner.StepSeconds(0.5);
    EXPECT_NEAR(object.LocalPosition().x, 0, 0.01f);
    // 1.1 s in all for a tween of one second: it must stop exactly on its target and not run past
    // it.
    runner.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 5);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 1);

    // Half a second up to 1.2, half a second back to 1, then up again: a quarter second into the
    // second pulse the scale is halfway, 1.1.
    const auto pulse = tweens.PulseScale(render, 1.2f, 0.5);
    runner.StepSeconds(0.5);
    EXPECT_NEAR(render.LocalScale().x, 1.2f, 0.01f);
    runner.StepSeconds(0.5);
    EXPECT_NEAR(render.LocalScale().x, 1.0f, 0.01f);
    runner.StepSeconds(0.25);
    EXPECT_NEAR(render.LocalScale().y, 1.1f, 0.01f);
    EXPECT_TRUE(tweens.IsRunning(pulse));

    eng::Time::SetScale(0);
    const float frozen = render.LocalScale().x;
    runner.Step(10);
    EXPECT_FLOAT_EQ(render.LocalScale().x, frozen);
    // The time scale is set through a static call, so it is put back once the frozen frames are
    // done.
    eng::Time::SetScale(1);

    // The pulse runs on the child, which goes with its parent. The count of 0 also shows that the
    // finished move was dropped from the list.
    world.Destroy(&object);
    EXPECT_FALSE(tweens.IsRunning(pulse));
    EXPECT_EQ(tweens.Count(), 0u);
}

} // namespace
