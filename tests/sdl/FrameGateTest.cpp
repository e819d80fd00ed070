/*
 * Sends hand-made SDL window events to a fresh FrameGate in each test and checks two separate
 * answers: the Report returned for the event, and whether frames run after it. Minimising gives
 * one Pause and one Resume even when SDL describes it with two events, while focus alone stops and
 * starts frames without a report.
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
    gate.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    // Visible again is not enough: focus went while the window was minimised, so frames wait for
    // FOCUS_GAINED too.
    EXPECT_FALSE(gate.Running());
    gate.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(gate.Running());
}

} // namespace
