#include "support/PlayFixture.hpp"

#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"
#include "layouts/LockWait.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

TEST(LockWaitTest, AnEmptyCellBelowALockShowsThatItWaitsAndOnlyOnceItStaysEmpty)
{
    // A lock on row 5 of the middle column: the line on the bottom row lets
    // that column's jewels fall by one, and row 4 below the lock stays empty.
    PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoardWith({{3, 5, 14}})}};
    play.OpenAndSettle();
    play.LayJewels(PlayFixture::QuietDiagram({{2, 0, '6'}, {4, 0, '6'}, {3, 1, '6'}}));
    play.Runner().Step();
    const LockWait& waits =
        Required(eng::Engine::Current().GetWorld().FindByName("LockWaits")->GetComponent<LockWait>());
    ASSERT_NE(waits.MarkAt(3, 4), nullptr);
    EXPECT_EQ(waits.MarkAt(3, 6), nullptr);
    EXPECT_EQ(waits.MarkAt(2, 4), nullptr);
    EXPECT_EQ(waits.MarkAt(3, 4)->color.a, 0);

    play.Runner().Drag(play.ScreenPointOf(3, 1), play.ScreenPointOf(3, 0));
    play.Runner().Step(2 * FRAMES_PER_SECOND);
    ASSERT_EQ(play.JewelAt(3, 4), nullptr);
    EXPECT_FLOAT_EQ(waits.MarkAt(3, 4)->color.a, LockWait::MARK_ALPHA);
    EXPECT_EQ(waits.MarkAt(3, 0)->color.a, 0);
}

} // namespace
