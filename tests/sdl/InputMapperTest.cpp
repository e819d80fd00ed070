/*
 * Drives InputMapper with synthetic SDL events and reads the result back through NextFrame, one
 * InputFrame at a time. Presses, releases and key steps handled between two frames are spread over
 * later frames in order, so a test can hand in a whole gesture and then take as many frames as it
 * needs. Geometry is set before pointer events go in, because window points count down from the
 * top and screen points count up from the bottom. Some tests pass the frames on to a real Engine,
 * where buttons, focus and a slider show the effect of the mapped input.
 */
#include "engine/backend/sdl/InputMapper.hpp"

#include "SdlEvents.hpp"

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Slider.hpp"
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

// SDL gives finger positions as fractions of the window, so x 0.25 in a window 480 wide is 120,
// unlike the pixel coordinates of the mouse helpers.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputMapperTest : public testing::Test {
protected:
    // Window, drawable and viewport share one size, so in these tests the mapping is only a flip:
    // screen y is 800 minus window y.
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

    // The release comes at the point the held frame already showed, so it arrives at once with no
    // extra held frame before it.
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 120, 250));
    const InputFrame up = input.NextFrame();
    EXPECT_TRUE(up.pointerUp);
    EXPECT_FALSE(up.pointerHeld);
    EXPECT_EQ(up.pointerPosition, (Vec2{120, 550}));

    const InputFrame after = input.NextFrame();
    EXPECT_FALSE(after.pointerDown || after.pointerHeld || after.pointerUp);
}

// A drag from one jewel to the next that reaches the mapper between two slow
// frames: the press stays where it went down, the game sees the pointer held
// over the target before the release, and the next tap is untouched.
TEST_F(InputMapperTest, ADragWithinOneFrameArrivesAsPressHeldAndReleaseInOrder)
{
    input.Handle(Motion(100, 200));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
    // Six motions, from x 110 up to 160, end up as one held frame at the last point; the points
    // between are not replayed.
    for (int x = 110; x <= 160; x += 10) {
        input.Handle(Motion(x, 200));
    }
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 160, 200));
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 20));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 20, 20));

    const InputFrame down = input.NextFrame();
    EXPECT_TRUE(down.pointerDown && down.pointerHeld && !down.pointerUp);
    EXPECT_EQ(down.pointerPosition, (Vec2{100, 600}));
    const InputFrame held = input.NextFrame();
    EXPECT_TRUE(held.pointerHeld && !held.pointerDown && !held.pointerUp);
    EXPECT_EQ(held.pointerPosition, (Vec2{160, 600}));
    const InputFrame up = input.NextFrame();
    EXPECT_TRUE(up.pointerUp && !up.pointerHeld);
    EXPECT_EQ(up.pointerPosition, (Vec2{160, 600}));
    const InputFrame tap = input.NextFrame();
    EXPECT_TRUE(tap.pointerDown);
    EXPECT_EQ(tap.pointerPosition, (Vec2{20, 780}));
    // Even a tap that never moved gets a held frame between press and release, so a tap takes
    // three frames.
    EXPECT_TRUE(input.NextFrame().pointerHeld);
    EXPECT_TRUE(input.NextFrame().pointerUp);
}

TEST_F(InputMapperTest, OtherButtonsAndMouseCopiesOfTouchesAreIgnored)
{
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // SDL repeats a touch as a mouse event marked SDL_TOUCH_MOUSEID; accepting both would let one
    // touch act on the pointer twice.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(input.NextFrame().pointerDown);
}

TEST_F(InputMapperTest, FirstFingerIsThePointerAndOthersAreIgnored)
{
    input.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    const InputFrame down = input.NextFrame();
    EXPECT_TRUE(down.pointerDown);
    // 0.25 of 480 is 120 and 0.5 of 800 is 400, which the flip leaves at 800 - 400 = 400; the
    // second finger at 0.9 must not move it.
    EXPECT_EQ(down.pointerPosition, (Vec2{120, 400}));
    // Finger 8 never owned the pointer, so lifting it must not release what finger 7 holds.
    input.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_FALSE(input.NextFrame().pointerUp);
    // A finger lifted elsewhere was held there first.
    input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    const InputFrame held = input.NextFrame();
    EXPECT_TRUE(held.pointerHeld && !held.pointerUp);
    EXPECT_EQ(held.pointerPosition, (Vec2{240, 600}));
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
    // A held Escape sends repeats, which must not count as new back presses; Space is a confirm
    // key and leaves backKey alone.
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
    // Taking a frame clears the sum, 1 + 1 = 2, so the same notches do not scroll again.
    EXPECT_FLOAT_EQ(input.NextFrame().scrollWheel, 0);
}

