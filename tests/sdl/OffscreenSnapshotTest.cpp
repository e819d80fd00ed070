/*
 * Saves a drawn world as a PNG, reads the file back to compare its size and centre colour, and
 * checks that a save into a missing folder returns false.
 */
#include "OffscreenScene.hpp"

#include "../engine/TempDir.hpp"
#include "engine/backend/sdl/OffscreenSnapshot.hpp"

#include "PngPicture.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

TEST(OffscreenSnapshotTest, WritesTheDrawnWorldAsAPng)
{
    OffscreenScene scene;
    // Two units a side is 160 pixels, so the centre pixel lies well inside the square.
    scene.Square({0, 1, 0, 1}, {0, 0, 0}, 0, {2, 2});
    eng::TempDir dir;
    const std::filesystem::path file = dir.Path() / "shot.png";
    ASSERT_TRUE(eng::OffscreenSnapshot::Save(scene.World(), scene.Pictures(), file));
    const PngPicture loaded(file);
    ASSERT_FALSE(loaded.Empty());
    EXPECT_EQ(loaded.width, OffscreenScene::WIDTH);
    EXPECT_EQ(loaded.height, OffscreenScene::HEIGHT);
    // The mask drops alpha, leaving only the colour to compare.
    EXPECT_EQ(loaded.At(OffscreenScene::WIDTH / 2, OffscreenScene::HEIGHT / 2) & 0xFFFFFFu, 0x00FF00u);
}

TEST(OffscreenSnapshotTest, UnwritablePlaceIsReportedNotThrown)
{
    OffscreenScene scene;
    EXPECT_FALSE(eng::OffscreenSnapshot::Save(scene.World(), scene.Pictures(), "/nonexistent-folder/shot.png"));
}

} // namespace
