/*
 * Plays single turns on a prepared board and pins each consequence to an exact frame. A test
 * builds a Turn, starts it with a swap or by destroying a powered jewel, checks the tables at
 * once, then steps to frames counted from the laid board. The runner plays 60 frames a second, so
 * 12 frames are 0.2 s and checks come in pairs, one frame before an event and on it. Board,
 * effects and clock are reached through static pointers that the opened level publishes, so a Turn
 * has to exist before they are read.
 */
#include "board/CellObj.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "board/Supporter.hpp"
#include "board/Ulti.hpp"
#include "engine/Animation.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"
#include "shell/SoundController.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

using Mark = PlayFixture::Mark;

// One opened level with a laid board; the tests play turns on it by calling
// the swap attempt the way the touch handling does.
struct Turn {
    // Must stay declared before controller: members are initialised in declaration order, and
    // Open(play) needs a finished fixture.
    PlayFixture play;
    GameController& controller;
    uint64_t start = 0;

    // The jewels are laid only after the level has settled, so they replace what it spawned.
    // Sounds are recorded from then on, which keeps the opening out of Played. The start frame is
    // read last and a swap steps nothing, so frame 0 of the turn is the frame of the swap.
    explicit Turn(std::initializer_list<Mark> jewels, std::string levelText = PlayFixture::FullBoard())
        : play({.level = "4", .levelText = std::move(levelText)}), controller(Open(play))
    {
        play.LayJewels(PlayFixture::QuietDiagram(jewels));
        play.RecordSounds();
        start = PlayFixture::Frame();
    }
    // Static because it runs while the Turn is still being built. The returned reference is good
    // only as long as the fixture's level is open.
    static GameController& Open(PlayFixture& fixture)
    {
        fixture.OpenAndSettle();
        return *GameController::action;
    }

    // Dereferences without a check, so the cell must hold a jewel; ask Empty about cells that may
    // have been cleared.
    JewelObj& At(int x, int y) { return *play.JewelAt(x, y); }
    // The order of the pairs matters: the first is the jewel selected first. The call is direct,
    // so its results can be checked before any frame is stepped.
    void Swap(int x1, int y1, int x2, int y2) { controller.RuleChecker(At(x1, y1).Object(), At(x2, y2).Object()); }
    // Steps to the frame this many frames after the turn began.
    void StepTo(uint64_t frames) { play.Runner().Step(static_cast<int>(start + frames - PlayFixture::Frame())); }
    // Asks the table, not the object: a destroyed jewel leaves its cell at once while its object
    // lives on for some frames.
    bool Empty(int x, int y) const { return play.JewelAt(x, y) == nullptr; }
    int Played(int clip) { return play.Runner().Audio().CountPlayed(PlayFixture::SoundName(clip)); }
    // The crash animation belongs to the cell, so it can still be asked about after the jewel has
    // left the table.
    bool CrashPlaying(int x, int y) const
    {
        return Required(EffectSpawner::effect->JewelCrashArray[x][y]->GetComponent<eng::Animation>()).IsPlaying();
    }
};

// Counts direct children of the effect parent by exact name; anything nested deeper is not seen.
int CountEffects(const char* name)
{
    int count = 0;
    for (const eng::SceneObject* child : EffectSpawner::effect->parent->Children()) {
        count += child->Name() == name ? 1 : 0;
    }
    return count;
}

bool Touchable(const JewelObj& jewel)
{
    return Required(jewel.Object().GetComponent<eng::Collider2D>()).enabled;
}

// Walks all 7 columns and 9 rows; an empty cell is skipped before its kind would be read.
int CountKind(const PlayFixture& play, int kind)
{
    int count = 0;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            const JewelObj* jewel = play.JewelAt(x, y);
            count += jewel && jewel->jewel.JewelType == kind ? 1 : 0;
        }
    }
    return count;
}

