/*
 * Draws small scenes into an offscreen picture and checks chosen pixels, so stacking, clipping,
 * fills, text, culling and partial redraws are tested by what ends up in the picture. A test
 * builds objects in the scene its fixture holds, calls Draw, then reads pixels at offsets from the
 * centre or at a world position turned into a column and row. One world unit is 80 pixels; world y
 * grows upwards while rows grow downwards. Later changes to the world need another Draw to show.
 * Some tests use the renderer's display list directly, where List comes before Damage and
 * DrawListed.
 */
#include "OffscreenScene.hpp"

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/ClipArea.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/PixelGrid.hpp"
#include "engine/Slider.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "engine/WorldText.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace glimmerix;

namespace {

constexpr eng::Color RED{1, 0, 0, 1};
constexpr eng::Color GREEN{0, 1, 0, 1};
constexpr eng::Color BLUE{0, 0, 1, 1};
constexpr eng::Color YELLOW{1, 1, 0, 1};
constexpr eng::Color BLACK{0, 0, 0, 1};
constexpr int CX = OffscreenScene::WIDTH / 2;
constexpr int CY = OffscreenScene::HEIGHT / 2;

// Prints the position and the colour found, since a bare false from Near would tell neither. The
// arguments are expanded more than once, so they must have no side effects. A colour written with
// braces needs parentheses around it at the call, because the preprocessor splits macro arguments
// at the commas inside braces.
#define EXPECT_PIXEL(scene, x, y, colour) \
    EXPECT_TRUE(Near((scene).Pixel(x, y), colour)) << "at " << (x) << "," << (y) << ": " << Describe((scene).Pixel(x, y))

class SceneRendererTest : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so objects made by one test are not in the
    // scene of the next.
    OffscreenScene scene;
};

TEST_F(SceneRendererTest, SpriteCoversItsWorldUnitsAndNoMore)
{
    scene.Square(RED, {1, 2, 0});
    scene.Draw();
    // The square is one unit wide, so its sides lie 40 pixels from its centre: 38 must still be
    // red and 42 must be black. The two pixels of margin keep the checks off the edge itself.
    const int x = OffscreenScene::ColumnOf(1);
    const int y = OffscreenScene::RowOf(2);
    EXPECT_PIXEL(scene, x, y, RED);
    EXPECT_PIXEL(scene, x + 38, y - 38, RED);
    EXPECT_PIXEL(scene, x + 42, y, BLACK);
    EXPECT_PIXEL(scene, x, y + 42, BLACK);
    EXPECT_PIXEL(scene, CX, CY, BLACK);
}

TEST_F(SceneRendererTest, TheFocusedButtonGetsAFrameJustOutsideItsArea)
{
    eng::SceneObject& button = scene.CanvasWithImage(BLUE, {0, 0}, {100, 60});
    button.AddComponent<eng::Button>([] {});
    scene.Draw();
    // Without this check before the focus moves, a frame drawn around unfocused buttons would pass
    // too.
    EXPECT_PIXEL(scene, CX + 52, CY, BLACK);
    eng::InputFrame tab;
    tab.navigation = eng::NavStep::Next;
    // The queued input takes effect in the next Step, which moves the focus to the button; drawing
    // alone would not.
    scene.runner.Queue(tab);
    scene.runner.Step();
    ASSERT_NE(scene.runner.GetEngine().Focus().Focused(), nullptr);
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, BLUE);
    // The button reaches 50 pixels sideways and 30 up, so 52 and 32 are two pixels outside it and
    // belong to the frame. Ten pixels outside, at 60, the frame must have ended.
    EXPECT_PIXEL(scene, CX + 52, CY, (eng::Color{1.0f, 0.92f, 0.45f, 1}));
    EXPECT_PIXEL(scene, CX, CY - 32, (eng::Color{1.0f, 0.92f, 0.45f, 1}));
    EXPECT_PIXEL(scene, CX + 60, CY, BLACK);
}

