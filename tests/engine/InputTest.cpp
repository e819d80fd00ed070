/*
 * Drives the engine's camera, collider queries, pointer input and canvas widgets through a
 * headless runner, with no real window or device. The input tests share one path: they turn a
 * world or canvas point into a screen point, hand the runner a tap or drag there, step enough
 * frames for it to play out, and then read counters raised by behaviours or button callbacks. The
 * later tests settle who gets a press when several things lie under one point, and what still runs
 * while the game is covered.
 */
#include "engine/Behaviour.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Button.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/CircleCollider2D.hpp"
#include "engine/Input.hpp"
#include "engine/Physics2D.hpp"
#include "engine/ScrollView.hpp"
#include "engine/Time.hpp"
#include "engine/UiRect.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test a fresh runner, world and camera. The members initialise in the order they are
// declared, and each needs the one before it, so they can't be reordered. The aliases below only
// give the suites their own names.
struct Fixture : ::testing::Test {
    eng::HeadlessRunner runner;
    eng::World& world = runner.GetWorld();
    eng::Camera& camera = world.Create("camera").AddComponent<eng::Camera>();
};

using CameraTest = Fixture;
using Physics2DTest = Fixture;
using InputTest = Fixture;

TEST_F(CameraTest, ScreenAndWorldPointsMapThroughTheOrthographicView)
{
    // 480 x 800 with size 5: 10 units tall, 6 wide, 80 pixels a unit.
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.6f);
    const eng::Vec3 centre = camera.ScreenToWorldPoint({240, 400});
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0, 1e-5);
    // Screen point (0, 0) is the bottom left corner: 240 / 80 = 3 units left of the centre and 400
    // / 80 = 5 below it.
    const eng::Vec3 corner = camera.ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(corner.x, -3, 1e-5);
    EXPECT_NEAR(corner.y, -5, 1e-5);

    // Seen from a camera at (1, 2) the point is half a unit right and up, 40 pixels each way from
    // the centre (240, 400).
    camera.Object().SetLocalPosition({1, 2, -10});
    const eng::Vec2 back = camera.WorldToScreenPoint({1.5f, 2.5f, 0});
    EXPECT_NEAR(back.x, 280, 1e-3);
    EXPECT_NEAR(back.y, 440, 1e-3);
}

TEST_F(CameraTest, FixedAspectNarrowsTheViewUntilReset)
{
    // The height stays 10 units, so aspect 0.5 makes the view 5 wide. Its edges at -2.5 and 2.5
    // still land on pixels 0 and 480: the narrower view is stretched over the full width.
    camera.SetAspect(0.5f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 0}).x, -2.5f, 1e-5);
    EXPECT_NEAR(camera.WorldToScreenPoint({2.5f, 0, 0}).x, 480, 1e-3);
    // Setting 0 does the same as ResetAspect: the ratio comes from the window again, 480 / 800.
    camera.SetAspect(0);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.6f);
    camera.SetAspect(0.5f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.6f);
}

TEST_F(Physics2DTest, PointQueryPrefersLowestZThenLaterObjectAndSkipsDisabled)
{
    // All three colliders cover (0.1, 0). The checks take the winner away one at a time, first by
    // disabling the collider, then by deactivating the object, so each query shows the next in
    // rank.
    auto& far = world.Create("far");
    far.SetLocalPosition({0, 0, 1});
    far.AddComponent<eng::BoxCollider2D>();
    auto& nearA = world.Create("nearA");
    nearA.SetLocalPosition({0, 0, -1});
    nearA.AddComponent<eng::CircleCollider2D>(0.5f);
    auto& nearB = world.Create("nearB");
    nearB.SetLocalPosition({0.2f, 0, -1});
    auto& nearBCollider = nearB.AddComponent<eng::BoxCollider2D>();

    EXPECT_EQ(&eng::Physics2D::OverlapPoint({0.1f, 0})->Object(), &nearB);
    nearBCollider.enabled = false;
    EXPECT_EQ(&eng::Physics2D::OverlapPoint({0.1f, 0})->Object(), &nearA);
    nearA.SetActive(false);
    EXPECT_EQ(&eng::Physics2D::OverlapPoint({0.1f, 0})->Object(), &far);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0.6f, 0}), nullptr);

    // x = 0.6 was outside the box at scale 1; doubling the scale doubles its half width, and 0.9
    // falls inside.
    far.SetLocalScale({2, 2, 1});
    EXPECT_EQ(&eng::Physics2D::OverlapPoint({0.9f, 0})->Object(), &far);
    // The query follows with no step between, so a destroyed object has to drop out of queries at
    // once.
    world.Destroy(&far);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0.1f, 0}), nullptr);
}