// A row of three of kind 6 at row 4 once the 6 at (3, 5) moves down; the cell
// under the moved jewel has a second layer and an iced cell touches the line.
std::string LayeredLevel()
{
    // Each triple is column, row and cell code. The 2 is the double layer under (3, 4), and the 15
    // ices (4, 3), directly below the line's right end.
    return PlayFixture::FullBoardWith({{3, 4, 2}, {4, 3, 15}});
}

TEST(TurnTimeline, TheSwapFrameExchangesTheTablesTakesTheLayerAndBreaksNeighbourIce)
{
    Turn turn({{2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}}, LayeredLevel());
    // Both references are taken before the swap, because afterwards the same coordinates lead to
    // another jewel or to none.
    JewelObj& moved = turn.At(3, 5);
    JewelObj& partner = turn.At(3, 4);
    // A Ref turns false once its object is destroyed, so the end of each jewel can be tested
    // without touching a dead pointer.
    const eng::Ref<eng::SceneObject> line[] = {turn.At(2, 4).Object(), moved.Object(), turn.At(4, 4).Object()};
    turn.Swap(3, 5, 3, 4);

    EXPECT_EQ(moved.jewel.JewelPosition, (eng::Vec2{3, 4}));
    EXPECT_EQ(partner.jewel.JewelPosition, (eng::Vec2{3, 5}));
    EXPECT_EQ(turn.play.JewelAt(3, 5), &partner);
    // The spawner's grid of objects has to follow the same exchange as the jewel lookup, or the
    // two would disagree about (3, 5).
    EXPECT_EQ(JewelSpawner::spawn->JewelGrib[3][5], &partner.Object());
    for (int x : {2, 3, 4}) {
        EXPECT_TRUE(turn.Empty(x, 4)) << x;
    }
    // The object outlives its table entry until frame 14, so its collider must go off now to keep
    // touches away from it.
    EXPECT_FALSE(Touchable(moved));
    // Exactly one layer goes, from 2 to 1, although the cell takes part in both the swap and the
    // line.
    EXPECT_EQ(turn.play.CellAt(3, 4)->cell.CellType, 1);
    EXPECT_EQ(turn.play.CellAt(4, 3)->cell.CellEffect, 0);
    EXPECT_EQ(turn.Played(SoundController::JEWEL_CRASH_CLIP), 1);
    EXPECT_TRUE(EffectSpawner::effect->redglass->IsPlaying(EffectSpawner::GLASS_CLIP));
    EXPECT_EQ(EffectSpawner::effect->ComboCount, 1);
    EXPECT_TRUE(GameController::action->drop->Enabled());
    EXPECT_FLOAT_EQ(GameController::action->drop->DELAY, GameController::DROP_DELAY);

    turn.StepTo(11);
    EXPECT_FALSE(turn.CrashPlaying(3, 4));
    turn.StepTo(12);
    EXPECT_TRUE(turn.CrashPlaying(3, 4));
    // The objects must still exist when the crash plays at frame 12; they are gone by frame 14.
    for (const auto& jewel : line) {
        EXPECT_TRUE(jewel);
    }
    turn.StepTo(14);
    for (const auto& jewel : line) {
        EXPECT_FALSE(jewel);
    }
}

TEST(TurnTimeline, LayerGoesAtOnceAndPowerFiresAfterTwoTenths)
{
    Turn turn({{2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}}, LayeredLevel());
    // The power sits on a jewel of the line that was not moved, so its blast is centred on (2, 4)
    // and reaches columns 1 to 3 and rows 3 to 5.
    turn.At(2, 4).jewel.JewelPower = GameController::BOOM;
    turn.Swap(3, 5, 3, 4);
    EXPECT_EQ(turn.play.CellAt(3, 4)->cell.CellType, 1);
    turn.StepTo(11);
    // (1, 4) is no part of the line, so only the blast can empty it, and it must still be full one
    // frame early.
    EXPECT_FALSE(turn.Empty(1, 4));
    EXPECT_EQ(CountEffects("Boom"), 0);
    turn.StepTo(12);
    // Seven of the eight neighbours of (2, 4); the eighth, (3, 4), was already emptied by the
    // line.
    for (auto [x, y] : {std::pair{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 5}, {3, 3}, {3, 5}}) {
        EXPECT_TRUE(turn.Empty(x, y)) << x << "," << y;
    }
    EXPECT_FALSE(turn.Empty(0, 4));
    EXPECT_EQ(CountEffects("Boom"), 1);
    EXPECT_EQ(turn.Played(SoundController::BOOM_CLIP), 1);
}