TEST_F(SceneRendererTest, ClipAreaShowsDescendantsOnlyInsideItsBoxesWithoutASeam)
{
    // Two columns of a board in the parent's space (scaled by 2): the left
    // one tall, the right one short, as under a hole at the top of a column.
    eng::SceneObject& board = scene.World().Create("Board");
    board.SetLocalScale({2, 2, 1});
    // Doubled by the board's scale, the boxes cover x from -1 to 0 with y from -1 to 1, and x from
    // 0 to 1 with y from -1 to 0. The quarter at the upper right belongs to neither.
    board.AddComponent<eng::ClipArea>().boxes = {{{-0.5f, -0.5f}, {0, 0.5f}}, {{0, -0.5f}, {0.5f, 0}}};
    // The holder puts a level between the board and the squares, so the clip has to reach
    // grandchildren and not just direct children.
    eng::SceneObject& holder = scene.World().Create("Jewels", &board);
    // The board's scale makes red reach 0.9 units from the centre, past the points sampled at 0.5,
    // so where red is missing there it was clipped. Green is centred at x = 1.8, outside both
    // boxes, and must not show.
    scene.Square(RED, {0, 0, 0}, 0, {0.9f, 0.9f}).SetParent(&holder);
    scene.Square(GREEN, {0.9f, 0, 0}, 0, {0.5f, 0.5f}).SetParent(&holder);
    scene.Draw();
    const int up = OffscreenScene::RowOf(0.5f);
    const int down = OffscreenScene::RowOf(-0.5f);
    EXPECT_PIXEL(scene, OffscreenScene::ColumnOf(-0.5f), up, RED);
    EXPECT_PIXEL(scene, OffscreenScene::ColumnOf(0.5f), up, BLACK);
    EXPECT_PIXEL(scene, OffscreenScene::ColumnOf(0.5f), down, RED);
    // The boxes meet at x = 0, between columns CX - 1 and CX. A rounding gap between them would
    // leave one of these columns dark.
    EXPECT_PIXEL(scene, CX - 1, down, RED);
    EXPECT_PIXEL(scene, CX, down, RED);
    EXPECT_PIXEL(scene, CX, CY + 1, RED);
    EXPECT_PIXEL(scene, OffscreenScene::ColumnOf(1.8f), CY, BLACK);
}

TEST_F(SceneRendererTest, CameraPositionMovesTheView)
{
    scene.Camera().SetLocalPosition({2, 1, -10});
    // The square shares the camera's x and y, so it must land in the middle. A view that ignored
    // the camera would put it 160 pixels right of the centre and 80 above.
    scene.Square(GREEN, {2, 1, 0});
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, GREEN);
}

// Two overlapping squares and which of them must be seen. A smaller depth is nearer to the viewer:
// -1 covers 1.
struct Overlap {
    const char* name;
    int firstOrder;
    float firstDepth;
    int secondOrder;
    float secondDepth;
    bool firstOnTop;
};

// Keeps test names readable in ctest's list.
void PrintTo(const Overlap& c, std::ostream* os)
{
    *os << c.name;
}

// Gives the parameterised suites one fixture: the case struct is the template argument, and
// googletest makes a new scene for each case.
template <class Case>
class SceneCaseTest : public testing::TestWithParam<Case> {
protected:
    OffscreenScene scene;
};

using SceneOrderTest = SceneCaseTest<Overlap>;

TEST_P(SceneOrderTest, OverlappingSpritesStackBySortingOrderThenDepthThenCreation)
{
    const Overlap& c = GetParam();
    // Red is made first, so a full tie must show blue. With red at order 1 and depth 5 against
    // blue at order 0 and depth -5, blue is nearer but red must win, because the order is compared
    // before the depth.
    scene.Square(RED, {0, 0, c.firstDepth}, c.firstOrder);
    scene.Square(BLUE, {0, 0, c.secondDepth}, c.secondOrder);
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, c.firstOnTop ? RED : BLUE);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneOrderTest,
                         testing::Values(Overlap{"HigherOrderCoversLower", 2, 0, 1, 0, true},
                                         Overlap{"HigherOrderWinsOverNearerDepth", 1, 5, 0, -5, true},
                                         Overlap{"NearerDepthCoversFurther", 0, -1, 0, 1, true},
                                         Overlap{"FurtherDepthIsCovered", 0, 3, 0, 1, false},
                                         Overlap{"LaterCreatedCoversOnATie", 0, 0, 0, 0, false}),
                         [](const testing::TestParamInfo<Overlap>& testInfo) { return testInfo.param.name; });

