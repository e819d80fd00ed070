/*
 * Tests the text cache's font lookup, and that it reuses a text and later drops it, on an
 * offscreen scene.
 */
#include "OffscreenScene.hpp"

#include <gtest/gtest.h>

using namespace glimmerix;

namespace {

TEST(TextCacheTest, FindsTheUiFont)
{
    const std::filesystem::path font = eng::TextCache::FindFontFile();
    EXPECT_NE(font.filename().string().find("DejaVuSans"), std::string::npos) << font;
}

TEST(TextCacheTest, KeepsATextOnceAndDropsItWhenUnused)
{
    OffscreenScene scene;
    eng::TextCache& texts = scene.texts;
    ASSERT_TRUE(texts.HasFont());
    const auto* first = texts.Get("Score 100", 20, eng::TextAlign::Center);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(texts.Get("Score 100", 20, eng::TextAlign::Center), first);
    EXPECT_NE(texts.Get("Score 100", 30, eng::TextAlign::Center), first);
    EXPECT_EQ(texts.Get("", 20, eng::TextAlign::Center), nullptr);
    // The two sizes of one text are two entries; the empty text gave null and added none.
    EXPECT_EQ(texts.Size(), 2u);
    for (int frame = 0; frame < 400; ++frame) {
        // Only size 20 is asked for, so size 30 ages out within these 400 frames.
        texts.Get("Score 100", 20, eng::TextAlign::Center);
        texts.EndFrame();
    }
    EXPECT_EQ(texts.Size(), 1u);
}

} // namespace
