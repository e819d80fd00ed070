/*
 * Feeds FrameGate hand-made window events and checks two separate answers: the Report from Handle,
 * and whether Running lets frames go on. Pause and Resume follow the window's visibility, while
 * Running needs it both visible and focused. FitViewport is checked apart from that, over a table
 * of window sizes.
 */
#include "engine/backend/sdl/FrameGate.hpp"
#include "engine/backend/sdl/SdlRunner.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using eng::FrameGate;
using Report = eng::FrameGate::Report;

SDL_WindowEvent Window(SDL_WindowEventID id)
{
    SDL_WindowEvent e{};
    e.type = SDL_WINDOWEVENT;
    e.event = static_cast<Uint8>(id);
    return e;
}

TEST(FrameGateTest, MinimisingPausesOnceAndRestoringResumes)
{
    FrameGate gate;
    EXPECT_TRUE(gate.Running());
    EXPECT_EQ(gate.Handle(Window(SDL_WINDOWEVENT_MINIMIZED)), Report::Pause);
    // Hiding after minimising belongs to the same pause, so it is not reported twice; SHOWN after
    // RESTORED mirrors this below.
    EXPECT_EQ(gate.Handle(Window(SDL_WINDOWEVENT_HIDDEN)), Report::None);
    EXPECT_FALSE(gate.Running());
    EXPECT_EQ(gate.Handle(Window(SDL_WINDOWEVENT_RESTORED)), Report::Resume);
    EXPECT_EQ(gate.Handle(Window(SDL_WINDOWEVENT_SHOWN)), Report::None);
    EXPECT_TRUE(gate.Running());
}

TEST(FrameGateTest, LosingFocusStopsFramesWithoutAPause)
{
    FrameGate gate;
    EXPECT_EQ(gate.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST)), Report::None);
    EXPECT_FALSE(gate.Running());
    EXPECT_EQ(gate.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED)), Report::None);
    EXPECT_TRUE(gate.Running());
}

TEST(FrameGateTest, RestoredButUnfocusedStaysStopped)
{
    FrameGate gate;
    gate.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    gate.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Visible again, but the focus is still lost, so frames wait for FOCUS_GAINED.
    gate.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(gate.Running());
    gate.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(gate.Running());
}

struct ViewportCase {
    int w, h;
    SDL_Rect expected;
};

// Keeps test names readable in ctest's list.
void PrintTo(const ViewportCase& c, std::ostream* os)
{
    *os << c.w << "x" << c.h;
}

class FitViewportTest : public testing::TestWithParam<ViewportCase> {};

// The reference aspect is 0.6. In 800 x 800 the width is 800 * 0.6 = 480, and the 320 left over
// makes two bars of 160. In 480 x 1000 the height is 480 / 0.6 = 800, with bars of 100. A 0 x 0
// window still gives a 1 x 1 viewport.
TEST_P(FitViewportTest, KeepsTheReferenceAspectCentred)
{
    const ViewportCase& c = GetParam();
    const SDL_Rect got = eng::FitViewport(c.w, c.h, 480.0f / 800.0f);
    EXPECT_EQ(got.x, c.expected.x);
    EXPECT_EQ(got.y, c.expected.y);
    EXPECT_EQ(got.w, c.expected.w);
    EXPECT_EQ(got.h, c.expected.h);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FitViewportTest,
                         testing::Values(ViewportCase{480, 800, {0, 0, 480, 800}}, ViewportCase{960, 1600, {0, 0, 960, 1600}},
                                         ViewportCase{800, 800, {160, 0, 480, 800}},
                                         ViewportCase{480, 1000, {0, 100, 480, 800}}, ViewportCase{0, 0, {0, 0, 1, 1}}));

} // namespace
