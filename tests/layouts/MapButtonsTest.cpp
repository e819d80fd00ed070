/*
 * Runs the whole app up to the map screen and checks its level buttons and the road between them.
 * Taps go through the app fixture, and the outcome is read from the button's animation, the
 * recorded sounds and the popup flag; marks and road pictures are read straight from their
 * components. Levels count from 1, while rows, road pieces and stored levels count from 0, so the
 * tests convert between the two. Progress has to be stored before the map opens to show on the
 * road.
 */
#include "support/AppFixture.hpp"
#include "support/Required.hpp"

#include "engine/Animation.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/WorldText.hpp"
#include "layouts/ButtonMarks.hpp"
#include "layouts/LockedTap.hpp"
#include "map/CameraMovement.hpp"
#include "map/DataLoader.hpp"
#include "map/Map.hpp"
#include "progress/PlayerUtils.hpp"
#include "progress/ProgressList.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

using namespace glimmerix;

namespace {

// A first visit: level 1 open and offered in its popup, level 2 locked.
void OpenMapAndClosePopup(AppFixture& app)
{
    app.OpenMap();
    app.Runner().StepSeconds(0.5);
    app.Tap(*CameraMovement::mcamera->PopUp->Find("Close"));
    // Gives the popup time to go away, since the tests that follow read isPopup to tell whether
    // their own tap opened one.
    app.Runner().StepSeconds(0.5);
    ASSERT_FALSE(CameraMovement::mcamera->isPopup);
}

TEST(LockedTapTest, ATapOnALockedLevelShakesItAndSoundsALockButOpensNothing)
{
    AppFixture app;
    OpenMapAndClosePopup(app);
    const eng::SceneObject& locked = *AppFixture::LevelButton(2);
    // Forgets the sounds played so far, such as those of closing the popup, so the counts below
    // belong to this tap alone.
    app.Audio().Clear();
    app.Tap(locked);
    EXPECT_TRUE(Required(locked.GetComponent<eng::Animation>()).IsPlaying(LockedTap::SHAKE_CLIP));
    EXPECT_EQ(app.Audio().CountPlayed("lock_crash"), 1);
    // The lock's sound comes instead of the usual click, not on top of it.
    EXPECT_EQ(app.Audio().CountPlayed("click"), 0);
    EXPECT_FALSE(CameraMovement::mcamera->isPopup);
}

TEST(LockedTapTest, AnOpenLevelStillOpensItsPopupWithoutAShake)
{
    AppFixture app;
    OpenMapAndClosePopup(app);
    const eng::SceneObject& open = *AppFixture::LevelButton(1);
    app.Tap(open);
    EXPECT_TRUE(CameraMovement::mcamera->isPopup);
    EXPECT_FALSE(Required(open.GetComponent<eng::Animation>()).IsPlaying(LockedTap::SHAKE_CLIP));
}

const ButtonMarks& MarksOf(int level)
{
    return Required(Required(AppFixture::LevelButton(level)).GetComponent<ButtonMarks>());
}

TEST(ButtonMarksTest, EveryThirdLevelIsMarkedAsABossAndLockedLevelsShowTheirNumberSmall)
{
    AppFixture app;
    app.OpenMap();
    app.Runner().Step();
    // Multiples of three carry the mark: 3, 6 and 720 = 3 × 240 do, while 1, 2 and 7 = 2 × 3 + 1
    // do not.
    const auto marked = [](int level) { return MarksOf(level).boss->enabled; };
    EXPECT_FALSE(marked(1));
    EXPECT_FALSE(marked(2));
    EXPECT_TRUE(marked(3));
    EXPECT_TRUE(marked(6));
    EXPECT_FALSE(marked(7));
    EXPECT_TRUE(marked(720));
    // Level 1 is open on a first visit, so its small number stays off; level 2 is still locked and
    // shows it.
    EXPECT_FALSE(MarksOf(1).lockedNumber->enabled);
    ASSERT_TRUE(MarksOf(2).lockedNumber->enabled);
    EXPECT_EQ(MarksOf(2).lockedNumber->text, "2");
}

// Whole rows only: the division drops any remainder, so the road tests rely on the level count
// being a multiple of the columns.
constexpr int ROWS = PlayerUtils::LEVEL_COUNT / DataLoader::MAP_COLUMNS;

// The road's pieces of one kind ("Trail" or "Bend"), top row first.
std::vector<const eng::SpriteRenderer*> RoadPieces(std::string_view kind)
{
    std::vector<const eng::SpriteRenderer*> pieces;
    const eng::SceneObject* road = DataLoader::Data->mapParent->Find("Road");
    // Without a road the list is empty, so the callers' size checks fail before a piece is
    // indexed.
    if (!road) {
        return pieces;
    }
    // The pieces keep the order of the road's children, and the tests use that position as the row
    // number.
    for (const eng::SceneObject* piece : road->Children()) {
        if (piece->Name() == kind) {
            pieces.push_back(piece->GetComponent<eng::SpriteRenderer>());
        }
    }
    return pieces;
}

eng::Vec3 ButtonAt(int level)
{
    return AppFixture::LevelButton(level)->WorldPosition();
}

// Whether the picture covers the point, in world units.
bool Covers(const eng::SpriteRenderer& picture, eng::Vec3 point)
{
    const eng::Vec3 centre = picture.Object().WorldPosition();
    // Half the size reaches to each side of the centre, edges included. The object's scale and
    // rotation are not taken into account.
    return std::abs(point.x - centre.x) <= picture.size.x / 2 && std::abs(point.y - centre.y) <= picture.size.y / 2;
}

TEST(MapRoadTest, ATrailRunsAlongEveryRowAndABendJoinsEachRowsEndToTheNextRowsStart)
{
    AppFixture app;
    app.OpenMap();
    const auto trails = RoadPieces("Trail");
    const auto bends = RoadPieces("Bend");
    ASSERT_EQ(trails.size(), static_cast<size_t>(ROWS));
    ASSERT_EQ(bends.size(), static_cast<size_t>(ROWS - 1));
    // The face of level 1 stands for the faces of all buttons: every road piece must sort below
    // it, so that the road is drawn behind.
    const int faceOrder =
        Required(AppFixture::LevelButton(1)->Child(Map::FACE_CHILD)->GetComponent<eng::SpriteRenderer>()).sortingOrder;
    for (int row = 0; row < ROWS; ++row) {
        // Row 0 starts at level 1 and row 1 at MAP_COLUMNS + 1; each row ends MAP_COLUMNS - 1
        // levels later.
        const int first = row * DataLoader::MAP_COLUMNS + 1;
        const int last = first + DataLoader::MAP_COLUMNS - 1;
        const eng::SpriteRenderer& trail = *trails[static_cast<size_t>(row)];
        EXPECT_TRUE(Covers(trail, ButtonAt(first)) && Covers(trail, ButtonAt(last))) << "row " << row;
        EXPECT_LT(trail.sortingOrder, faceOrder);
        // The last row has no row after it to join, which is why there is one bend fewer than
        // there are trails.
        if (row + 1 < ROWS) {
            const eng::SpriteRenderer& bend = *bends[static_cast<size_t>(row)];
            EXPECT_TRUE(Covers(bend, ButtonAt(last)) && Covers(bend, ButtonAt(last + 1))) << "row " << row;
            EXPECT_LT(bend.sortingOrder, faceOrder);
        }
    }
}

TEST(MapRoadTest, TheRoadIsLitUpToTheHighestOpenLevel)
{
    AppFixture app;
    // The map has not been opened yet, so the first-use progress is seeded here to give Load a
    // list to change.
    ProgressList::SeedFirstUse();
    const auto levels = PlayerUtils().Load();
    constexpr int OPEN = 7;
    for (int i = 0; i < OPEN; ++i) {
        // Index i holds level i + 1, so this opens levels 1 to 7. The list holds pointers, so the
        // change is in what Save receives.
        levels[static_cast<size_t>(i)]->Locked = false;
    }
    PlayerUtils().Save(levels);
    app.OpenMap();
    const auto trails = RoadPieces("Trail");
    const auto bends = RoadPieces("Bend");
    ASSERT_EQ(bends.size(), static_cast<size_t>(ROWS - 1));
    // The expected names fit a count of lit gaps between open neighbours. With five levels to a
    // row, levels 1 to 5 give 4 gaps, and levels 6 and 7 in the next row give 1. The first bend is
    // walked because level 6 beyond it is open; the second leads to a locked level.
    EXPECT_EQ(trails[0]->sprite, "map_trail_4");
    EXPECT_EQ(bends[0]->sprite, "map_bend_walked");
    EXPECT_EQ(trails[1]->sprite, "map_trail_1");
    EXPECT_EQ(bends[1]->sprite, "map_bend");
    EXPECT_EQ(trails[2]->sprite, "map_trail_0");
    EXPECT_EQ(trails.back()->sprite, "map_trail_0");
}

} // namespace
