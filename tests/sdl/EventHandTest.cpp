#include "engine/backend/sdl/EventHand.hpp"

#include "engine/backend/sdl/InputMapper.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using eng::EventHand;
using eng::InputMapper;
using eng::Vec2;

// Longer than any drag or tap the hand plays: a frame that slow takes the
// whole gesture in at once.
constexpr Uint32 SLOW_FRAME_MS = 400;

struct HandCase {
    const char* name;
    int windowW, windowH, drawW, drawH;
    SDL_Rect viewport;
    int touchShare;
};

void PrintTo(const HandCase& c, std::ostream* os)
{
    *os << c.name;
}

// Where the input mapping puts a pushed pointer event, in screen space.
Vec2 Mapped(const InputMapper& mapper, const SDL_Event& event, const HandCase& c)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return mapper.ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return mapper.ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    default:
        return mapper.ToScreen(event.tfinger.x * static_cast<float>(c.windowW),
                               event.tfinger.y * static_cast<float>(c.windowH));
    }
}

// Takes what SDL's queue holds; how many it took.
size_t Drain(std::vector<SDL_Event>& into)
{
    const size_t before = into.size();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        into.push_back(event);
    }
    return into.size() - before;
}

class EventHandTest : public testing::TestWithParam<HandCase> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        std::vector<SDL_Event> earlier;
        Drain(earlier);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

// The press is pushed when it is due and the rest when their time comes, so
// a slow frame takes in the whole drag; every event lands, through the
// input mapping, where the drag was aimed, whatever the window's scale and bars.
TEST_P(EventHandTest, ADragArrivesAsTheSystemsEventsInOrderWhereItWasAimed)
{
    const HandCase& c = GetParam();
    EventHand hand(7);
    hand.SetStyle({c.touchShare, false});
    hand.SetGeometry(c.windowW, c.windowH, c.drawW, c.drawH, c.viewport);
    InputMapper mapper;
    mapper.SetGeometry(c.windowW, c.windowH, c.drawW, c.drawH, c.viewport);
    const Vec2 from{100, 300};
    const Vec2 to{160, 300};
    hand.Drag(from, to, 4);
    hand.PushDue();
    std::vector<SDL_Event> events;
    events.reserve(EventHand::MAX_DRAG_STEPS + 2);
    ASSERT_EQ(Drain(events), 1u);
    SDL_Delay(SLOW_FRAME_MS);
    hand.PushDue();
    Drain(events);
    const bool touch = c.touchShare > 0;
    ASSERT_GE(events.size(), static_cast<size_t>(EventHand::MIN_DRAG_STEPS + 2));
    ASSERT_LE(events.size(), static_cast<size_t>(EventHand::MAX_DRAG_STEPS + 2));
    EXPECT_EQ(events.front().type, touch ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(events.back().type, touch ? SDL_FINGERUP : SDL_MOUSEBUTTONUP);
    for (size_t i = 1; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i].type, touch ? SDL_FINGERMOTION : SDL_MOUSEMOTION) << i;
    }
    // The aim's spread and the whole points of mouse events, in screen pixels.
    const float pixelsPerPoint = static_cast<float>(c.drawW) / static_cast<float>(c.windowW);
    const float near = (EventHand::AIM_POINTS + 1) * std::sqrt(2.0f) * pixelsPerPoint;
    EXPECT_LE((Mapped(mapper, events.front(), c) - from).Length(), near);
    EXPECT_LE((Mapped(mapper, events.back(), c) - to).Length(), near);
    EXPECT_EQ(hand.Pushed(), static_cast<int64_t>(events.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, EventHandTest,
                         testing::Values(HandCase{"Mouse", 480, 800, 480, 800, {0, 0, 480, 800}, 0},
                                         HandCase{"MouseHighDpiWithBars", 600, 800, 1200, 1600, {120, 0, 960, 1600}, 0},
                                         HandCase{
                                             "FingerBarsAboveAndBelow", 480, 1000, 480, 1000, {0, 100, 480, 800}, 100}),
                         [](const testing::TestParamInfo<HandCase>& testInfo) { return testInfo.param.name; });

} // namespace
