/*
 * Steps a running play frame by frame to check the refill after jewels are destroyed. Arming the
 * drop starts a countdown; when it ends, one cycle lets columns fall, creates new jewels, hands
 * out pending extras and switches the driver off. A check for possible moves follows later and
 * either reshuffles the board or ends the game, depending on the mode. QuietDiagram lays a board
 * without any move, so the outcome of that check is known. Times are counted in frames at sixty a
 * second.
 */
#include "board/CellObj.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "board/Supporter.hpp"
#include "engine/Animation.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "rules/Timer.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glimmerix;

namespace {

// Member order matters here: play is built first, Open settles it while setting controller, and
// only then is drop read from the global controller.
struct Refill {
    PlayFixture play;
    GameController& controller;
    SpawnController& drop;

    explicit Refill(std::string levelText = PlayFixture::FullBoard(), uint8_t mode = PLayerInfo::MAP_MODE)
        : play({.level = "4", .levelText = std::move(levelText), .mode = mode}), controller(Open(play)),
          drop(*GameController::action->drop)
    {
    }
    static GameController& Open(PlayFixture& fixture)
    {
        fixture.OpenAndSettle();
        return *GameController::action;
    }

    // A destruction the way a match makes one: the drop armed, the jewels gone.
    void Destroy(std::initializer_list<std::pair<int, int>> cells)
    {
        controller.dropjewel();
        for (auto [x, y] : cells) {
            play.JewelAt(x, y)->Destroy();
        }
    }
    // The driver turns itself off once its cycle has run, so that is the sign to wait for. The
    // default limit of 120 frames is two seconds.
    bool StepUntilDropped(int frames = 120)
    {
        return play.Runner().StepUntil([&] { return !drop.Enabled(); }, frames);
    }
    static bool Shown(const eng::SceneObject* object) { return object->ActiveSelf(); }
};

TEST(SpawnControllerTest, TheDriverIsOffWhenTheScreenStartsAndCountsDownOnlyWhileArmed)
{
    Refill refill;
    EXPECT_FALSE(refill.drop.Enabled());
    // A second of idle frames must not arm the driver by itself.
    refill.play.Runner().Step(60);
    EXPECT_FALSE(refill.drop.Enabled());
    refill.controller.dropjewel();
    EXPECT_TRUE(refill.drop.Enabled());
    EXPECT_FLOAT_EQ(refill.drop.DELAY, GameController::DROP_DELAY);
}

TEST(SpawnControllerTest, TwoDestructionsThreeTenthsApartLeadToOneCycleHalfASecondAfterTheSecond)
{
    Refill refill;
    refill.play.LayJewels(PlayFixture::QuietDiagram());
    const uint64_t first = PlayFixture::Frame();
    refill.Destroy({{1, 1}});
    refill.play.Runner().StepSeconds(0.3);
    refill.Destroy({{5, 1}});
    // The second one reaches its power step 0.2 s later; the cycle comes 0.5 s after that.
    ASSERT_TRUE(refill.StepUntilDropped());
    // In frames: 0.3 s is 18, 0.2 s is 12 and 0.5 s is 30, so the cycle comes at frame 60. By the
    // same sum the first destruction alone would be due at 12 + 30 = 42, which shows that the
    // second one restarts the wait.
    EXPECT_EQ(PlayFixture::Frame() - first, 18u + 12u + 30u);
    EXPECT_NE(refill.play.JewelAt(1, 8), nullptr);
    EXPECT_NE(refill.play.JewelAt(5, 8), nullptr);
    // Another half second passes without the driver being armed again, so both columns were served
    // by the one cycle.
    refill.play.Runner().Step(30);
    EXPECT_FALSE(refill.drop.Enabled());
}

TEST(SpawnControllerTest, AColumnFallsThreeUnitsAndNewJewelsFromTenElevenTwelveLandInTheTopRows)
{
    Refill refill;
    refill.play.LayJewels(PlayFixture::QuietDiagram());
    // Holds the six jewels from rows 3 to 8, so above[0] is the one expected to land in row 0.
    std::vector<JewelObj*> above;
    for (int y = 3; y < 9; ++y) {
        above.push_back(refill.play.JewelAt(3, y));
    }
    refill.Destroy({{3, 0}, {3, 1}, {3, 2}});
    ASSERT_TRUE(refill.StepUntilDropped());
    // The grid already names the final cells at this point, although the jewels are still on their
    // way down.
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(refill.play.JewelAt(3, y), above[static_cast<size_t>(y)]) << y;
    }
    // Each new jewel took its first step of the fall as it was made.
    const float step = GameController::DROP_SPEED * eng::Time::SmoothDeltaTime();
    std::vector<const JewelObj*> added;
    for (int y = 6; y < 9; ++y) {
        const JewelObj* jewel = refill.play.JewelAt(3, y);
        ASSERT_NE(jewel, nullptr);
        // A new jewel starts four units above its cell: row 6 from 10, row 7 from 11 and row 8
        // from 12, less the one step already taken.
        EXPECT_NEAR(jewel->Object().LocalPosition().y, static_cast<float>(y + 4) - step, 1e-4f) << y;
        EXPECT_TRUE(jewel->render->enabled);
        added.push_back(jewel);
    }
    // A column that lost nothing does not move.
    EXPECT_EQ(refill.play.JewelAt(2, 8)->Object().LocalPosition().y, 8);