// Records in its Update, which runs after the drop driver's in every frame.
struct Probe : eng::Behaviour {
    // Has to be set before the next frame is stepped, since calling an empty std::function throws.
    std::function<void()> look;
    void Update() override { look(); }
};

TEST(TurnTimeline, APlainThreeDropsSevenTenthsLaterRefillsAtTheEndOfThatFrameAndChecksForMovesHalfASecondOn)
{
    Turn turn({{2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}});
    // The swap lifts this jewel to (3, 5); the drop then returns it to (3, 4), the cell the line
    // emptied.
    JewelObj& partner = turn.At(3, 4);
    const JewelObj& above = turn.At(2, 5);
    // Clears both possible answers of the move check, so that either one seen later must come from
    // this turn.
    Supporter::sp->AvaiableObj = {};
    Supporter::sp->isNomove = false;
    turn.Swap(3, 5, 3, 4);

    struct Seen {
        bool dropped = false;
        bool refilled = false;
    } inUpdate;
    auto& probe = turn.play.Runner().GetWorld().Create("Probe").AddComponent<Probe>();
    // Samples in the middle of a frame: the jewel above has already dropped to row 4 while the top
    // cell (2, 8) is still empty. Looking only after the step would show both changes as one.
    probe.look = [&] { inUpdate = {above.jewel.JewelPosition.y == 4, !turn.Empty(2, 8)}; };

    turn.StepTo(41);
    EXPECT_FALSE(inUpdate.dropped);
    EXPECT_EQ(partner.jewel.JewelPosition, (eng::Vec2{3, 5}));
    // Frame 42 is 0.7 s after the swap.
    turn.StepTo(42);
    EXPECT_TRUE(inUpdate.dropped);
    EXPECT_FALSE(inUpdate.refilled);
    EXPECT_EQ(partner.jewel.JewelPosition, (eng::Vec2{3, 4}));
    for (int x : {2, 3, 4}) {
        EXPECT_FALSE(turn.Empty(x, 8)) << x;
    }
    EXPECT_FALSE(GameController::action->drop->Enabled());

    // The check has finished when it either reports that no move is left or offers a first jewel.
    const auto checked = [] { return Supporter::sp->isNomove || Supporter::sp->AvaiableObj[0]; };
    // The check is due 30 frames after the drop: 42 + 30 = 72.
    turn.StepTo(71);
    EXPECT_FALSE(checked());
    turn.StepTo(72);
    EXPECT_TRUE(checked());
}

