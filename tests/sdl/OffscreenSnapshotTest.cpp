#include "OffscreenScene.hpp"

#include "../engine/TempDir.hpp"
#include "engine/backend/sdl/OffscreenSnapshot.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

TEST(OffscreenSnapshotTest, WritesTheDrawnWorldAsAPng)
{
    OffscreenScene scene;
    scene.Square({0, 1, 0, 1}, {0, 0, 0}, 0, {2, 2});
    eng::TempDir dir;
    const std::filesystem::path file = dir.Path() / "shot.png";
    ASSERT_TRUE(eng::OffscreenSnapshot::Save(scene.World(), file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, OffscreenScene::WIDTH);
    EXPECT_EQ(loaded->h, OffscreenScene::HEIGHT);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
    const uint32_t centre = pixels[(OffscreenScene::HEIGHT / 2) * (argb->pitch / 4) + OffscreenScene::WIDTH / 2];
    EXPECT_EQ(centre & 0xFFFFFFu, 0x00FF00u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
}

TEST(OffscreenSnapshotTest, UnwritablePlaceIsReportedNotThrown)
{
    OffscreenScene scene;
    EXPECT_FALSE(eng::OffscreenSnapshot::Save(scene.World(), "/nonexistent-folder/shot.png"));
}

} // namespace