TEST_F(InputTest, ScriptedFramesReachTheInputFacade)
{
    struct Reader : eng::Behaviour {
        std::vector<std::string> seen;
        void Update() override
        {
            if (eng::Input::PointerDown()) {
                seen.push_back("down " + std::to_string(static_cast<int>(eng::Input::PointerPosition().x)));
            }
            // The press frame is left out here, so that a press is not noted as held as well.
            if (eng::Input::PointerHeld() && !eng::Input::PointerDown()) {
                seen.push_back("held");
            }
            if (eng::Input::PointerUp()) {
                seen.push_back("up");
            }
            if (eng::Input::BackPressed()) {
                seen.push_back("back");
            }
        }
    };
    auto& reader = world.Create("reader").AddComponent<Reader>();
    // The steps play this input in order: the press at x = 100, one held frame, the release, then
    // the back key.
    runner.Tap({100, 200}, 2);
    runner.PressBack();
    runner.Step(5);
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"down 100", "held", "up", "back"}));
}

TEST_F(InputTest, PressAndReleaseReachTheBehavioursOfTheTouchedCollider)
{
    struct Touchable : eng::Behaviour {
        int downs = 0;
        int ups = 0;
        void OnPointerDown() override { ++downs; }
        void OnPointerUp() override { ++ups; }
    };
    auto& object = world.Create("touchable");
    object.AddComponent<eng::BoxCollider2D>();
    auto& touchable = object.AddComponent<Touchable>();
    runner.Step();

    runner.Tap(runner.WorldToScreen({0, 0, 0}));
    // This tap lands beside the collider, so both counts have to stay at 1.
    runner.Tap(runner.WorldToScreen({2, 2, 0}));
    runner.Step(4);
    EXPECT_EQ(touchable.downs, 1);
    EXPECT_EQ(touchable.ups, 1);
}

// Adds a 100 by 50 button under the given canvas object or one of its children. The callback keeps
// a reference to clicks, so the caller's counter has to live as long as the button can be clicked.
eng::SceneObject& MakeButton(eng::World& world, eng::SceneObject& canvas, eng::Vec3 at, int& clicks)
{
    auto& object = world.Create("button", &canvas);
    object.SetLocalPosition(at);
    object.AddComponent<eng::UiRect>(eng::Vec2{100, 50});
    object.AddComponent<eng::Button>([&clicks] { ++clicks; });
    return object;
}

TEST_F(InputTest, AButtonClicksOnPressAndReleaseInsideIt)
{
    auto& canvasObject = world.Create("canvas");
    canvasObject.AddComponent<eng::Canvas>();
    int clicks = 0;
    MakeButton(world, canvasObject, {0, 0, 0}, clicks);
    const eng::Vec2 centre = eng::Canvas::CanvasToScreen({0, 0});

    runner.Tap(centre);
    runner.Step(3);
    EXPECT_EQ(clicks, 1);

    // The press is on the button but the release is past its right edge, so it is no click.
    runner.Drag(centre, centre + eng::Vec2{200, 0});
    runner.Step(8);
    EXPECT_EQ(clicks, 1) << "released outside";

    canvasObject.SetActive(false);
    runner.Tap(centre);
    runner.Step(3);
    EXPECT_EQ(clicks, 1) << "hidden canvas";
}

TEST_F(InputTest, TheButtonOnTheHigherCanvasWins)
{
    auto& low = world.Create("low");
    low.AddComponent<eng::Canvas>().sortingOrder = 1;
    auto& high = world.Create("high");
    high.AddComponent<eng::Canvas>().sortingOrder = 5;
    int highClicks = 0;
    int lowClicks = 0;
    // The higher canvas gets its button first. Between equal orders the later button wins, so
    // creation order would favour the low one here and only sortingOrder can explain the result.
    MakeButton(world, high, {0, 0, 0}, highClicks);
    MakeButton(world, low, {0, 0, 0}, lowClicks);
    runner.Tap(eng::Canvas::CanvasToScreen({0, 0}));
    runner.Step(3);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
}