TEST(TurnTimeline, AFourIsDrawnWhereTheMovedJewelLandedAndABlastOfItsKindComesAtFourTenths)
{
    Turn turn({{1, 4, '6'}, {2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}});
    const eng::Ref<eng::SceneObject> absorbed = turn.At(1, 4).Object();
    turn.Swap(3, 5, 3, 4);
    for (int x : {1, 2, 3, 4}) {
        EXPECT_TRUE(turn.Empty(x, 4)) << x;
    }
    // The controller keeps hold of the moved jewel, and the place where it landed decides where
    // the blast appears.
    EXPECT_EQ(GameController::action->JewelScript->jewel.JewelPosition, (eng::Vec2{3, 4}));

    // 0.185 s is 11.1 frames, so frame 12 is the first one on which the slide can be seen.
    turn.StepTo(12);
    // After 0.185 s the absorbed jewels slide to the blast's place.
    EXPECT_TRUE(Required(absorbed->GetComponent<eng::Animation>()).IsPlaying(Ulti::MOVE_CLIP));
    turn.StepTo(23);
    EXPECT_TRUE(turn.Empty(3, 4));
    turn.StepTo(24);
    JewelObj& blast = turn.At(3, 4);
    EXPECT_EQ(blast.jewel.JewelType, 6);
    EXPECT_EQ(blast.jewel.JewelPower, GameController::BOOM);
    EXPECT_FALSE(Touchable(blast));
    EXPECT_EQ(blast.Object().Child(0)->Child(0)->Name(), "Enchant");
    // An absorbed jewel lives past the blast's arrival at frame 24 and is gone by frame 26, twelve
    // frames later than a jewel of a plain three.
    EXPECT_TRUE(absorbed);
    turn.StepTo(26);
    EXPECT_FALSE(absorbed);
    // The new blast cannot be touched for its first 12 frames, from 24 to 36.
    turn.StepTo(35);
    EXPECT_FALSE(Touchable(blast));
    turn.StepTo(36);
    EXPECT_TRUE(Touchable(blast));

    // The absorbed jewels reached their power step at 0.4 s: the drop waits until 0.9 s.
    turn.StepTo(53);
    EXPECT_TRUE(GameController::action->drop->Enabled());
    // 0.4 s plus the half second of waiting is 0.9 s, or frame 54.
    turn.StepTo(54);
    EXPECT_FALSE(GameController::action->drop->Enabled());
}

TEST(Resolution, BothLinesOfADoubleSwapAreDestroyed)
{
    // The exchange puts a 6 into row 4 and a 0 into row 5, and each completes a row of three.
    Turn turn({{2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}, {3, 4, '0'}, {2, 5, '0'}, {4, 5, '0'}});
    turn.Swap(3, 5, 3, 4);
    for (int x : {2, 3, 4}) {
        EXPECT_TRUE(turn.Empty(x, 4)) << x;
        EXPECT_TRUE(turn.Empty(x, 5)) << x;
    }
    EXPECT_EQ(EffectSpawner::effect->ComboCount, 2);
    EXPECT_EQ(turn.Played(SoundController::JEWEL_CRASH_CLIP), 2);
}

TEST(Resolution, ALineOnlyForTheSecondJewelIsAcceptedAndResolvedAlone)
{
    // The 0 at (3, 4) makes a row at (3, 5); the 6 moving down makes nothing.
    Turn turn({{3, 5, '6'}, {3, 4, '0'}, {2, 5, '0'}, {4, 5, '0'}});
    JewelObj& moved = turn.At(3, 5);
    turn.Swap(3, 5, 3, 4);
    // The jewel selected first made no line, so it simply stays where the swap put it.
    EXPECT_EQ(turn.play.JewelAt(3, 4), &moved);
    for (int x : {2, 3, 4}) {
        EXPECT_TRUE(turn.Empty(x, 5)) << x;
    }
    EXPECT_EQ(EffectSpawner::effect->ComboCount, 1);
}

TEST(Resolution, AnLOfFiveLeavesAMulticolorAndAnAbsorbedBlastStillFiresAtItsOldPlace)
{
    // Once the 6 drops to (3, 4) it joins a row over columns 1 to 3 and a column over rows 2 to 4:
    // 3 + 3 - 1 = 5 jewels.
    Turn turn({{1, 4, '6'}, {2, 4, '6'}, {3, 3, '6'}, {3, 2, '6'}, {3, 5, '6'}});
    turn.At(1, 4).jewel.JewelPower = GameController::BOOM;
    turn.Swap(3, 5, 3, 4);
    EXPECT_EQ(turn.play.Log().Count(GameController::MULTICOLOR_CREATED_LOG), 1);
    EXPECT_EQ(EffectSpawner::effect->ComboCount, 1);
    // An absorbed power waits for 0.4 s instead of 0.2 s. Its blast is centred on (1, 4), so
    // column 0 beside it is full at frame 23 and empty at 24.
    turn.StepTo(23);
    EXPECT_FALSE(turn.Empty(0, 4));
    turn.StepTo(24);
    JewelObj& bomb = turn.At(3, 4);
    EXPECT_EQ(bomb.jewel.JewelType, Jewel::MULTICOLOR);
    EXPECT_EQ(bomb.jewel.JewelPower, GameController::MAGIC);
    EXPECT_EQ(bomb.Object().Name(), "JewelColor");
    EXPECT_TRUE(turn.Empty(0, 4));
    EXPECT_TRUE(turn.Empty(0, 5));
}

