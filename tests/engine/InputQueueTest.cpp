#include "engine/InputQueue.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using eng::InputFrame;
using eng::InputQueue;
using eng::Vec2;

// Events given as letters: P press, M move, R release, each followed by a
// point a, b or c; '|' hands one frame to the game. A frame reads as its
// pointer state and point: D down, H held, U up, - nothing, e.g. "Da".
struct QueueCase {
    const char* name;
    const char* events;
    const char* frames;
};

void PrintTo(const QueueCase& c, std::ostream* os)
{
    *os << c.name;
}

Vec2 Point(char name)
{
    return {static_cast<float>(name - 'a') * 40, 100};
}

std::string Describe(const InputFrame& frame)
{
    const char state = frame.pointerDown ? 'D' : frame.pointerUp ? 'U' : frame.pointerHeld ? 'H' : '-';
    const char point = static_cast<char>('a' + static_cast<int>(frame.pointerPosition.x / 40));
    return std::string{state, point};
}

std::string Play(const char* events)
{
    InputQueue queue;
    std::string frames;
    for (const char* e = events; *e; ++e) {
        switch (*e) {
        case 'P': queue.Press(Point(*++e)); break;
        case 'M': queue.Move(Point(*++e)); break;
        case 'R': queue.Release(Point(*++e)); break;
        case '|': frames += (frames.empty() ? "" : " ") + Describe(queue.Next()); break;
        default: break;
        }
    }
    return frames;
}

class InputQueueTest : public testing::TestWithParam<QueueCase> {};

TEST_P(InputQueueTest, HandsTheGameEveryStepOfAGestureInOrder)
{
    EXPECT_EQ(Play(GetParam().events), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Gestures, InputQueueTest,
    testing::Values(
        // Each event in a frame of its own adds no frame and no delay.
        QueueCase{"SteadyFrames", "Pa | Mb | Rb | |", "Da Hb Ub -b"},
        // What a slow frame gathers still reaches the game step by step.
        QueueCase{"DragInOneFrame", "Ma Pa Mb Mc Rc | | | |", "Da Hc Uc -c"},
        QueueCase{"TapInOneFrame", "Pa Ra | | | |", "Da Ha Ua -a"},
        QueueCase{"ReleaseInTheFrameAfterThePress", "Pa | Ra | | |", "Da Ha Ua -a"},
        QueueCase{"MoveAndReleaseInOneFrame", "Pa | | Mb Rb | | |", "Da Ha Hb Ub -b"},
        QueueCase{"TwoTapsInOneFrame", "Pa Ra Pb Rb | | | | | | |", "Da Ha Ua Db Hb Ub -b"},
        // A second press while held, or a release while up, is no new step.
        QueueCase{"RepeatedTransitionsAreIgnored", "Pa Pb | Rb Rc | |", "Da Hb Ub"}),
    [](const testing::TestParamInfo<QueueCase>& param) { return std::string(param.param.name); });

TEST(InputQueueKeysTest, EachNavigationStepGetsAFrameAndTheBackKeySharesOne)
{
    InputQueue queue;
    queue.Navigate(eng::NavStep::Up);
    queue.Confirm();
    queue.Building().backKey = true;
    const InputFrame first = queue.Next();
    const InputFrame second = queue.Next();
    EXPECT_EQ(first.navigation, eng::NavStep::Up);
    EXPECT_FALSE(first.confirm);
    EXPECT_TRUE(second.confirm);
    EXPECT_TRUE(second.backKey);
    EXPECT_FALSE(queue.Next().confirm);
}

} // namespace