    // Four units at eight a second, the old ones three: all rest by 0.5 s.
    refill.play.Runner().StepSeconds(0.5);
    for (int y = 0; y < 9; ++y) {
        EXPECT_FLOAT_EQ(refill.play.JewelAt(3, y)->Object().LocalPosition().y, static_cast<float>(y)) << y;
    }
}

TEST(SpawnControllerTest, NothingIsCreatedUnlessPlayingButTheMoveCheckStillRuns)
{
    Refill refill;
    refill.play.LayJewels(PlayFixture::QuietDiagram());
    // Set before the destruction, so the whole cycle runs in a state other than playing.
    refill.controller.GameState = Timer::WIN;
    refill.Destroy({{3, 0}, {3, 1}, {3, 2}});
    ASSERT_TRUE(refill.StepUntilDropped());
    for (int y = 6; y < 9; ++y) {
        EXPECT_EQ(refill.play.JewelAt(3, y), nullptr) << y;
    }
    // The move check runs on its own delay after the cycle, so the result can only be read after
    // this wait.
    refill.play.Runner().StepSeconds(SpawnController::NO_MOVE_CHECK_DELAY);
    EXPECT_TRUE(Supporter::sp->isNomove);
    EXPECT_TRUE(Refill::Shown(Timer::timer->NoSelect));
}

TEST(SpawnControllerTest, NoJewelIsMadeAtOrBelowAColumnsHighestLock)
{
    Refill refill(PlayFixture::FullBoardWith({{3, 4, 14}}));
    // Column 3 keeps one jewel below the lock, at row 3, and those above it from row 5 up. The
    // gaps are laid directly, so arming the drop is enough and nothing has to be destroyed.
    refill.play.LayJewels(PlayFixture::QuietDiagram({{3, 0, '.'}, {3, 1, '.'}, {3, 2, '.'}, {3, 4, '.'}}));
    const JewelObj* aboveLockBefore = refill.play.JewelAt(3, 5);
    refill.controller.dropjewel();
    ASSERT_TRUE(refill.StepUntilDropped());
    // The jewel between the lock and the floor falls; the one above the lock stays.
    EXPECT_NE(refill.play.JewelAt(3, 0), nullptr);
    // The jewel from row 3 has moved to row 0, leaving rows 1 to 3 empty with nothing made to fill
    // them; the lock's cell stays empty too.
    for (int y : {1, 2, 3, 4}) {
        EXPECT_EQ(refill.play.JewelAt(3, y), nullptr) << y;
    }
    EXPECT_EQ(refill.play.JewelAt(3, 5), aboveLockBefore);
}

TEST(SpawnControllerTest, APendingBonusPowerIsHandedOutAtTheEndOfTheRefill)
{
    Refill refill;
    refill.play.LayJewels(PlayFixture::QuietDiagram());
    refill.controller.isAddPower = true;
    refill.Destroy({{3, 0}});
    ASSERT_TRUE(refill.StepUntilDropped());
    EXPECT_FALSE(refill.controller.isAddPower);
    int powered = 0;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int power = refill.play.JewelAt(x, y)->jewel.JewelPower;
            // The conditional applies to the whole either-or test, so a jewel with one of the two
            // line powers adds 1. Reading all 63 cells relies on the refill having left none
            // empty.
            powered += power == GameController::ROW_LIGHTING || power == GameController::COLLUMN_LIGHTING ? 1 : 0;
        }
    }
    EXPECT_EQ(powered, 1);
}

TEST(SpawnControllerTest, AboutOneNewJewelInAHundredCarriesTheTimePowerInMapModeOnly)
{
    for (const uint8_t mode : {PLayerInfo::MAP_MODE, PLayerInfo::CLASSIC_MODE}) {
        Refill refill(PlayFixture::FullBoard(), mode);
        int made = 0;
        int timed = 0;
        for (int round = 0; round < 100; ++round) {
            // The top row is emptied again each round, so every column gets exactly one new jewel,
            // at row 8.
            refill.play.LayJewels(PlayFixture::QuietDiagram({{0, 8, '.'}, {1, 8, '.'}, {2, 8, '.'}, {3, 8, '.'},
                {4, 8, '.'}, {5, 8, '.'}, {6, 8, '.'}}));
            // Calling Spawn directly makes the jewels without stepping any frames.
            refill.drop.Spawn();
            for (int x = 0; x < 7; ++x) {
                const JewelObj& jewel = *refill.play.JewelAt(x, 8);
                ++made;
                if (jewel.jewel.JewelPower == GameController::TIME) {
                    ++timed;
                    EXPECT_EQ(jewel.Object().Child(0)->Child(0)->Name(), "Clock");
                }
            }
        }
        if (mode == PLayerInfo::MAP_MODE) {
            // 100 rounds of seven jewels make 700, so about seven timed ones are expected. The
            // bounds are wide because the draws are random.
            EXPECT_GT(timed, 0);
            EXPECT_LT(timed, 20) << made;
        } else {
            EXPECT_EQ(timed, 0);
        }
    }
}