TEST(Resolution, AFourCallsTheObjectiveHelpOnceAFiveTwice)
{
    struct Case {
        // The list does not own its marks. They live as long as the cases array because they are
        // written in place in its initialiser.
        std::initializer_list<Mark> line;
        int helps;
    };
    // The help breaks one effect of the iced top row each time.
    const Case cases[] = {
        {{{1, 4, '6'}, {2, 4, '6'}, {4, 4, '6'}, {3, 5, '6'}}, 1},
        {{{1, 4, '6'}, {2, 4, '6'}, {4, 4, '6'}, {5, 4, '6'}, {3, 5, '6'}}, 2},
    };
    for (const Case& c : cases) {
        Turn turn(c.line, PlayFixture::FullBoardWith({{0, 8, 15}, {1, 8, 15}, {2, 8, 15}, {3, 8, 15}, {4, 8, 15},
                                                     {5, 8, 15}, {6, 8, 15}}));
        turn.Swap(3, 5, 3, 4);
        // The line lies in row 4 and breaks ice only next to itself, so each effect missing from
        // row 8 is the work of the help.
        int broken = 0;
        for (int x = 0; x < 7; ++x) {
            broken += turn.play.CellAt(x, 8)->cell.CellEffect == 0 ? 1 : 0;
        }
        EXPECT_EQ(broken, c.helps);
    }
}

TEST(Resolution, SwappingTheStarIntoTheLowestCellOfItsColumnWinsTheLevel)
{
    // Moving the 6 up from (3, 0) completes row 1, and the same swap takes the star down to row 0.
    Turn turn({{3, 1, 'S'}, {3, 0, '6'}, {2, 1, '6'}, {4, 1, '6'}});
    const eng::Ref<eng::SceneObject> star = turn.At(3, 1).Object();
    turn.Swap(3, 0, 3, 1);
    EXPECT_EQ(turn.controller.GameState, Timer::WIN);
    // No frame has been stepped, so the star's object goes at once, unlike the jewels of a line.
    EXPECT_FALSE(star);
}

TEST(Resolution, AMulticolorSwappedWithAColourClearsThatColourBehindTheBlockerForTwoTenths)
{
    Turn turn({{3, 4, 'M'}});
    const int kind = turn.At(3, 5).jewel.JewelType;
    // Leaves out the swap partner itself, which gets neither an effect nor a shot sound of its
    // own.
    const int others = CountKind(turn.play, kind) - 1;
    // Makes sure the chosen kind is common enough for the counts below to mean something.
    ASSERT_GT(others, 5);
    const eng::Ref<eng::SceneObject> bomb = turn.At(3, 4).Object();
    turn.Swap(3, 4, 3, 5);
    EXPECT_EQ(CountKind(turn.play, kind), 0);
    EXPECT_TRUE(turn.Empty(3, 4));
    EXPECT_TRUE(turn.Empty(3, 5));
    EXPECT_EQ(CountEffects("MGE"), others);
    EXPECT_EQ(turn.Played(SoundController::GUN_CLIP), others);
    EXPECT_TRUE(Timer::timer->NoSelect->ActiveSelf());
    turn.StepTo(11);
    EXPECT_TRUE(Timer::timer->NoSelect->ActiveSelf());
    turn.StepTo(12);
    EXPECT_FALSE(Timer::timer->NoSelect->ActiveSelf());
    turn.StepTo(14);
    EXPECT_FALSE(bomb);
}

