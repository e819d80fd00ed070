#include "engine/backend/sdl/InputMapper.hpp"

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using eng::InputFrame;
using eng::InputMapper;
using eng::Vec2;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class InputMapperTest : public testing::Test {
protected:
    void SetUp() override { input.SetGeometry(480, 800, 480, 800, {0, 0, 480, 800}); }
    InputMapper input;
};

TEST_F(InputMapperTest, LeftButtonPressesAndReleasesThePointerInScreenSpace)
{
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    const InputFrame down = input.NextFrame();
    EXPECT_TRUE(down.pointerDown);
    EXPECT_TRUE(down.pointerHeld);
    EXPECT_EQ(down.pointerPosition, (Vec2{100, 600}));

    input.Handle(Motion(120, 250));
    const InputFrame held = input.NextFrame();
    EXPECT_FALSE(held.pointerDown);
    EXPECT_TRUE(held.pointerHeld);
    EXPECT_EQ(held.pointerPosition, (Vec2{120, 550}));

    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 130, 260));
    const InputFrame up = input.NextFrame();
    EXPECT_TRUE(up.pointerUp);
    EXPECT_FALSE(up.pointerHeld);
    EXPECT_EQ(up.pointerPosition, (Vec2{130, 540}));

    const InputFrame after = input.NextFrame();
    EXPECT_FALSE(after.pointerDown || after.pointerHeld || after.pointerUp);
}

TEST_F(InputMapperTest, PressAndReleaseInOneFrameArriveInTwoFrames)
{
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 20));
    const InputFrame first = input.NextFrame();
    const InputFrame second = input.NextFrame();
    const InputFrame third = input.NextFrame();
    EXPECT_TRUE(first.pointerDown && !first.pointerUp);
    EXPECT_TRUE(second.pointerUp && !second.pointerDown);
    EXPECT_TRUE(third.pointerDown);
    EXPECT_EQ(third.pointerPosition, (Vec2{20, 780}));
}

TEST_F(InputMapperTest, OtherButtonsAndMouseCopiesOfTouchesAreIgnored)
{
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(input.NextFrame().pointerDown);
}

TEST_F(InputMapperTest, FirstFingerIsThePointerAndOthersAreIgnored)
{
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    const InputFrame down = input.NextFrame();
    EXPECT_TRUE(down.pointerDown);
    EXPECT_EQ(down.pointerPosition, (Vec2{120, 400}));
    input.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_FALSE(input.NextFrame().pointerUp);
    input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    const InputFrame up = input.NextFrame();
    EXPECT_TRUE(up.pointerUp);
    EXPECT_EQ(up.pointerPosition, (Vec2{240, 600}));
}

TEST_F(InputMapperTest, EscapeAndAndroidBackAreTheBackKey)
{
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        input.Handle(Key(key));
        EXPECT_TRUE(input.NextFrame().backKey) << key;
    }
    input.Handle(Key(SDLK_ESCAPE, 1));
    input.Handle(Key(SDLK_SPACE));
    EXPECT_FALSE(input.NextFrame().backKey);
}

TEST_F(InputMapperTest, WheelNotchesAddUpWithinAFrame)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    input.Handle(wheel);
    input.Handle(wheel);
    EXPECT_FLOAT_EQ(input.NextFrame().scrollWheel, 2);
    EXPECT_FLOAT_EQ(input.NextFrame().scrollWheel, 0);
}

struct GeometryCase {
    const char* name;
    int windowW, windowH, drawW, drawH;
    SDL_Rect viewport;
    int x, y;
    Vec2 expected;
};

// Keeps test names readable in ctest's list.
void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << c.name;
}

class InputGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(InputGeometryTest, WindowPointsMapIntoTheViewport)
{
    const GeometryCase& c = GetParam();
    InputMapper input;
    input.SetGeometry(c.windowW, c.windowH, c.drawW, c.drawH, c.viewport);
    EXPECT_EQ(input.ToScreen(static_cast<float>(c.x), static_cast<float>(c.y)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputGeometryTest,
                         testing::Values(GeometryCase{"Plain", 480, 800, 480, 800, {0, 0, 480, 800}, 0, 0, {0, 800}},
                                         GeometryCase{"HighDpi", 480, 800, 960, 1600, {0, 0, 960, 1600}, 100, 100, {200, 1400}},
                                         GeometryCase{"BarsAtTheSides", 600, 800, 600, 800, {60, 0, 480, 800}, 60, 800, {0, 0}},
                                         GeometryCase{"BarsAboveAndBelow", 480, 1000, 480, 1000, {0, 100, 480, 800}, 240, 500,
                                                      {240, 400}}),
                         [](const testing::TestParamInfo<GeometryCase>& info) { return info.param.name; });

TEST(InputMapperEngineTest, PressAndReleaseOnAButtonClicksIt)
{
    eng::Engine engine;
    engine.SetScreenSize(480, 800);
    eng::World& world = engine.GetWorld();
    eng::SceneObject& canvas = world.Create("Canvas");
    canvas.AddComponent<eng::Canvas>();
    eng::SceneObject& button = world.Create("Button", &canvas);
    button.AddComponent<eng::UiRect>(eng::Vec2{100, 60});
    int clicks = 0;
    button.AddComponent<eng::Button>([&clicks] { ++clicks; });

    InputMapper input;
    input.SetGeometry(480, 800, 480, 800, {0, 0, 480, 800});
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 240, 400));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 245, 405));
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(1.0f / 60, input.NextFrame());
    }
    EXPECT_EQ(clicks, 1);

    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 20));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 20, 20));
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(1.0f / 60, input.NextFrame());
    }
    EXPECT_EQ(clicks, 1);
}

} // namespace