TEST_F(SceneRendererTest, CanvasCoversWorldSpritesWhateverTheirOrder)
{
    scene.CanvasWithImage(BLUE, {0, 0}, {100, 100});
    // Order 1000 and the nearer depth must not lift the square over the canvas. It reaches 80
    // pixels from the centre and the image 50, so red at CX + 65 proves that the square was drawn
    // at all.
    scene.Square(RED, {0, 0, -5}, 1000, {2, 2});
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, BLUE);
    EXPECT_PIXEL(scene, CX + 65, CY, RED);
}

TEST_F(SceneRendererTest, CanvasesStackBySortingOrder)
{
    // Green has the higher order but is made first, so stacking by creation alone would show
    // yellow and fail.
    scene.CanvasWithImage(GREEN, {0, 0}, {100, 100}, 5);
    scene.CanvasWithImage(YELLOW, {0, 0}, {100, 100}, 1);
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, GREEN);
}

TEST_F(SceneRendererTest, ChildrenOfACanvasDrawOverTheirParents)
{
    eng::SceneObject& parent = scene.CanvasWithImage(RED, {0, 0}, {200, 200});
    eng::SceneObject& child = scene.World().Create("Child", &parent);
    // The child reaches 25 pixels from the centre and its parent 100, so CX + 80 must still show
    // the parent.
    child.AddComponent<eng::UiRect>(eng::Vec2{50, 50});
    child.AddComponent<eng::Image>().color = GREEN;
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, GREEN);
    EXPECT_PIXEL(scene, CX + 80, CY, RED);
}

TEST_F(SceneRendererTest, AlphaBlendsOverWhatIsBelow)
{
    // Half-clear white over the black background gives 0.5 * 1 + 0.5 * 0 = 0.5 in the three colour
    // channels.
    scene.Square({1, 1, 1, 0.5f}, {0, 0, 0});
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(SceneRendererTest, AHalfClearDimmingLayerDarkensTheSceneBelowIt)
{
    scene.Square(RED, {0, 0, 0}, 0, {2, 2});
    // The dimming layer sits on a canvas and the square in the world, so blending has to work
    // across the two: half of the red remains, 0.5 * 0 + 0.5 * 1.
    scene.CanvasWithImage({0, 0, 0, 0.5f}, {0, 0}, {100, 100});
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, (eng::Color{0.5f, 0, 0, 1}));
}

TEST_F(SceneRendererTest, InactiveAndDisabledPicturesAreNotDrawn)
{
    // Three ways of switching a picture off are tried at the same spot: an inactive object, a
    // disabled component and a disabled canvas. If one of them failed to hide its picture, the
    // centre would not be black.
    scene.Square(RED, {0, 0, 0}).SetActive(false);
    Required(scene.Square(GREEN, {0, 0, 0}).GetComponent<eng::SpriteRenderer>()).enabled = false;
    // CanvasWithImage returns the object with the image; the Canvas component sits on its parent.
    eng::SceneObject& canvas = Required(scene.CanvasWithImage(BLUE, {0, 0}, {50, 50}).Parent());
    Required(canvas.GetComponent<eng::Canvas>()).enabled = false;
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY, BLACK);
}

TEST_F(SceneRendererTest, RotationTurnsTheSprite)
{
    // The bar reaches 80 pixels sideways and 20 up before the turn, and the reverse after it. The
    // two points 70 pixels out would swap colours if the rotation were ignored.
    eng::SceneObject& bar = scene.Square(RED, {0, 0, 0}, 0, {2, 0.5f});
    bar.SetLocalRotation(90);
    scene.Draw();
    EXPECT_PIXEL(scene, CX, CY - 70, RED);
    EXPECT_PIXEL(scene, CX + 70, CY, BLACK);
}