TEST(Resolution, MulticolorWithMulticolorClearsEveryOneTheFirstSelectedTakingThreeDestructionsTheOtherTwo)
{
    // Each destruction takes one layer of the cell under the jewel.
    Turn turn({{3, 4, 'M'}, {3, 5, 'M'}, {0, 0, 'M'}}, PlayFixture::FullBoardWith({{3, 4, 4}, {3, 5, 4}}));
    // The first selected takes three of the four layers under its new cell, 4 - 3 = 1, and its
    // partner two, 4 - 2 = 2. The third multicolor, far off at (0, 0), shows that the clearing
    // covers the whole board.
    turn.Swap(3, 4, 3, 5);
    EXPECT_EQ(CountKind(turn.play, Jewel::MULTICOLOR), 0);
    // The first selected now stands at (3, 5).
    EXPECT_EQ(turn.play.CellAt(3, 5)->cell.CellType, 1);
    EXPECT_EQ(turn.play.CellAt(3, 4)->cell.CellType, 2);
}

TEST(Powers, ABlastInACornerDestroysOnlyItsNeighboursOnTheBoardAndSparesTheStar)
{
    Turn turn({{1, 1, 'S'}});
    turn.At(0, 0).jewel.JewelPower = GameController::BOOM;
    JewelObj& star = turn.At(1, 1);
    // Destroyed directly, without a swap; the power still waits the same 12 frames. Of the eight
    // places around (0, 0) five lie off the board, which leaves (1, 0), (0, 1) and the star.
    turn.At(0, 0).Destroy();
    turn.StepTo(12);
    EXPECT_TRUE(turn.Empty(1, 0));
    EXPECT_TRUE(turn.Empty(0, 1));
    EXPECT_EQ(turn.play.JewelAt(1, 1), &star);
    for (auto [x, y] : {std::pair{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}}) {
        EXPECT_FALSE(turn.Empty(x, y)) << x << "," << y;
    }
}

TEST(Powers, ALightningThroughAnIcedJewelBreaksTheIceAndLeavesThatJewel)
{
    struct Case {
        int power;
        int x;
        int y;
        bool column;
    };
    // The row starts at (0, 3) and the column at (4, 0), so both pass through the iced cell (4,
    // 3).
    for (const Case c : {Case{GameController::ROW_LIGHTING, 0, 3, false}, Case{GameController::COLLUMN_LIGHTING, 4, 0, true}}) {
        Turn turn({}, PlayFixture::FullBoardWith({{4, 3, 15}}));
        JewelObj& iced = turn.At(4, 3);
        turn.At(c.x, c.y).jewel.JewelPower = c.power;
        turn.At(c.x, c.y).Destroy();
        turn.StepTo(12);
        EXPECT_EQ(turn.play.CellAt(4, 3)->cell.CellEffect, 0) << c.column;
        EXPECT_EQ(turn.play.JewelAt(4, 3), &iced) << c.column;
        // k runs along the line of fire, over 7 columns or 9 rows. The iced cell is skipped, at k
        // = 4 for the row and k = 3 for the column.
        for (int k = 0; k < (c.column ? 9 : 7); ++k) {
            if (k != (c.column ? 3 : 4)) {
                EXPECT_TRUE(turn.Empty(c.column ? 4 : k, c.column ? k : 3)) << c.column << " " << k;
            }
        }
        EXPECT_FALSE(turn.Empty(c.column ? 5 : 0, c.column ? 0 : 4));
        EXPECT_EQ(CountEffects("FireArrow"), 1);
        EXPECT_EQ(turn.Played(SoundController::FIRE_CLIP), 1);
    }
}