// Under one point: a canvas inside another takes its own sorting order, a
// disabled canvas hides every canvas inside it, and between canvases of one
// order the button made later wins.
TEST_F(InputTest, NestedCanvasesTakeTheirOwnOrderAndADisabledOneHidesTheCanvasesInside)
{
    auto& outer = world.Create("outer");
    outer.AddComponent<eng::Canvas>().sortingOrder = 1;
    auto& inner = world.Create("inner", &outer);
    auto& innerCanvas = inner.AddComponent<eng::Canvas>();
    innerCanvas.sortingOrder = 7;
    auto& hidden = world.Create("hidden");
    auto& hiddenCanvas = hidden.AddComponent<eng::Canvas>();
    hiddenCanvas.sortingOrder = 9;
    hiddenCanvas.enabled = false;
    auto& hiddenInner = world.Create("hidden inner", &hidden);
    // Order 9 is the highest in this test, so this canvas would take the taps if the disabled one
    // around it did not hide it.
    hiddenInner.AddComponent<eng::Canvas>().sortingOrder = 9;
    auto& sameOrder = world.Create("same order");
    sameOrder.AddComponent<eng::Canvas>().sortingOrder = 7;
    int outerClicks = 0;
    int innerClicks = 0;
    int hiddenClicks = 0;
    int laterClicks = 0;
    MakeButton(world, outer, {0, 0, 0}, outerClicks);
    MakeButton(world, inner, {0, 0, 0}, innerClicks);
    MakeButton(world, hiddenInner, {0, 0, 0}, hiddenClicks);
    const eng::Vec2 centre = eng::Canvas::CanvasToScreen({0, 0});
    runner.Tap(centre);
    runner.Step(3);
    EXPECT_EQ(innerClicks, 1);
    // Same order as the inner canvas, 7, but a later button, so it takes the next tap.
    MakeButton(world, sameOrder, {0, 0, 0}, laterClicks);
    runner.Tap(centre);
    runner.Step(3);
    EXPECT_EQ(laterClicks, 1);
    // With both canvases of order 7 out of the way the tap falls through to the outer one, of
    // order 1. Disabling the component and deactivating the object both work for this.
    innerCanvas.enabled = false;
    sameOrder.SetActive(false);
    runner.Tap(centre);
    runner.Step(3);
    EXPECT_EQ(outerClicks, 1);
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
}

TEST_F(InputTest, DraggingAScrollViewMovesItsContentAndCancelsTheButtonUnderneath)
{
    auto& canvasObject = world.Create("canvas");
    canvasObject.AddComponent<eng::Canvas>();
    auto& viewObject = world.Create("view", &canvasObject);
    viewObject.AddComponent<eng::UiRect>(eng::Vec2{480, 800});
    auto& view = viewObject.AddComponent<eng::ScrollView>();
    view.contentHeight = 5000;
    // Starts at a value the content position can't have after the drag, so a callback that is
    // never called fails the comparison below.
    float notified = -1;
    view.onValueChanged = [&](float y) { notified = y; };
    int clicks = 0;
    // The button is a child of the view and lies where the drag starts, so the press begins on it
    // and the drag has to take the click away.
    MakeButton(world, viewObject, {0, 0, 0}, clicks);

    const eng::Vec2 start = eng::Canvas::CanvasToScreen({0, 0});
    runner.Drag(start, start + eng::Vec2{0, 100}, 5);
    runner.Step(7);
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(view.ContentPosition(), 80);
    EXPECT_EQ(notified, view.ContentPosition());

    const float afterDrag = view.ContentPosition();
    runner.Step(30);
    EXPECT_GT(view.ContentPosition(), afterDrag) << "inertia carries on";
    // By now the inertia must have ended at exactly 0, not just have become small.
    runner.Step(600);
    EXPECT_EQ(view.Velocity(), 0);

    // Positions are clamped at both ends: -50 becomes 0, and 99999 becomes the content height less
    // the view height.
    view.SetContentPosition(-50);
    EXPECT_EQ(view.ContentPosition(), 0);
    view.SetContentPosition(99999);
    EXPECT_EQ(view.ContentPosition(), 5000 - view.viewHeight);
}

} // namespace

namespace {

struct PressCounter : eng::Behaviour {
    int downs = 0;
    void OnPointerDown() override { ++downs; }
};

// A full-window view covering the game: game time stands, the game hears no
// input and no collider is pressed, but the view's own button still clicks.
TEST_F(InputTest, ACoveredGameHearsNothingAndItsTimeStandsButButtonsStillClick)
{
    eng::SceneObject& canvasObject = world.Create("canvas");
    canvasObject.AddComponent<eng::Canvas>();
    int clicks = 0;
    MakeButton(world, canvasObject, {0, 0, 0}, clicks);
    // The collider sits at the world origin, in the middle of the screen and so right under the
    // button. One tap point serves for both.
    eng::SceneObject& target = world.Create("target");
    target.AddComponent<eng::BoxCollider2D>();
    auto& presses = target.AddComponent<PressCounter>();

    runner.GetEngine().SetCovered(true);
    const double before = eng::Time::Now();
    runner.Tap(eng::Canvas::CanvasToScreen({0, 0}));
    // The input facade is read after each step, so a press or release showing up in any of the
    // three frames is caught.
    bool heard = false;
    for (int i = 0; i < 3; ++i) {
        runner.Step();
        heard = heard || eng::Input::PointerDown() || eng::Input::PointerUp();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(heard);
    EXPECT_EQ(presses.downs, 0);
    EXPECT_EQ(eng::Time::Now(), before);
    EXPECT_GT(eng::Time::UnscaledNow(), 0);

    runner.GetEngine().SetCovered(false);
    runner.Tap(eng::Canvas::CanvasToScreen({0, 0}));
    runner.Step(3);
    // Exactly 1 also shows that the tap made while covered is not delivered late. The button still
    // lies over the collider and does not keep the press from it.
    EXPECT_EQ(presses.downs, 1);
    EXPECT_GT(eng::Time::Now(), before);
}

} // namespace