// A fill method and amount, with one point that must be painted and one that must stay clear.
struct FillCase {
    const char* name;
    eng::FillMethod method;
    float amount;
    // Offsets from the centre of a 200 x 200 image, rows down.
    int filledX;
    int filledY;
    int emptyX;
    int emptyY;
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

using ImageFillTest = SceneCaseTest<FillCase>;

TEST_P(ImageFillTest, OnlyTheFilledPartIsDrawn)
{
    const FillCase& c = GetParam();
    eng::Image& image = Required(scene.CanvasWithImage(GREEN, {0, 0}, {200, 200}).GetComponent<eng::Image>());
    image.sprite = "panel";
    // White leaves the picture its own colours; the green the image was made with would tint away
    // the blue that is checked below.
    image.color = {1, 1, 1, 1};
    image.fillMethod = c.method;
    image.SetFillAmount(c.amount);
    scene.Draw();
    const OffscreenScene::Rgba filled = scene.Pixel(CX + c.filledX, CY + c.filledY);
    // The panel is shaded art, so a minimum of blue is asked for instead of an exact colour.
    EXPECT_GT(filled.b, 50) << "the panel is missing where it is filled: " << Describe(filled);
    EXPECT_PIXEL(scene, CX + c.emptyX, CY + c.emptyY, BLACK);
}

// Radial fills run clockwise from the top. An amount of 0.25 ends at 90 degrees: the upper right
// point, at 45, is filled and the upper left, at 315, is not. An amount of 0.7 ends at 252
// degrees, past the lower left point at 225 but short of the upper left.
INSTANTIATE_TEST_SUITE_P(Methods, ImageFillTest,
                         testing::Values(FillCase{"HorizontalFromTheLeft", eng::FillMethod::Horizontal, 0.5f, -50, 0, 50, 0},
                                         FillCase{"VerticalFromTheBottom", eng::FillMethod::Vertical, 0.5f, 0, 50, 0, -50},
                                         FillCase{"RadialClockwiseFromTheTop", eng::FillMethod::Radial, 0.25f, 50, -50, -50,
                                                  -50},
                                         FillCase{"RadialPastHalfWay", eng::FillMethod::Radial, 0.7f, -50, 50, -50, -50}),
                         [](const testing::TestParamInfo<FillCase>& testInfo) { return testInfo.param.name; });

TEST_F(SceneRendererTest, SliderFillsToItsValue)
{
    eng::SceneObject& bar = scene.CanvasWithImage(GREEN, {0, 0}, {200, 20});
    eng::Slider& slider = bar.AddComponent<eng::Slider>();
    // With the green image off, the sampled pixels show the slider's own drawing.
    Required(bar.GetComponent<eng::Image>()).enabled = false;
    slider.maxValue = 4;
    // One out of four fills a quarter of the 200 pixels, from CX - 100 to CX - 50. So CX - 80 lies
    // in the fill and CX + 50 on the bare track.
    slider.SetValue(1);
    scene.Draw();
    const OffscreenScene::Rgba filled = scene.Pixel(CX - 80, CY);
    const OffscreenScene::Rgba track = scene.Pixel(CX + 50, CY);
    EXPECT_GT(filled.b, 200) << Describe(filled);
    EXPECT_LT(track.b, 100) << Describe(track);
}

// A bar's fill is the picture its slider names, drawn over the track up to the value.
TEST_F(SceneRendererTest, SliderDrawsItsFillPictureOverTheTrackUpToItsValue)
{
    // Turns bytes from 0 to 255 into the 0 to 1 range of eng::Color, so that one drawn pixel can
    // be compared with another through Near.
    const auto colourOf = [](OffscreenScene::Rgba c) {
        return eng::Color{static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255, static_cast<float>(c.b) / 255, 1};
    };
    eng::SceneObject& bar = scene.CanvasWithImage({1, 1, 1, 1}, {0, 0}, {300, 28});
    bar.GetComponent<eng::Image>()->sprite = "bar_health";
    eng::Slider& slider = bar.AddComponent<eng::Slider>();
    slider.fillSprite = "bar_health_fill";
    scene.Draw();
    // These colours are read before the value is set and serve as the reference. The track is art
    // without a known flat colour, so the test compares the picture with its own earlier state.
    const eng::Color trackLeft = colourOf(scene.Pixel(CX - 100, CY));
    const eng::Color trackRight = colourOf(scene.Pixel(CX + 100, CY));
    // Half of a 300 pixel bar ends at the centre: the pixel at CX - 100 must change and the one at
    // CX + 100 must keep its colour.
    slider.SetValue(0.5f);
    scene.Draw();
    EXPECT_FALSE(Near(scene.Pixel(CX - 100, CY), trackLeft)) << Describe(scene.Pixel(CX - 100, CY));
    // Not the plain bar a slider without a fill picture shows.
    EXPECT_FALSE(Near(scene.Pixel(CX - 100, CY), {0.45f, 0.8f, 1.0f, 1})) << Describe(scene.Pixel(CX - 100, CY));
    EXPECT_PIXEL(scene, CX + 100, CY, trackRight);
}

TEST_F(SceneRendererTest, ArtSpritesAreDrawnByName)
{
    eng::SceneObject& jewel = scene.World().Create("Jewel");
    jewel.AddComponent<eng::SpriteRenderer>("jewel_0");
    scene.Draw();
    // Being shaded art, the jewel is checked for red clearly above green and blue. The black
    // point, 39 pixels out on both axes, is just inside the corner of a one-unit square, so a
    // plain square of that size would fail.
    const OffscreenScene::Rgba centre = scene.Pixel(CX + 8, CY + 8);
    EXPECT_GT(centre.r, centre.g + 60) << Describe(centre);
    EXPECT_GT(centre.r, centre.b + 60) << Describe(centre);
    EXPECT_PIXEL(scene, CX + 39, CY - 39, BLACK);
}

struct SliceCase {
    const char* name;
    const char* sprite;
    eng::Vec2 size;
};

void PrintTo(const SliceCase& c, std::ostream* os)
{
    *os << c.name;
}

using NineSliceTest = SceneCaseTest<SliceCase>;

// Stretched taller or wider than the picture's corners reach, a nine-sliced
// picture shows no dark seam across its middle.
TEST_P(NineSliceTest, AStretchedPanelIsSolidAcrossItsMiddle)
{
    const SliceCase& c = GetParam();
    Required(scene.CanvasWithImage({1, 1, 1, 1}, {0, 0}, c.size).GetComponent<eng::Image>()).sprite = c.sprite;
    scene.Draw();
    // Stops 12 pixels short of the ends, so the picture's border is not measured. A size of 360 x
    // 76 gives 168 columns and 26 rows on either side of the centre.
    const int halfWidth = static_cast<int>(c.size.x / 2) - 12;
    const int halfHeight = static_cast<int>(c.size.y / 2) - 12;
    int darkest = 255;
    for (int y = CY - halfHeight; y <= CY + halfHeight; ++y) {
        const OffscreenScene::Rgba p = scene.Pixel(CX, y);
        // A pixel counts by its brightest channel, so a strong single colour is not taken for
        // dark, and the darkest pixel of both scans decides.
        darkest = std::min(darkest, std::max({p.r, p.g, p.b}));
    }
    for (int x = CX - halfWidth; x <= CX + halfWidth; ++x) {
        const OffscreenScene::Rgba p = scene.Pixel(x, CY);
        darkest = std::min(darkest, std::max({p.r, p.g, p.b}));
    }
    EXPECT_GT(darkest, 60);
}

INSTANTIATE_TEST_SUITE_P(Pictures, NineSliceTest,
                         testing::Values(SliceCase{"RibbonTallerThanItsCorners", "panel_ribbon", {360, 76}},
                                         SliceCase{"RibbonAsDrawn", "panel_ribbon", {320, 64}},
                                         SliceCase{"WideButtonTall", "button_wide", {150, 90}},
                                         SliceCase{"PanelStretched", "panel", {420, 500}}),
                         [](const testing::TestParamInfo<SliceCase>& testInfo) { return testInfo.param.name; });

TEST_F(SceneRendererTest, UnknownSpriteIsLoggedOnceAndSkipped)
{
    eng::LogCapture log;
    // Keeps the expected complaint out of the test output; the capture still receives it. The
    // setting is global, so it is switched back on below.
    eng::Log::SetStderr(false);
    scene.World().Create("Ghost").AddComponent<eng::SpriteRenderer>("no_such_sprite");
    scene.Draw();
    // The second frame meets the same missing name and must not log it again.
    scene.Draw();
    eng::Log::SetStderr(true);
    EXPECT_EQ(log.Count("Unknown sprite: no_such_sprite"), 1);
    EXPECT_PIXEL(scene, CX, CY, BLACK);
}

// Counts pixels whose green is above 128, leaving out faint edges of the glyphs. The ranges are
// half open: column x1 and row y1 are not counted.
int LitPixels(const OffscreenScene& scene, int x0, int y0, int x1, int y1)
{
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            lit += scene.Pixel(x, y).g > 128 ? 1 : 0;
        }
    }
    return lit;
}

