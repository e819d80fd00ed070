/*
 * Opens the same level twice, first with two marked cells and then with four, and checks how many
 * arrows LastCells puts up. The settings store and the level list are static, so the test sets up
 * the store before the first board and resets both after the last.
 */
#include "support/PlayFixture.hpp"

#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/World.hpp"
#include "layouts/LastCells.hpp"
#include "map/DataLoader.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

// Every layered cell gets its arrow once no more than three are left, and
// none while more are; the arrows stand over their cells.
TEST(LastCellsTest, TheLastFewCellsToClearAreMarked)
{
    eng::SettingsStore::SetCurrent(eng::SettingsStore::OpenMemory());
    for (const bool few : {true, false}) {
        std::initializer_list<PlayFixture::Mark> fewCells = {{1, 2, 2}, {5, 6, 2}};
        std::initializer_list<PlayFixture::Mark> manyCells = {{1, 2, 2}, {5, 6, 2}, {3, 3, 2}, {0, 8, 2}};
        PlayFixture play{{.level = "5", .levelText = PlayFixture::FullBoardWith(few ? fewCells : manyCells)}};
        play.OpenAndSettle();
        play.Runner().Step();
        const eng::SceneObject& marks = Required(eng::Engine::Current().GetWorld().FindByName("LastCells"));
        const LastCells& last = Required(marks.GetComponent<LastCells>());
        // Two cells are within the limit of three, so both get an arrow. Four are over it, and the
        // count must be 0, not three.
        EXPECT_EQ(last.Marked(), few ? 2 : 0);
        if (few) {
            // The arrow looked up by name is expected over the first mark, {1, 2, 2}: column 1,
            // row 2.
            const eng::SceneObject& arrow = Required(marks.Find("LastCell"));
            EXPECT_FLOAT_EQ(arrow.LocalPosition().x, 1);
            EXPECT_FLOAT_EQ(arrow.LocalPosition().y, 2 + LastCells::ARROW_RISE);
        }
    }
    DataLoader::MyData.clear();
    eng::SettingsStore::SetCurrent(nullptr);
}

} // namespace