// One mapping case: window size in SDL's window units, drawable size and viewport in pixels, a
// window point, and the screen point it should give, measured from the viewport's lower left
// corner.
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

// The expected points come from scaling to the drawable, taking off the viewport's corner and
// flipping y. HighDpi doubles 100, 100 to 200, 200 and flips y to 1600 - 200 = 1400.
// BarsAboveAndBelow takes 100 off y 500 and flips the 400 left to 800 - 400 = 400.
TEST_P(InputGeometryTest, WindowPointsMapIntoTheViewport)
{
    const GeometryCase& c = GetParam();
    InputMapper input;
    input.SetGeometry(c.windowW, c.windowH, c.drawW, c.drawH, c.viewport);
    EXPECT_EQ(input.ToScreen(static_cast<float>(c.x), static_cast<float>(c.y)), c.expected);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, InputGeometryTest,
                         testing::Values(GeometryCase{"Plain", 480, 800, 480, 800, {0, 0, 480, 800}, 0, 0, {0, 800}},
                                         GeometryCase{"HighDpi", 480, 800, 960, 1600, {0, 0, 960, 1600}, 100, 100, {200, 1400}},
                                         GeometryCase{"BarsAtTheSides", 600, 800, 600, 800, {60, 0, 480, 800}, 60, 800, {0, 0}},
                                         GeometryCase{"BarsAboveAndBelow", 480, 1000, 480, 1000, {0, 100, 480, 800}, 240, 500,
                                                      {240, 400}}),
                         [](const testing::TestParamInfo<GeometryCase>& testInfo) { return testInfo.param.name; });

// The button is 100 by 60 around the screen's centre, 240, 400, so both the press there and the
// release at 245, 405 fall on it, while the later tap at 20, 20 misses.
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

namespace {

struct KeyCase {
    const char* name;
    SDL_Event event;
    eng::NavStep navigation;
    bool confirm;
    bool back;
    bool pause;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class InputKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(InputKeyTest, KeysAndGamepadButtonsBecomeNavigationConfirmBackAndPause)
{
    const KeyCase& c = GetParam();
    InputMapper input;
    input.Handle(c.event);
    const InputFrame frame = input.NextFrame();
    EXPECT_EQ(frame.navigation, c.navigation);
    EXPECT_EQ(frame.confirm, c.confirm);
    EXPECT_EQ(frame.backKey, c.back);
    EXPECT_EQ(frame.pauseKey, c.pause);
    EXPECT_FALSE(frame.pointerDown || frame.pointerHeld);
}

using eng::NavStep;
// Repeats pass for arrows, so a held Right keeps moving, but not for Enter, which would confirm
// again and again. With Alt, Enter is no confirm, since that chord toggles fullscreen. SDL's stick
// y grows downwards, so -30000 is Up.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputKeyTest,
    testing::Values(KeyCase{"Up", Key(SDLK_UP), NavStep::Up, false, false, false},
                    KeyCase{"Down", Key(SDLK_DOWN), NavStep::Down, false, false, false},
                    KeyCase{"Left", Key(SDLK_LEFT), NavStep::Left, false, false, false},
                    KeyCase{"RightHeldDown", Key(SDLK_RIGHT, 1), NavStep::Right, false, false, false},
                    KeyCase{"Tab", Key(SDLK_TAB), NavStep::Next, false, false, false},
                    KeyCase{"ShiftTab", KeyWith(SDLK_TAB, KMOD_LSHIFT), NavStep::Previous, false, false, false},
                    KeyCase{"Enter", Key(SDLK_RETURN), NavStep::None, true, false, false},
                    KeyCase{"KeypadEnter", Key(SDLK_KP_ENTER), NavStep::None, true, false, false},
                    KeyCase{"Space", Key(SDLK_SPACE), NavStep::None, true, false, false},
                    KeyCase{"EnterHeldDown", Key(SDLK_RETURN, 1), NavStep::None, false, false, false},
                    KeyCase{"AltEnterIsFullscreen", KeyWith(SDLK_RETURN, KMOD_LALT), NavStep::None, false, false, false},
                    KeyCase{"PadUp", PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP), NavStep::Up, false, false, false},
                    KeyCase{"PadDown", PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), NavStep::Down, false, false, false},
                    KeyCase{"PadLeft", PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), NavStep::Left, false, false, false},
                    KeyCase{"PadRight", PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), NavStep::Right, false, false, false},
                    KeyCase{"PadA", PadButton(SDL_CONTROLLER_BUTTON_A), NavStep::None, true, false, false},
                    KeyCase{"PadB", PadButton(SDL_CONTROLLER_BUTTON_B), NavStep::None, false, true, false},
                    KeyCase{"PadStart", PadButton(SDL_CONTROLLER_BUTTON_START), NavStep::None, false, false, true},
                    KeyCase{"StickRight", PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000), NavStep::Right, false, false, false},
                    KeyCase{"StickUp", PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000), NavStep::Up, false, false, false},
                    KeyCase{"RightStickIsIgnored", PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000), NavStep::None, false, false,
                            false}),
    [](const testing::TestParamInfo<KeyCase>& testInfo) { return testInfo.param.name; });