TEST_F(SceneRendererTest, TextIsDrawnAlignedInItsRect)
{
    ASSERT_TRUE(scene.texts.HasFont()) << "the UI font is missing";
    eng::SceneObject& label = scene.CanvasWithImage({0, 0, 0, 0}, {0, 0}, {400, 60});
    auto& text = label.AddComponent<eng::Text>();
    text.text = "WWWW";
    text.fontSize = 40;
    text.color = GREEN;
    text.align = eng::TextAlign::Left;
    scene.Draw();
    // The rect runs from CX - 200 to CX + 200. Centred text that reached left of CX - 100 would
    // reach as far to the right, so lit pixels here and none beyond CX + 50 show that the text is
    // aligned left.
    EXPECT_GT(LitPixels(scene, CX - 200, CY - 30, CX - 100, CY + 30), 200);
    EXPECT_EQ(LitPixels(scene, CX + 50, CY - 30, CX + 200, CY + 30), 0);
}

struct FitCase {
    const char* name;
    bool shrinkToFit;
    bool staysInside;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

using TextFitTest = SceneCaseTest<FitCase>;

TEST_P(TextFitTest, ALabelWiderThanItsRectShrinksIntoItUnlessToldNotTo)
{
    ASSERT_TRUE(scene.texts.HasFont()) << "the UI font is missing";
    eng::SceneObject& label = scene.CanvasWithImage({0, 0, 0, 0}, {0, 0}, {120, 60});
    auto& text = label.AddComponent<eng::Text>();
    text.text = "More games";
    text.fontSize = 40;
    text.color = GREEN;
    text.shrinkToFit = GetParam().shrinkToFit;
    scene.Draw();
    // The rect ends 60 pixels from the centre. The two strips start just beyond that, leaving
    // about a pixel of tolerance, and run out to the sides of the screen.
    const int outside = LitPixels(scene, CX - 240, CY - 30, CX - 61, CY + 30) +
                        LitPixels(scene, CX + 61, CY - 30, CX + 240, CY + 30);
    // Comparing two truth values lets one line serve both cases: nothing may be lit outside when
    // the text shrinks, and something must be when it does not.
    EXPECT_EQ(outside == 0, GetParam().staysInside) << outside << " lit pixels outside the rect";
    // Guards against text that passes by vanishing or shrinking to almost nothing.
    EXPECT_GT(LitPixels(scene, CX - 60, CY - 30, CX + 60, CY + 30), 200);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextFitTest,
                         testing::Values(FitCase{"Shrinks", true, true}, FitCase{"Overflows", false, false}),
                         [](const testing::TestParamInfo<FitCase>& testInfo) { return testInfo.param.name; });

TEST_F(SceneRendererTest, WorldTextIsDrawnAtItsPosition)
{
    ASSERT_TRUE(scene.texts.HasFont()) << "the UI font is missing";
    eng::SceneObject& number = scene.World().Create("Number");
    number.SetLocalPosition({-2, 2, 0});
    auto& text = number.AddComponent<eng::WorldText>();
    text.text = "88";
    text.height = 0.6f;
    text.color = GREEN;
    scene.Draw();
    const int x = OffscreenScene::ColumnOf(-2);
    const int y = OffscreenScene::RowOf(2);
    // A height of 0.6 units is 48 pixels, which fits in the 60 rows searched around the position.
    // The middle of the screen must stay empty, as it would not if the position were ignored.
    EXPECT_GT(LitPixels(scene, x - 40, y - 30, x + 40, y + 30), 100);
    EXPECT_EQ(LitPixels(scene, CX - 40, CY - 40, CX + 40, CY + 40), 0);
}

// A window keeps its picture while the list stays the same, so the list must
// change with anything that changes a pixel and only then.
TEST_F(SceneRendererTest, TheListChangesOnlyWithWhatIsDrawn)
{
    eng::SceneObject& square = scene.Square(RED, {1, 2, 0});
    // List returns whether the list differs from that of the call before. The first call has
    // nothing to match, so it reports a change.
    EXPECT_TRUE(scene.renderer.List(scene.World()));
    EXPECT_FALSE(scene.renderer.List(scene.World()));
    square.SetLocalPosition({1.5f, 2, 0});
    EXPECT_TRUE(scene.renderer.List(scene.World()));
    EXPECT_FALSE(scene.renderer.List(scene.World()));
    Required(square.GetComponent<eng::SpriteRenderer>()).color = GREEN;
    EXPECT_TRUE(scene.renderer.List(scene.World()));
    // A picture that disappears changes the list as well, although nothing new is drawn.
    square.SetActive(false);
    EXPECT_TRUE(scene.renderer.List(scene.World()));
    EXPECT_FALSE(scene.renderer.List(scene.World()));
}

TEST_F(SceneRendererTest, PicturesOutsideTheScreenAreLeftOut)
{
    // The screen shows 3 units either side of the centre and 5 above and below.
    scene.Square(RED, {0, 0, 0});
    // The squares reach 0.5 units from their centres. This one ends at y = 5.5 and the blue one at
    // x = -3.5, both outside; the yellow one begins at x = 2.9 and shows 8 pixels.
    scene.Square(GREEN, {0, 6, 0});
    scene.Square(BLUE, {-4, 0, 0});
    eng::SceneObject& edge = scene.Square(YELLOW, {3.4f, 0, 0});
    scene.Draw();
    EXPECT_EQ(scene.renderer.DrawnLastFrame(), 2);
    EXPECT_PIXEL(scene, OffscreenScene::WIDTH - 2, CY, YELLOW);
    // Turned, a square reaches further out than its sides.
    edge.SetLocalPosition({3.6f, 0, 0});
    // At 3.6 the near side is at x = 3.1, just off the screen, so the count drops to one.
    scene.Draw();
    EXPECT_EQ(scene.renderer.DrawnLastFrame(), 1);
    // Half the diagonal is about 0.71, so a corner now reaches x = 2.89 and the square must be
    // drawn again. Culling by the unturned sides would lose it.
    edge.SetLocalRotation(45);
    scene.Draw();
    EXPECT_EQ(scene.renderer.DrawnLastFrame(), 2);
}

// Tiles one unit apart under a pixel grid all come out one whole size,
// edge to edge, where the grid's unit alone spans 59.2 pixels.
TEST_F(SceneRendererTest, APixelGridDrawsEveryTileTheSameWholeSize)
{
    constexpr int TILES = 7;
    constexpr float SCALE = 0.74f;
    eng::SceneObject& board = scene.World().Create("Board");
    // Three tile steps to the left puts the middle one of the seven tiles at x = 0, so the row is
    // centred.
    board.SetLocalPosition({-3 * SCALE, 0.3f, 0});
    board.SetLocalScale({SCALE, SCALE, 1});
    board.AddComponent<eng::PixelGrid>();
    for (int x = 0; x < TILES; ++x) {
        scene.Square(x % 2 == 0 ? RED : GREEN, {0, 0, 0}).SetParent(&board);
        // The position is set after the square joins the board, so it counts in board units; the
        // new child is the last in the list.
        board.Children().back()->SetLocalPosition({static_cast<float>(x), 0, 0});
    }
    scene.Draw();
    const int row = OffscreenScene::RowOf(0.3f);
    // The lengths of the red and green runs along the row.
    std::vector<int> runs;
    bool lastRed = false;
    for (int x = 0; x < OffscreenScene::WIDTH; ++x) {
        const OffscreenScene::Rgba p = scene.Pixel(x, row);
        if (!Near(p, RED) && !Near(p, GREEN)) {
            continue;
        }
        // A change of colour begins a new run, which is why neighbouring tiles alternate. The
        // empty check comes first, so the starting value of lastRed does not matter.
        if (runs.empty() || Near(p, RED) != lastRed) {
            runs.push_back(0);
        }
        ++runs.back();
        lastRed = Near(p, RED);
    }
    // Seven runs of 59: with edges rounded one by one, a step of 59.2 would make some tiles 60
    // pixels wide.
    EXPECT_EQ(runs, std::vector<int>(TILES, 59));
}

// Copies the target row by row, because the next draw overwrites it.
std::vector<uint32_t> Picture(const OffscreenScene& scene)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < OffscreenScene::HEIGHT; ++y) {
        for (int x = 0; x < OffscreenScene::WIDTH; ++x) {
            pixels.push_back(scene.target.PixelAt(x, y));
        }
    }
    return pixels;
}

