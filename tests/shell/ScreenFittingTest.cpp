/*
 * Checks how sprites and objects are scaled to fit screens of different sizes. FittingTest::Open
 * builds a new runner with a camera and an empty object; a test adds one of the fitting components
 * to it, steps a frame where the work happens at start, and compares the object's scale. The
 * camera shows 10 units from top to bottom, so the expected numbers follow from the screen's
 * aspect alone. Inputs such as a reference size or background index must be set before the first
 * Step.
 */
#include "engine/Camera.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "play/PLayerInfo.hpp"
#include "shell/AutoStretchSprite.hpp"
#include "shell/MultiResolution.hpp"
#include "shell/Resolution.hpp"
#include "shell/SetBackground.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace glimmerix;

namespace {

struct Screen {
    int width;
    int height;
};

// A runner with a camera of orthographic size 5, on a screen of the given size.
class FittingTest : public testing::Test {
protected:
    std::unique_ptr<eng::HeadlessRunner> runner;

    // The returned object belongs to the current runner, so references from an earlier Open must
    // not be used after the next one.
    eng::SceneObject& Open(Screen screen)
    {
        // Engines nest: the previous one goes before the next is made.
        runner.reset();
        runner = std::make_unique<eng::HeadlessRunner>(eng::HeadlessRunner::DEFAULT_FRAME_TIME, screen.width, screen.height);
        // The camera comes before the object, because a background fits itself as soon as its
        // component is added and needs a view to fit to.
        runner->GetWorld().Create("Main Camera").AddComponent<eng::Camera>();
        return runner->GetWorld().Create("Fitted");
    }
};

TEST_F(FittingTest, ScalersFollowTheScreensWidthAgainstFourEightyByEightHundred)
{
    struct Case {
        Screen screen;
        float percent;
        eng::Vec3 multi;
        eng::Vec3 even;
    };
    // The base width is 0.6 times the height, from 480 / 800. For 720 x 1280 that is 768, and 720
    // / 768 = 0.9375; for 1200 x 1600 it is 960, giving 1.25. MultiResolution puts the factor on x
    // alone, while Resolution scales x and y together but does not enlarge, so 1.25 leaves it at
    // 1.
    for (const Case c : {Case{{720, 1280}, 0.9375f, {0.9375f, 1, 1}, {0.9375f, 0.9375f, 1}},
             Case{{1200, 1600}, 1.25f, {1.25f, 1, 1}, {1, 1, 1}}, Case{{480, 800}, 1, {1, 1, 1}, {1, 1, 1}}}) {
        eng::SceneObject& object = Open(c.screen);
        auto& multi = object.AddComponent<MultiResolution>();
        runner->Step();
        EXPECT_FLOAT_EQ(multi.baseRatio, 0.6f * static_cast<float>(c.screen.height)) << c.screen.width;
        EXPECT_FLOAT_EQ(multi.percentScale, c.percent) << c.screen.width;
        EXPECT_EQ(object.LocalScale(), c.multi) << c.screen.width;

        eng::SceneObject& other = runner->GetWorld().Create("Even");
        auto& even = other.AddComponent<Resolution>();
        runner->Step();
        EXPECT_FLOAT_EQ(even.percentScale, c.percent) << c.screen.width;
        EXPECT_EQ(other.LocalScale(), c.even) << c.screen.width;
    }
}

TEST_F(FittingTest, AResolutionWithItsOwnReferenceSize)
{
    eng::SceneObject& object = Open({480, 800});
    auto& even = object.AddComponent<Resolution>();
    // Set after the component is added but before its first frame, when the scale is worked out:
    // 480 / 600 = 0.8.
    even.BASE_WIDTH = 600;
    runner->Step();
    EXPECT_FLOAT_EQ(even.percentScale, 0.8f);
    EXPECT_EQ(object.LocalScale(), eng::Vec3(0.8f, 0.8f, 1));
}

TEST_F(FittingTest, ABackgroundCoversTheView)
{
    struct Case {
        Screen screen;
        bool keepAspect;
        eng::Vec3 scale;
    };
    // A 6 x 10 picture under a view 10 units tall.
    for (const Case c : {Case{{720, 1280}, false, {0.9375f, 1, 1}}, Case{{720, 1280}, true, {1, 1, 1}},
             Case{{1200, 1600}, false, {1.25f, 1, 1}}, Case{{1200, 1600}, true, {1.25f, 1.25f, 1}},
             Case{{1080, 2160}, true, {1, 1, 1}}}) {
        eng::SceneObject& object = Open(c.screen);
        object.AddComponent<eng::SpriteRenderer>("background_0").size = {6, 10};
        // A starting scale of 3 must leave no trace: fitting replaces the scale and does not
        // multiply it. At 1200 x 1600 the view is 7.5 units wide, and 7.5 / 6 = 1.25. Keeping the
        // aspect uses the larger of the two factors, so 720 x 1280, with 0.9375 across and 1 down,
        // gives 1 for both.
        object.SetLocalScale({3, 3, 1});
        auto& stretch = object.AddComponent<AutoStretchSprite>();
        stretch.Resize(c.keepAspect);
        EXPECT_EQ(object.LocalScale(), c.scale) << c.screen.width << " keep " << c.keepAspect;
    }
}

TEST_F(FittingTest, ABackgroundMadeWithItsDefaultsKeepsItsAspectOnce)
{
    eng::SceneObject& object = Open({1200, 1600});
    object.AddComponent<eng::SpriteRenderer>("background_0").size = {6, 10};
    auto& stretch = object.AddComponent<AutoStretchSprite>();
    EXPECT_EQ(object.LocalScale(), eng::Vec3(1.25f, 1.25f, 1));
    // Its start fits it again, for a camera fitted to the screen after it was made; then it is left alone.
    runner->Step();
    EXPECT_EQ(object.LocalScale(), eng::Vec3(1.25f, 1.25f, 1));
    // A scale set by hand shows whether the component touches it again: the next frame must leave
    // it at 2, until ExecuteOnUpdate makes a frame fit it once more.
    object.SetLocalScale({2, 2, 1});
    runner->Step();
    EXPECT_EQ(object.LocalScale(), eng::Vec3(2, 2, 1));
    stretch.ExecuteOnUpdate = true;
    runner->Step();
    EXPECT_EQ(object.LocalScale(), eng::Vec3(1.25f, 1.25f, 1));
}

// A phone turned on its side used to keep the upright fit, with bars beside it.
TEST_F(FittingTest, ABackgroundCoversTheViewAgainWhenTheScreenTurns)
{
    eng::SceneObject& object = Open({1200, 1600});
    object.AddComponent<eng::SpriteRenderer>("background_0").size = {6, 10};
    object.AddComponent<AutoStretchSprite>();
    runner->Step();
    // ExecuteOnUpdate is not turned on here, so the new fit has to come from the change of screen
    // size.
    eng::Engine::Current().SetScreenSize(1600, 1200);
    runner->Step();
    // The view is still 10 units tall, so it is 10 / 1200 * 1600 = 13.33 wide, and 13.33 / 6 =
    // 2.22. That is more than the 1 needed for the height, so both axes take it.
    const float wide = 10.0f / 1200 * 1600 / 6;
    EXPECT_FLOAT_EQ(object.LocalScale().x, wide);
    EXPECT_FLOAT_EQ(object.LocalScale().y, wide);
}

TEST_F(FittingTest, ThePlayBackgroundIsTheLevelsPicture)
{
    eng::LogCapture log;
    for (const auto& [index, picture] : {std::pair{3, "background_3"}, std::pair{0, "background_0"},
             std::pair{9, "background_0"}}) {
        eng::SceneObject& object = Open({480, 800});
        auto& renderer = object.AddComponent<eng::SpriteRenderer>("none");
        object.AddComponent<SetBackground>().Background = {"background_0", "background_1", "background_2", "background_3"};
        // The index is static and is read when the component starts, so it is set before the step.
        // Index 9 is past the four pictures: the first one is used and one line is logged.
        PLayerInfo::BACKGROUND = index;
        runner->Step();
        EXPECT_EQ(renderer.sprite, picture) << index;
    }
    EXPECT_EQ(log.Count("Background 9 has no picture"), 1);
    // The index outlives the runner, so it goes back to 0 for later tests.
    PLayerInfo::BACKGROUND = 0;
}

} // namespace
