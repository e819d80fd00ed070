/*
 * Covers the life of a jewel on the board: finding lines, choosing the best group, refused swaps,
 * falling, landing and destruction. The match tests write kinds into a quiet board and call the
 * scans and checks directly, without stepping frames. The falling tests step a headless runner
 * frame by frame, because the tables change at once while the object moves, bounces and disappears
 * later. A jewel that has left the board must therefore do nothing more to the square it was
 * heading for.
 */
#include "board/CellObj.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "board/Supporter.hpp"
#include "board/Ulti.hpp"
#include "engine/Animation.hpp"
#include "engine/Collider2D.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace glimmerix;

namespace {

// A board without any line of three: every test draws its lines into it.
constexpr const char* QUIET =
    "0 1 2 3 4 5 0\n"
    "2 3 4 5 0 1 2\n"
    "4 5 0 1 2 3 4\n"
    "0 1 2 3 4 5 0\n"
    "2 3 4 5 0 1 2\n"
    "4 5 0 1 2 3 4\n"
    "0 1 2 3 4 5 0\n"
    "2 3 4 5 0 1 2\n"
    "4 5 0 1 2 3 4";

// A board of plain cells with two exceptions in the bottom row: ice at (0, 0) and a hole at (6,
// 0).
struct MatchRules : ::testing::Test {
    PlayFixture play{{.level = "4",
        .levelText = PlayFixture::LevelText("1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "15 1 1 1 1 1 0")}};
    MatchRules()
    {
        play.OpenAndSettle();
        play.LayJewels(QUIET);
    }

    JewelObj& At(int x, int y) { return *play.JewelAt(x, y); }
    // Changes kinds only and starts no check, so lines can stand on the board unresolved. The
    // quiet board uses kinds 0 to 5, so 7 and 8 match nothing but the jewels set here.
    void Set(std::initializer_list<std::pair<int, int>> cells, int kind)
    {
        for (auto [x, y] : cells) {
            At(x, y).jewel.JewelType = kind;
        }
    }
    // Turns a list into text in its own order, so one comparison checks both the members and their
    // sequence.
    std::string Positions(const JewelList& list)
    {
        std::string out;
        for (const JewelObj* j : list) {
            out += "(" + std::to_string(static_cast<int>(j->jewel.JewelPosition.x)) + ","
                   + std::to_string(static_cast<int>(j->jewel.JewelPosition.y)) + ")";
        }
        return out;
    }
};

TEST_F(MatchRules, ScansRunNearestFirstAndStopAtOtherKindsEffectsAndTheMoversOwnCell)
{
    Set({{1, 4}, {2, 4}, {4, 4}, {5, 4}, {6, 4}}, 7);
    JewelObj& centre = At(3, 4);
    // The scan uses the position and kind it is given. The jewel at (3, 4) itself was not set to
    // 7, which does not matter.
    EXPECT_EQ(Positions(centre.GetLeft({3, 4}, 7)), "(2,4)(1,4)");
    EXPECT_EQ(Positions(centre.GetRight({3, 4}, 7)), "(4,4)(5,4)(6,4)");
    EXPECT_EQ(Positions(centre.GetTop({3, 4}, 7)), "");
    // As if the jewel at (3, 5) moved down: its own cell cuts the column.
    Set({{3, 5}, {3, 6}}, 7);
    EXPECT_EQ(Positions(At(3, 5).GetTop({3, 4}, 7)), "");
    // Asked by the jewel below, the same column counts, because (3, 5) is not that jewel's own
    // cell.
    EXPECT_EQ(Positions(At(3, 3).GetTop({3, 4}, 7)), "(3,5)(3,6)");
    // The iced cell at (0, 0) is never part of a line.
    Set({{0, 0}, {1, 0}}, 8);
    EXPECT_EQ(Positions(At(2, 0).GetLeft({2, 0}, 8)), "(1,0)");
    EXPECT_TRUE(At(0, 0).GetLeft({0, 0}, 8).Empty());
}

// A row or column counts only if it adds at least two others; the jewel itself is counted once. An
// L has 2 + 2 + 1 = 5, one neighbour each way leaves just 1, and a row pair with a single jewel
// above gives 3.
TEST_F(MatchRules, GroupSizesOfLinesAndCrossings)
{
    struct Case {
        const char* shape;
        std::initializer_list<std::pair<int, int>> others;
        int size;
    };
    const Case cases[] = {
        {"line of three", {{2, 4}, {4, 4}}, 3},
        {"line of four", {{1, 4}, {2, 4}, {4, 4}}, 4},
        {"A A J A A", {{1, 4}, {2, 4}, {4, 4}, {5, 4}}, 5},
        {"L: two left, two above", {{1, 4}, {2, 4}, {3, 5}, {3, 6}}, 5},
        {"T: one each side, two below", {{2, 4}, {4, 4}, {3, 3}, {3, 2}}, 5},
        {"cross of three and three", {{2, 4}, {4, 4}, {3, 3}, {3, 5}}, 5},
        {"a single neighbour each way", {{2, 4}, {3, 5}}, 1},
        {"pair on one side only", {{1, 4}, {2, 4}, {3, 5}}, 3},
    };
    for (const Case& c : cases) {
        // Laid anew for each shape, or the 7s of the previous one would enlarge the group.
        play.LayJewels(QUIET);
        Set({{3, 4}}, 7);
        Set(c.others, 7);
        EXPECT_EQ(At(3, 4).getListcount(), c.size) << c.shape;
    }
}

TEST_F(MatchRules, TheGroupRunsRowRightToLeftThenTheJewelThenTheColumnTopDown)
{
    Set({{2, 4}, {3, 4}, {4, 4}, {3, 5}, {3, 6}, {3, 3}}, 7);
    // Each half is the nearest-first scan of one side reversed, followed by the scan of the other
    // side. For the column that is (3,6)(3,5) from above and then (3,3) from below.
    EXPECT_EQ(Positions(At(3, 4).getList()), "(4,4)(2,4)(3,4)(3,6)(3,5)(3,3)");
    EXPECT_EQ(Positions(Ulti::ListPlus(At(3, 4).GetLeft({3, 4}, 7), At(3, 4).GetRight({3, 4}, 7), nullptr)),
        "(2,4)(4,4)");
}

TEST_F(MatchRules, ListPlusJoinsTheFirstHalfReversedTheCentreAndTheSecondHalf)
{
    JewelList first;
    first.Add(&At(0, 0));
    first.Add(&At(1, 0));
    JewelList second;
    second.Add(&At(2, 0));
    // The first list is reversed because scans run outwards: the far end then comes first and the
    // two sides read as one line. A null centre is left out instead of being added as an empty
    // entry.
    EXPECT_EQ(Positions(Ulti::ListPlus(first, second, &At(3, 0))), "(1,0)(0,0)(3,0)(2,0)");
    EXPECT_EQ(Positions(Ulti::ListPlus(first, second, nullptr)), "(1,0)(0,0)(2,0)");
}

TEST_F(MatchRules, MulticolorJewelsMatchEachOtherLikeAColour)
{
    Set({{2, 6}, {3, 6}, {4, 6}}, Jewel::MULTICOLOR);
    EXPECT_EQ(At(3, 6).getListcount(), 3);
}

TEST_F(MatchRules, ALineWithAnIcedEndMakesNoMatch)
{
    Set({{0, 0}, {1, 0}, {2, 0}}, 7);
    // The scan to the left takes (1, 0) and stops at the ice. One neighbour is too few, so the
    // jewel stays alone and unchecked.
    At(2, 0).RuleChecker();
    EXPECT_FALSE(At(2, 0).Checked);
    EXPECT_EQ(At(2, 0).getListcount(), 1);
}

TEST_F(MatchRules, TheBestGroupIsTheLargestAndTiesGoToTheEarlierMember)
{
    // A row of three through (3, 4); (4, 4) also heads a column of three.
    Set({{2, 4}, {3, 4}, {4, 4}, {4, 5}, {4, 6}}, 7);
    JewelObj& landed = At(3, 4);
    const JewelList row = landed.getList();
    ASSERT_EQ(Positions(row), "(4,4)(2,4)(3,4)");
    // The jewel at (4, 4) has two to its left and two above, 5 with itself, which beats the 3 of
    // the landed jewel. Its group replaces the whole list.
    EXPECT_EQ(Positions(landed.listProcess(row)), "(3,4)(2,4)(4,4)(4,6)(4,5)");

    // Two members with groups of three: the first one listed decides.
    play.LayJewels(QUIET);
    Set({{2, 4}, {3, 4}, {4, 4}}, 7);
    const JewelList tie = landed.getList();
    // The row lists (4, 4) first and all three members have groups of 3. A later group of equal
    // size must not replace it.
    EXPECT_EQ(Positions(landed.listProcess(tie)), Positions(At(4, 4).getList()));

    // A member whose own landing already resolved counts with the whole list.
    play.LayJewels(QUIET);
    Set({{2, 4}, {3, 4}, {4, 4}, {4, 5}, {4, 6}, {4, 7}}, 7);
    // The marked member counts as 3, the length of the list it is in. The group of (4, 4) has 2 in
    // the row, 3 above and itself, so its 6 still wins.
    At(2, 4).Checked = true;
    const JewelList shortRow = landed.getList();
    EXPECT_EQ(Positions(landed.listProcess(shortRow)), Positions(At(4, 4).getList()));
    EXPECT_EQ(At(4, 4).getListcount(), 6);
}

TEST_F(MatchRules, ARefusedSwapNudgesTowardThePartnerUnlessAReshuffleIsPending)
{
    struct Case {
        int x;
        int y;
        const char* clip;
    };
    for (const Case c : {Case{3, 5, JewelObj::CLIP_MOVEBACK_UP}, Case{3, 3, JewelObj::CLIP_MOVEBACK_DOWN},
             Case{4, 4, JewelObj::CLIP_MOVEBACK_RIGHT}, Case{2, 4, JewelObj::CLIP_MOVEBACK_LEFT}}) {
        JewelObj& jewel = At(3, 4);
        auto* animation = jewel.Object().Child(0)->GetComponent<eng::Animation>();
        // A clip left running from the previous case would make the check below pass or fail for
        // the wrong reason.
        animation->Stop();
        jewel.SetBackAnimation(At(c.x, c.y).Object());
        EXPECT_TRUE(animation->IsPlaying(c.clip)) << c.clip;
        // The nudge is played on the picture child; the jewel's place on the board must not
        // change.
        EXPECT_EQ(jewel.jewel.JewelPosition, (eng::Vec2{3, 4}));
        animation->Stop();
        Supporter::sp->isNomove = true;
        jewel.SetBackAnimation(At(c.x, c.y).Object());
        EXPECT_FALSE(animation->IsPlaying()) << c.clip;
        // The supporter is shared, so the flag has to be cleared before the next case expects a
        // nudge.
        Supporter::sp->isNomove = false;
    }
}

TEST_F(MatchRules, ALandingCheckMarksTheJewelThatResolvedAMatch)
{
    Set({{2, 4}, {3, 4}, {4, 4}}, 7);
    JewelObj& landed = At(3, 4);
    landed.RuleChecker();
    EXPECT_TRUE(landed.Checked);
    // The group went to the controller, which destroyed it.
    EXPECT_EQ(play.JewelAt(3, 4), nullptr);
    // A jewel without a line stays unmarked, which shows that the mark records a match and not
    // just a check.
    At(0, 8).RuleChecker();
    EXPECT_FALSE(At(0, 8).Checked);
}

struct Falls : ::testing::Test {
    // Column 2 has a hole at row 3; column 4 a lock at row 2.
    PlayFixture play{{.level = "4",
        .levelText = PlayFixture::LevelText("1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n1 1 1 1 1 1 1\n"
                                            "1 1 1 1 1 1 1\n1 1 0 1 1 1 1\n1 1 1 1 14 1 1\n1 1 1 1 1 1 1\n"
                                            "1 1 1 1 1 1 1")}};
    // Lays jewels with free squares below: column 2 is empty in rows 0 to 2 under the hole, column
    // 4 in rows 0 and 1 under the lock.
    Falls()
    {
        play.OpenAndSettle();
        play.LayJewels("0 1 2 3 4 5 0\n"
                       "2 3 4 5 0 1 2\n"
                       "4 5 0 1 2 3 4\n"
                       "0 1 2 3 4 5 0\n"
                       "2 3 4 5 0 1 2\n"
                       "4 5 x 1 2 3 4\n"
                       "0 1 . 3 4 5 0\n"
                       "2 3 . 5 . 1 2\n"
                       "4 5 . 1 . 3 4");
    }
    // As the drop does it: bottom-up, jewels in locked cells stay.
    void DropColumn(int x)
    {
        // The order matters: a jewel looks for the lowest free square, so those below it must have
        // moved already.
        for (int y = 0; y < 9; ++y) {
            JewelObj* j = play.JewelAt(x, y);
            if (j && play.CellAt(x, y)->cell.CellEffect != Cell::LOCK) {
                j->getNewPosition();
            }
        }
    }
};

TEST_F(Falls, AJewelFallsThroughAHoleToTheLowestFreeCell)
{
    JewelObj* above = play.JewelAt(2, 4);
    DropColumn(2);
    EXPECT_EQ(play.JewelAt(2, 0), above);
    EXPECT_EQ(above->jewel.JewelPosition, (eng::Vec2{2, 0}));
    // Column 2 had five jewels in rows 4 to 8. They now fill rows 0, 1, 2, 4 and 5, passing over
    // the hole at 3, so the top three rows show it empty. Each row takes eight characters with its
    // newline.
    EXPECT_EQ(play.Diagram().substr(0, 24), "01.3450\n23.5012\n45.1234\n");
    // The tables change at once; the object falls 4 units at 8 a second.
    const eng::Collider2D& collider = Required(above->Object().GetComponent<eng::Collider2D>());
    // The collider stays off through the fall and the bounce, and comes back only JewelObj::DELAY
    // after landing, so the jewel cannot be picked up before that.
    EXPECT_FALSE(collider.enabled);
    // 0.45 s covers 3.6 of the 4 units; the remaining 0.05 s covers the last 0.4.
    play.Runner().StepSeconds(0.45);
    EXPECT_GT(above->Object().LocalPosition().y, 0.1f);
    play.Runner().StepSeconds(0.05);
    EXPECT_FLOAT_EQ(above->Object().LocalPosition().y, 0);
    EXPECT_TRUE(Required(above->render->Object().GetComponent<eng::Animation>()).IsPlaying(JewelObj::CLIP_BOUNCE));
    EXPECT_FALSE(collider.enabled);
    play.Runner().StepSeconds(JewelObj::DELAY);
    EXPECT_TRUE(collider.enabled);
}

TEST_F(Falls, AFallShorterThanTheLandingToleranceLandsInItsFirstStep)
{
    JewelObj& jewel = *play.JewelAt(5, 5);
    jewel.Object().SetLocalPosition({5, 5.05f, 0});
    jewel.StartRoutine(Ulti::IEDrop(&jewel.Object(), {5, 5}, GameController::DROP_SPEED));
    // No frame is stepped in between, so the routine has to do its first step, including the
    // landing, inside StartRoutine.
    EXPECT_EQ(jewel.Object().LocalPosition(), (eng::Vec3{5, 5, 0}));
    EXPECT_TRUE(Required(jewel.render->Object().GetComponent<eng::Animation>()).IsPlaying(JewelObj::CLIP_BOUNCE));
}

TEST_F(Falls, NothingFallsThroughALockAndTheLockedJewelStays)
{
    JewelObj* locked = play.JewelAt(4, 2);
    JewelObj* aboveLock = play.JewelAt(4, 3);
    DropColumn(4);
    // The lock's square is occupied and cannot be passed, so the jewel above keeps its place and
    // rows 0 and 1 stay empty.
    EXPECT_EQ(play.JewelAt(4, 2), locked);
    EXPECT_EQ(play.JewelAt(4, 3), aboveLock);
    EXPECT_EQ(play.JewelAt(4, 0), nullptr);
    EXPECT_EQ(play.JewelAt(4, 1), nullptr);
}

TEST_F(Falls, AJewelDestroyedWhileFallingNeverLands)
{
    JewelObj* above = play.JewelAt(2, 4);
    // These references turn empty when their target is deleted, which lets the loop below run
    // until the object is gone without touching a dead one.
    const eng::Ref<eng::SceneObject> object = above->Object();
    const eng::Ref<eng::Animation> picture = above->render->Object().GetComponent<eng::Animation>();
    DropColumn(2);
    play.Runner().StepSeconds(0.1);
    above->Destroy();
    float lowest = object->LocalPosition().y;
    while (object) {
        lowest = object->LocalPosition().y;
        EXPECT_FALSE(picture->IsPlaying(JewelObj::CLIP_BOUNCE));
        play.Runner().Step();
    }
    // After 0.1 s the jewel has fallen 0.8 of its 4 units. Had the fall gone on after Destroy, it
    // would have come close to row 0.
    EXPECT_GT(lowest, 0.1f);
}

TEST_F(Falls, AJewelAbsorbedWhileFallingLeavesTheJewelThatTookItsCellAlone)
{
    JewelObj* falling = play.JewelAt(2, 4);
    DropColumn(2);
    // Close enough to the bottom to land before its merge slide begins.
    play.Runner().StepSeconds(0.4);
    falling->ReGroup({5, 5});
    // The refill puts another jewel where the absorbed one was going, with a
    // line of the absorbed jewel's kind on either side of it.
    JewelSpawner& spawner = *JewelSpawner::spawn;
    JewelObj* newcomer = play.JewelAt(6, 8);
    // Objects and scripts are kept in two tables that must agree, so the newcomer is taken out of
    // both and entered in both, along with its own position.
    spawner.JewelGrib[6][8] = nullptr;
    spawner.JewelGribScript[6][8] = nullptr;
    spawner.JewelGrib[2][0] = &newcomer->Object();
    spawner.JewelGribScript[2][0] = newcomer;
    newcomer->jewel.JewelPosition = {2, 0};
    // A different kind, so the newcomer forms no line itself. If the absorbed jewel still ran its
    // landing check, it would match its two neighbours here and take the newcomer with them.
    newcomer->jewel.JewelType = (falling->jewel.JewelType + 1) % 6;
    play.JewelAt(1, 0)->jewel.JewelType = falling->jewel.JewelType;
    play.JewelAt(3, 0)->jewel.JewelType = falling->jewel.JewelType;

    play.Runner().StepSeconds(1);
    // Long enough for the old fall, the merge slide and a landing check to have happened.
    EXPECT_EQ(play.JewelAt(2, 0), newcomer);
}

// A plain board whose column 3 holds only a 6 on the bottom row, with 6s at
// (1, 0) and (2, 1): dragging (2, 1) onto (2, 0) lines up the bottom row.
struct FallsUnderASwap : ::testing::Test {
    // Per frame at the drop speed, with room for rounding.
    static constexpr float MAX_STEP = GameController::DROP_SPEED / 60.0f * 1.001f;

    PlayFixture play{{.level = "4", .levelText = PlayFixture::FullBoard()}};
    FallsUnderASwap()
    {
        play.OpenAndSettle();
        play.LayJewels(PlayFixture::QuietDiagram({{3, 0, '6'}, {1, 0, '6'}, {2, 1, '6'}, {3, 1, '.'}, {3, 2, '.'},
            {3, 3, '.'}, {3, 4, '.'}, {3, 5, '.'}, {3, 6, '.'}, {3, 7, '.'}, {3, 8, '.'}}));
    }
    // A real drag through screen input, so the swap, its match check and the following drop run as
    // they do in play.
    void LineUpTheBottomRow() { play.Runner().Drag(play.ScreenPointOf(2, 1), play.ScreenPointOf(2, 0)); }
    static bool Bouncing(const JewelObj& jewel)
    {
        return Required(jewel.render->Object().GetComponent<eng::Animation>()).IsPlaying(JewelObj::CLIP_BOUNCE);
    }
};

TEST_F(FallsUnderASwap, AJewelDestroyedLateInItsFallStopsWhereItIsWithoutItsBounce)
{
    // The 6 falls from row 7 onto the bottom row: 7 cells, 53 frames.
    play.LayJewels(PlayFixture::QuietDiagram({{3, 0, '.'}, {1, 0, '6'}, {2, 1, '6'}, {3, 1, '.'}, {3, 2, '.'},
        {3, 3, '.'}, {3, 4, '.'}, {3, 5, '.'}, {3, 6, '.'}, {3, 7, '6'}, {3, 8, '.'}}));
    JewelObj& falling = *play.JewelAt(3, 7);
    const eng::Ref<eng::SceneObject> object = falling.Object();
    GameController::action->drop->Drop();
    // The table names the new square as soon as Drop returns, long before the object arrives
    // there.
    ASSERT_EQ(play.JewelAt(3, 0), &falling);
    // The swap's line takes it about 45 frames in, so its object would still
    // be there when it reached the bottom.
    play.Runner().Step(40);
    LineUpTheBottomRow();
    // Stops in the frame in which the jewel leaves its table slot. Its object remains for a while,
    // and that time is what the loop below watches.
    ASSERT_TRUE(play.Runner().StepUntil([&] { return !falling.OnBoard(); }, 60));
    const float stoppedAt = object->LocalPosition().y;
    EXPECT_GT(stoppedAt, Ulti::LANDING_TOLERANCE);
    float lowest = stoppedAt;
    bool bounced = false;
    while (object) {
        lowest = std::min(lowest, object->LocalPosition().y);
        // The jewel may only be read while its object exists, which the loop condition ensures.
        bounced = bounced || Bouncing(falling);
        play.Runner().Step();
    }
    // Equal to the height at removal, so the object did not sink any further once it was off the
    // board.
    EXPECT_FLOAT_EQ(lowest, stoppedAt);
    EXPECT_FALSE(bounced);
}

TEST_F(FallsUnderASwap, ADropWhileAJewelFallsGivesItANewTargetAtTheSameSpeedAndOneLanding)
{
    // The swap starts now; the refill's first jewel of column 3 falls from
    // height 10 onto row 1 for 68 frames, and the swap's own drop, well
    // before it is down, sends it on to row 0.
    LineUpTheBottomRow();
    play.Runner().Step(2);
    GameController::action->drop->Spawn();
    JewelObj& falling = *play.JewelAt(3, 1);
    const eng::Ref<eng::SceneObject> object = falling.Object();
    float last = object->LocalPosition().y;
    float fastest = 0;
    float rise = 0;
    bool retargeted = false;
    int landings = 0;
    bool bounced = false;
    for (int frame = 0; frame < 120 && object; ++frame) {
        play.Runner().Step();
        const float y = object->LocalPosition().y;
        // The largest fall in one frame. If the old drop kept running beside the new one, both
        // would move the jewel and this would be about twice the allowed step.
        fastest = std::max(fastest, last - y);
        rise = std::max(rise, y - last);
        // Shows that the new target was set while the jewel was still clearly above row 1;
        // otherwise the test would prove nothing about a change in mid-fall.
        retargeted = retargeted || (falling.jewel.JewelPosition.y == 0 && y > 1 + Ulti::LANDING_TOLERANCE);
        // Counts only the change from not bouncing to bouncing, so one clip that lasts many frames
        // is one landing.
        landings += Bouncing(falling) && !bounced ? 1 : 0;
        bounced = Bouncing(falling);
        last = y;
    }
    EXPECT_LE(fastest, MAX_STEP);
    EXPECT_EQ(rise, 0);
    EXPECT_TRUE(retargeted) << "the second drop came after the landing";
    EXPECT_EQ(play.JewelAt(3, 0), &falling);
    EXPECT_FLOAT_EQ(last, 0);
    EXPECT_EQ(landings, 1);
}

TEST_F(Falls, AJewelThatMatchesOnLandingStaysUntouchable)
{
    JewelObj* falling = play.JewelAt(2, 4);
    // The falling jewel will land on (2, 0) between these two and complete a row of three.
    play.JewelAt(1, 0)->jewel.JewelType = falling->jewel.JewelType;
    play.JewelAt(3, 0)->jewel.JewelType = falling->jewel.JewelType;
    const eng::Ref<eng::Collider2D> collider = falling->Object().GetComponent<eng::Collider2D>();
    DropColumn(2);
    play.Runner().StepUntil([&] { return !falling->OnBoard(); }, 120);
    play.Runner().StepSeconds(JewelObj::DELAY);
    // After this delay a normal landing turns the collider on again. Here it must be off, or
    // already deleted with the jewel.
    EXPECT_TRUE(!collider || !collider->enabled);
}

TEST_F(Falls, ADestroyedJewelLeavesAtOnceTakesALayerAndGoesAfterItsCrashAndThreeFrames)
{
    CellObj& cell = *play.CellAt(1, 1);
    // Gives the cell one layer to lose, so the effect on the cell can be seen.
    cell.cell.CellType = 2;
    JewelObj* jewel = play.JewelAt(1, 1);
    const eng::Ref<eng::SceneObject> object = jewel->Object();
    eng::SceneObject* crash = EffectSpawner::effect->JewelCrashArray[1][1];
    // Set to 0 so that the moment the crash pushes the drop back shows up as a value above 0.
    GameController::action->drop->DELAY = 0;
    jewel->Destroy();
    EXPECT_EQ(play.JewelAt(1, 1), nullptr);
    EXPECT_EQ(JewelSpawner::spawn->JewelGrib[1][1], nullptr);
    // Slot, collider and cell layer all change inside Destroy, before any frame has passed.
    EXPECT_FALSE(Required(jewel->Object().GetComponent<eng::Collider2D>()).enabled);
    EXPECT_EQ(cell.cell.CellType, 1);

    const uint64_t destroyedAt = PlayFixture::Frame();
    play.Runner().StepUntil([&] { return GameController::action->drop->DELAY > 0; }, 60);
    // 0.2 s: the crash effect restarts and the drop is pushed back.
    EXPECT_EQ(PlayFixture::Frame() - destroyedAt, 12u);
    EXPECT_TRUE(Required(crash->GetComponent<eng::Animation>()).IsPlaying());
    // Then score, combo and removal at the ends of three frames in a row.
    EXPECT_TRUE(object);
    play.Runner().Step();
    // The combo timer has just been restarted, so it still holds its full value. This is frame 13,
    // and the object goes in frame 14.
    EXPECT_EQ(EffectSpawner::effect->ComboCountdown, EffectSpawner::effect->REFRESH_COMBO_TIME);
    EXPECT_TRUE(object);
    play.Runner().Step();
    EXPECT_FALSE(object);
}

} // namespace