// A window that keeps its picture redraws only the damage: the result must be
// the very picture a full redraw makes, scaled art (tinted, flipped, a
// stretched panel) and turned sprites cut by the damage included.
TEST_F(SceneRendererTest, RedrawingOnlyTheDamageMakesTheFullPicture)
{
    // Large enough to be drawn again for each redraw rather than kept.
    Required(scene.CanvasWithImage({1, 1, 1, 0.8f}, {-30, 10}, {303, 241}, 1).GetComponent<eng::Image>()).sprite =
        "panel";
    eng::SceneObject& scaled = scene.World().Create("Jewel");
    scaled.SetLocalPosition({0.4f, 0.3f, 0});
    scaled.AddComponent<eng::SpriteRenderer>("jewel_2").size = {1.7f, 1.3f};
    eng::SceneObject& flipped = scene.World().Create("Jewel");
    flipped.SetLocalPosition({-0.45f, -0.35f, 0});
    auto& tinted = flipped.AddComponent<eng::SpriteRenderer>("jewel_4");
    tinted.size = {0.93f, 0.87f};
    tinted.color = {0.7f, 1, 0.5f, 0.6f};
    // The negative width scale mirrors the jewel, so the partial redraw also has to cut a flipped
    // picture correctly.
    flipped.SetLocalScale({-1, 1, 1});
    eng::SceneObject& turned = scene.Square(BLUE, {-0.6f, 0.2f, 0}, 1);
    turned.SetLocalRotation(30);
    scene.Square(YELLOW, {2, -3, 0});
    // Order 2 puts the moving square above the other world sprites, though still under the
    // half-clear panel, so several layers must be rebuilt where it was and where it went.
    eng::SceneObject& moving = scene.Square(GREEN, {0, 0, 0}, 2);
    scene.Draw();
    moving.SetLocalPosition({0.25f, 0.5f, 0});
    // List compares the world with the frame just drawn and works out the damage, so it has to run
    // before Damage is read.
    ASSERT_TRUE(scene.renderer.List(scene.World()));
    const SDL_Rect damage = scene.renderer.Damage();
    // The move from (0, 0) to (0.25, 0.5) touches about 100 x 120 pixels, far below a quarter of
    // the screen. Without this limit, damage that covered everything would pass the test without a
    // partial redraw.
    EXPECT_LT(damage.w * damage.h, OffscreenScene::WIDTH * OffscreenScene::HEIGHT / 4);
    // Pixels outside the damage stay from the earlier Draw, so a damage area that is too small
    // leaves stale ones for the comparison to find.
    scene.renderer.DrawListed(damage);
    const std::vector<uint32_t> partial = Picture(scene);
    scene.Draw();
    EXPECT_TRUE(partial == Picture(scene));
}

} // namespace