// Three keys before one frame come out as one step per frame; merged into one, their order would
// be lost and the confirm could act before the move that precedes it.
TEST_F(InputMapperTest, StepsInOneFrameArriveOneAFrameInOrder)
{
    input.Handle(Key(SDLK_RIGHT));
    input.Handle(Key(SDLK_RETURN));
    input.Handle(Key(SDLK_DOWN));
    const InputFrame first = input.NextFrame();
    const InputFrame second = input.NextFrame();
    const InputFrame third = input.NextFrame();
    EXPECT_EQ(first.navigation, eng::NavStep::Right);
    EXPECT_FALSE(first.confirm);
    EXPECT_TRUE(second.confirm);
    EXPECT_EQ(third.navigation, eng::NavStep::Down);
    EXPECT_EQ(input.NextFrame().navigation, eng::NavStep::None);
}

// 20000 counts as a push and 32000 is the same push. At 12000 the stick has not come back far
// enough, so 30000 gives nothing; 2000 ends the push and 25000 steps Right again. Jumping straight
// to -25000 is a new push the other way.
TEST_F(InputMapperTest, TheStickStepsOncePerPushAndAgainOnlyAfterComingBack)
{
    const Sint16 values[] = {20000, 32000, 12000, 30000, 2000, 25000, -25000};
    const eng::NavStep expected[] = {NavStep::Right, NavStep::None, NavStep::None, NavStep::None,
                                     NavStep::None,  NavStep::Right, NavStep::Left};
    for (size_t i = 0; i < std::size(values); ++i) {
        input.Handle(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, values[i]));
        EXPECT_EQ(input.NextFrame().navigation, expected[i]) << values[i];
    }
}

TEST_F(InputMapperTest, ElevenAndAltEnterAskForFullscreenOnce)
{
    EXPECT_FALSE(input.TakeFullscreenToggle());
    input.Handle(Key(SDLK_F11));
    EXPECT_TRUE(input.TakeFullscreenToggle());
    EXPECT_FALSE(input.TakeFullscreenToggle());
    input.Handle(KeyWith(SDLK_RETURN, KMOD_RALT));
    EXPECT_TRUE(input.TakeFullscreenToggle());
    // A held F11 repeats, and each repeat would otherwise flip the window back and forth.
    input.Handle(Key(SDLK_F11, 1));
    EXPECT_FALSE(input.TakeFullscreenToggle());
}

// Two buttons side by side; the engine records every pointer frame it saw.
class FocusThroughMapperTest : public testing::Test {
protected:
    // The canvas origin is the screen's centre, so offsets of -100 and 100 put the button centres
    // at x 140 and 340, y 400.
    FocusThroughMapperTest()
    {
        engine.SetScreenSize(480, 800);
        eng::SceneObject& canvas = engine.GetWorld().Create("Canvas");
        canvas.AddComponent<eng::Canvas>();
        AddButton(canvas, "Left", -100, left);
        AddButton(canvas, "Right", 100, right);
        input.SetGeometry(480, 800, 480, 800, {0, 0, 480, 800});
    }

    // The callback refers to the caller's counter itself, so that int must stay alive for as long
    // as the button can be clicked.
    void AddButton(eng::SceneObject& canvas, const char* name, float x, int& clicks)
    {
        eng::SceneObject& button = engine.GetWorld().Create(name, &canvas);
        button.SetLocalPosition({x, 0, 0});
        button.AddComponent<eng::UiRect>(eng::Vec2{120, 80});
        button.AddComponent<eng::Button>([&clicks] { ++clicks; });
    }

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(1.0f / 60, input.NextFrame());
            // Presses are read from the engine, not from the mapper's frame: a confirm has no
            // pointer in the mapped frame, and the engine adds the press for the focused button.
            const InputFrame& seen = engine.CurrentInput();
            if (seen.pointerDown) {
                presses.push_back(seen.pointerPosition);
            }
        }
    }

    eng::Engine engine;
    InputMapper input;
    int left = 0;
    int right = 0;
    std::vector<Vec2> presses;
};