TEST(SpawnControllerTest, WithoutAMoveTheMapBoardIsReshuffledAroundTheStarWhichKeepsItsIdentity)
{
    Refill refill;
    refill.play.LayJewels(PlayFixture::QuietDiagram({{3, 8, 'S'}}));
    JewelObj& star = *refill.play.JewelAt(3, 8);
    // These references turn empty when their object is destroyed, which is how the replacement is
    // noticed later. Row 8 is left out because the star stands there.
    std::vector<eng::Ref<eng::SceneObject>> before;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 8; ++y) {
            before.emplace_back(refill.play.JewelAt(x, y)->Object());
        }
    }
    // Valid only until the reshuffle destroys this jewel; after that the cell has to be read
    // again.
    const JewelObj& sample = *refill.play.JewelAt(0, 0);
    const uint64_t armed = PlayFixture::Frame();
    // With no delay the cycle runs on the next frame, and the move check follows 30 frames later,
    // which gives the 1 + 30 below.
    refill.drop.DELAY = 0;
    refill.drop.SetEnabled(true);
    ASSERT_TRUE(refill.play.Runner().StepUntil([&] { return Refill::Shown(Timer::timer->Nomove); }, 60));
    const uint64_t checked = PlayFixture::Frame();
    EXPECT_EQ(checked - armed, 1u + 30u);
    EXPECT_TRUE(Refill::Shown(Timer::timer->NoSelect));
    EXPECT_TRUE(Required(sample.render->Object().GetComponent<eng::Animation>()).IsPlaying(JewelObj::CLIP_DISABLE));

    // The old jewels stay for 41 frames and are gone on the 42nd, 0.7 s after the message appears.
    // Checking both sides pins the exact frame.
    refill.play.Runner().Step(41);
    EXPECT_TRUE(before[0]);
    refill.play.Runner().Step();
    for (const auto& old : before) {
        EXPECT_FALSE(old);
    }
    // The same object must still be in the cell and registered as the star, not a new star in its
    // place.
    EXPECT_EQ(refill.play.JewelAt(3, 8), &star);
    EXPECT_EQ(GameController::action->JewelStar.Get(), &star);
    EXPECT_TRUE(Supporter::sp->isNoMoreMove());
    EXPECT_TRUE(Required(refill.play.JewelAt(0, 0)->render->Object().GetComponent<eng::Animation>()).IsPlaying(
        JewelObj::CLIP_ENABLE));

    // The message and the block on selecting go away together on the 45th frame after the
    // reshuffle, 0.75 s.
    refill.play.Runner().Step(44);
    EXPECT_TRUE(Refill::Shown(Timer::timer->Nomove));
    refill.play.Runner().Step();
    EXPECT_FALSE(Refill::Shown(Timer::timer->Nomove));
    EXPECT_FALSE(Refill::Shown(Timer::timer->NoSelect));
}

TEST(SpawnControllerTest, WithoutAMoveTheClassicBoardIsBlockedAndNotReshuffled)
{
    Refill refill(PlayFixture::FullBoard(), PLayerInfo::CLASSIC_MODE);
    refill.play.LayJewels(PlayFixture::QuietDiagram());
    // Held as a reference that would turn empty if a reshuffle destroyed the jewel.
    const eng::Ref<eng::SceneObject> sample = refill.play.JewelAt(0, 0)->Object();
    refill.drop.DELAY = 0;
    refill.drop.SetEnabled(true);
    // On a map board the reshuffle would come after 1 + 30 + 42 = 73 frames, so 120 frames are
    // enough to show that it does not happen here.
    refill.play.Runner().StepSeconds(2);
    EXPECT_TRUE(Refill::Shown(Timer::timer->NoSelect));
    EXPECT_FALSE(Refill::Shown(Timer::timer->Nomove));
    EXPECT_TRUE(sample);
    EXPECT_EQ(refill.controller.GameState, Timer::LOST);
}

TEST(SpawnControllerTest, ABonusPowerAndADueStarAreBothHandedOutAtTheEndOfTheSameRefill)
{
    Refill refill;
    refill.play.LayJewels(PlayFixture::QuietDiagram());
    refill.controller.isAddPower = true;
    refill.controller.isShowStar = true;
    refill.Destroy({{3, 0}});
    ASSERT_TRUE(refill.StepUntilDropped());
    EXPECT_FALSE(refill.controller.isAddPower);
    EXPECT_FALSE(refill.controller.isShowStar);
    EXPECT_TRUE(refill.controller.isStar);
    const JewelObj* star = refill.controller.JewelStar.Get();
    ASSERT_NE(star, nullptr);
    // Only the row is fixed; the star may appear in any column of the top row.
    EXPECT_EQ(star->jewel.JewelPosition.y, 8);
    // The bonus power must not end up on the star, even though both are handed out in the same
    // refill.
    EXPECT_EQ(star->jewel.JewelPower, 0);
}

} // namespace