TEST(Powers, ABlastHitByABlastFiresTwoTenthsLater)
{
    Turn turn({});
    turn.At(2, 4).jewel.JewelPower = GameController::BOOM;
    turn.At(3, 4).jewel.JewelPower = GameController::BOOM;
    turn.At(2, 4).Destroy();
    turn.StepTo(12);
    EXPECT_TRUE(turn.Empty(3, 4));
    // (4, 4) is out of reach of the first blast but next to the second, so it tells the two apart.
    EXPECT_FALSE(turn.Empty(4, 4));
    turn.StepTo(23);
    EXPECT_FALSE(turn.Empty(4, 4));
    turn.StepTo(24);
    for (int y : {3, 4, 5}) {
        EXPECT_TRUE(turn.Empty(4, y)) << y;
    }
    EXPECT_FALSE(turn.Empty(5, 4));
}

TEST(Powers, TheTimePowerAddsASecondAFrameForAtMostTwentyTwoFramesAndStopsAt270)
{
    struct Case {
        int before;
        int after;
        uint64_t lastFrame;
    };
    // The first second comes at frame 12. From 200, 22 seconds end at frame 33; from 260, the
    // limit of 270 is reached after ten, at frame 21.
    for (const Case c : {Case{200, 222, 33}, Case{260, 270, 21}}) {
        Turn turn({});
        // The level clock must stand still, or its own countdown would mix with the seconds being
        // added.
        Timer::timer->StopRoutine(Timer::timer->TimerRoutine);
        Timer::timer->GameTime = c.before;
        turn.At(3, 3).jewel.JewelPower = GameController::TIME;
        turn.At(3, 3).Destroy();
        turn.StepTo(12);
        EXPECT_EQ(Timer::timer->GameTime, c.before + 1);
        turn.StepTo(c.lastFrame - 1);
        EXPECT_EQ(Timer::timer->GameTime, c.after - 1);
        turn.StepTo(c.lastFrame + 10);
        EXPECT_EQ(Timer::timer->GameTime, c.after);
    }
}

TEST(Powers, TheBonusPowerMarksOnePlainJewelOnAFreeCellOrGivesUp)
{
    Turn turn({{6, 8, 'M'}}, PlayFixture::FullBoardWith({{0, 0, 15}}));
    // Reads every cell through At, so it may be called only while the board is full.
    const auto powered = [&] {
        std::vector<JewelObj*> found;
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 9; ++y) {
                const int power = turn.At(x, y).jewel.JewelPower;
                if (power == GameController::ROW_LIGHTING || power == GameController::COLLUMN_LIGHTING) {
                    found.push_back(&turn.At(x, y));
                }
            }
        }
        return found;
    };
    // Only the iced corner and the multicolor are without a power: no candidate.
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            turn.At(x, y).jewel.JewelPower = (x == 0 && y == 0) || (x == 6 && y == 8) ? 0 : GameController::BOOM;
        }
    }
    turn.controller.AddBonusPower();
    EXPECT_TRUE(powered().empty());

    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y) {
            // With all powers cleared, each jewel but the iced one and the multicolor becomes a
            // candidate.
            turn.At(x, y).jewel.JewelPower = 0;
        }
    }
    turn.controller.AddBonusPower();
    const std::vector<JewelObj*> marked = powered();
    ASSERT_EQ(marked.size(), 1u);
    const JewelObj& jewel = *marked[0];
    EXPECT_NE(jewel.jewel.JewelPosition, (eng::Vec2{0, 0}));
    EXPECT_NE(jewel.jewel.JewelType, Jewel::MULTICOLOR);
    // Both directions share one mark, which is turned by 90 degrees for a column.
    const eng::SceneObject& mark = *jewel.Object().Child(0)->Child(0);
    EXPECT_EQ(mark.Name(), "ThunderRow");
    EXPECT_FLOAT_EQ(mark.LocalRotation(), jewel.jewel.JewelPower == GameController::COLLUMN_LIGHTING ? 90.0f : 0.0f);
}

} // namespace