TEST_F(FocusThroughMapperTest, KeyboardAndGamepadPressButtonsWithTheSameTouchAsTheMouse)
{
    input.Handle(Key(SDLK_TAB));
    input.Handle(Key(SDLK_RETURN));
    Run(5);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(engine.Focus().Focused(), engine.GetWorld().FindByName("Left"));

    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_A));
    Run(5);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
    // One press for each confirm, at the centre of the focused button: 240 - 100 = 140 and 240 +
    // 100 = 340.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], (Vec2{140, 400}));
    EXPECT_EQ(presses[1], (Vec2{340, 400}));

    // The mouse takes over: the focus goes.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 5, 5));
    Run(3);
    EXPECT_EQ(engine.Focus().Focused(), nullptr);
}

// The third Tab wraps from Right round to Left, and Shift+Tab from Left wraps back to Right.
TEST_F(FocusThroughMapperTest, TabGoesRoundAndShiftTabBack)
{
    const char* expected[] = {"Left", "Right", "Left"};
    for (const char* name : expected) {
        input.Handle(Key(SDLK_TAB));
        Run(1);
        EXPECT_EQ(engine.Focus().Focused(), engine.GetWorld().FindByName(name));
    }
    input.Handle(KeyWith(SDLK_TAB, KMOD_LSHIFT));
    Run(1);
    EXPECT_EQ(engine.Focus().Focused(), engine.GetWorld().FindByName("Right"));
}

TEST_F(FocusThroughMapperTest, AButtonUnderACoverIsNotFocused)
{
    eng::SceneObject& popup = engine.GetWorld().Create("Popup");
    popup.AddComponent<eng::Canvas>().sortingOrder = 5;
    eng::SceneObject& sink = engine.GetWorld().Create("Sink", &popup);
    // At 2000 by 2000 the sink covers the whole 480 by 800 screen, and sorting order 5 puts its
    // canvas above the two buttons of the fixture.
    sink.AddComponent<eng::UiRect>(eng::Vec2{2000, 2000});
    sink.AddComponent<eng::Button>([] {});
    int closes = 0;
    AddButton(popup, "Close", 100, closes);
    input.Handle(Key(SDLK_TAB));
    Run(1);
    EXPECT_EQ(engine.Focus().Focused(), engine.GetWorld().FindByName("Close"));
    // With Left and Right covered and the sink itself passed over, a second Tab has nowhere else
    // to go and stays on Close.
    input.Handle(Key(SDLK_TAB));
    Run(1);
    EXPECT_EQ(engine.Focus().Focused(), engine.GetWorld().FindByName("Close"));
}

} // namespace

// A volume bar: a press sets the value under the pointer, a drag follows it,
// the focus steps it sideways, and Enter leaves it alone.
TEST_F(FocusThroughMapperTest, ASliderTakesTheMouseTheKeysAndTheGamepad)
{
    eng::SceneObject& canvas = *engine.GetWorld().FindByName("Canvas");
    eng::SceneObject& bar = engine.GetWorld().Create("Volume", &canvas);
    bar.SetLocalPosition({0, 200, 0});
    bar.AddComponent<eng::UiRect>(eng::Vec2{200, 40});
    bar.AddComponent<eng::Button>([] {});
    auto& slider = bar.AddComponent<eng::Slider>();
    slider.maxValue = 100;
    slider.step = 10;
    slider.interactive = true;
    std::vector<float> told;
    slider.onValueChanged = [&told](float value) { told.push_back(value); };

    // The bar spans x 140 to 340 on the screen, at y 200 from the top.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 190, 200));
    Run(1);
    // 50 of the bar's 200 pixels lie left of the press, so the value is 25 of 100; the step of 10
    // does not round it.
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    // At y 260 the pointer is below the bar, which spans 180 to 220, but the drag goes on: (300 -
    // 140) / 200 gives 80.
    input.Handle(Motion(300, 260));
    Run(1);
    input.Handle(Motion(400, 260));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 400, 260));
    Run(1);
    // x 400 lies past the right end at 340, so the value stops at the maximum.
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    EXPECT_EQ(told, (std::vector<float>{25, 80, 100}));
    EXPECT_EQ(left + right, 0);

    // Tab reaches it first (it reads before the buttons below it).
    input.Handle(Key(SDLK_TAB));
    Run(1);
    ASSERT_EQ(engine.Focus().Focused(), &bar);
    input.Handle(Key(SDLK_LEFT));
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    input.Handle(Key(SDLK_RETURN));
    Run(5);
    // Two steps of 10 take 100 to 80. A press at the bar's centre, x 240, would have set 50, so 80
    // also shows that Enter did not act as a pointer on the slider.
    EXPECT_FLOAT_EQ(slider.Value(), 80);
    EXPECT_EQ(engine.Focus().Focused(), &bar);
    EXPECT_EQ(left + right, 0);
}
