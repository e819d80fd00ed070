/*
 * Checks the sprite catalogue, the painter that turns its entries into pixels, and the geometry of
 * the board frame pieces. Sprites are looked up by name and drawn at a scale into a Picture, whose
 * pixels are compared by size, by covered share or exactly. The frame is covered twice:
 * parameterised tests draw a corner and an edge and compare the pixel lines where they meet, while
 * the last test checks the offsets by arithmetic without drawing.
 */
#include "art/Painter.hpp"
#include "art/catalog/FramePieces.hpp"
#include "art/catalog/SpriteCatalog.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

using namespace glimmerix;

namespace {

constexpr uint32_t ALPHA_SHIFT = 24;

// Takes 8 bits at the given shift, so the result is 0 to 255. It is an int so that the difference
// of two channels can be negative.
int Channel(uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFFu);
}

// Counts a pixel with any alpha above zero as covered, however faint. An empty picture would
// divide zero by zero and give NaN, so the size test asserts first that the picture is not empty.
double CoveredShare(const art::Picture& picture)
{
    size_t covered = 0;
    for (uint32_t p : picture.pixels) {
        if ((p >> ALPHA_SHIFT) > 0) {
            ++covered;
        }
    }
    return static_cast<double>(covered) / static_cast<double>(picture.pixels.size());
}

TEST(SpriteCatalogTest, NamesAreUniqueAndFound)
{
    std::set<std::string> seen;
    for (const art::SpriteInfo& info : art::Sprites()) {
        EXPECT_TRUE(seen.insert(info.name).second) << info.name;
        // Compares addresses, not contents: the lookup has to return the catalogue's own entry, so
        // two calls to Sprites() must refer to the same storage.
        EXPECT_EQ(art::FindSprite(info.name), &info);
        EXPECT_GT(info.width, 0);
        EXPECT_GT(info.height, 0);
    }
    EXPECT_EQ(art::SpriteNames().size(), art::Sprites().size());
    EXPECT_EQ(art::FindSprite("no_such_sprite"), nullptr);
}

TEST(SpriteCatalogTest, IndexedNamesExist)
{
    for (int colour = 0; colour < 7; ++colour) {
        EXPECT_NE(art::FindSprite(art::JewelSprite(colour)), nullptr) << colour;
    }
    // Cell types start at 1, since 0 in a level stands for a hole and has no picture.
    for (int type = 1; type <= 4; ++type) {
        EXPECT_NE(art::FindSprite(art::CellSprite(type)), nullptr) << type;
    }
    for (int background = 0; background < 4; ++background) {
        EXPECT_NE(art::FindSprite(art::BackgroundSprite(background)), nullptr) << background;
    }
    for (const char* track : {"bar_clock", "bar_energy", "bar_health", "bar_loading"}) {
        EXPECT_NE(art::FindSprite(art::BarFillSprite(track)), nullptr) << track;
    }
    for (const art::FramePiece& piece : art::FRAME_EDGES) {
        EXPECT_NE(art::FindSprite(piece.sprite), nullptr) << piece.sprite;
    }
    for (const art::FramePiece& piece : art::FRAME_CORNERS) {
        EXPECT_NE(art::FindSprite(piece.sprite), nullptr) << piece.sprite;
    }
}

TEST(SpritePainterTest, EverySpriteDrawsAVisiblePictureOfItsSize)
{
    for (const art::SpriteInfo& info : art::Sprites()) {
        const art::Picture picture = art::DrawSprite(info.name, 1.0);
        ASSERT_FALSE(picture.Empty()) << info.name;
        // At scale 1 the pixel size still depends on the entry's own detail factor, so the
        // catalogue size alone is not the expected value.
        EXPECT_EQ(picture.width, art::PixelSize(info.width, info.detail)) << info.name;
        EXPECT_EQ(picture.height, art::PixelSize(info.height, info.detail)) << info.name;
        EXPECT_GT(CoveredShare(picture), 0.05) << info.name;
    }
}

TEST(SpritePainterTest, NoTwoSpritesLookTheSame)
{
    const auto& sprites = art::Sprites();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const art::Picture a = art::DrawSprite(sprites[i], 1.0);
        // Starts after i so that each pair is compared once and no sprite is compared with itself.
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            // Sprites of different sizes are told apart already, and skipping them saves drawing
            // the second one.
            if (sprites[j].width != sprites[i].width || sprites[j].height != sprites[i].height) {
                continue;
            }
            EXPECT_NE(a.pixels, art::DrawSprite(sprites[j], 1.0).pixels) << sprites[i].name << " " << sprites[j].name;
        }
    }
}

TEST(SpritePainterTest, DrawingAllAtOnceGivesTheSamePicturesInCatalogueOrder)
{
    const std::vector<art::Picture> all = art::DrawAll(1.0);
    ASSERT_EQ(all.size(), art::Sprites().size());
    // Redraws one sprite in seven to keep the test short. Comparing at the same index also proves
    // the order, as a shifted list would put a different picture there.
    for (size_t i = 0; i < all.size(); i += 7) {
        EXPECT_EQ(all[i].pixels, art::DrawSprite(art::Sprites()[i], 1.0).pixels) << art::Sprites()[i].name;
    }
}

TEST(SpritePainterTest, UnknownNameDrawsNothing)
{
    EXPECT_TRUE(art::DrawSprite("no_such_sprite", 1.0).Empty());
}

TEST(SpritePainterTest, ScaleSharpensRatherThanStretches)
{
    const art::Picture small = art::DrawSprite("jewel_0", 1.0);
    const art::Picture big = art::DrawSprite("jewel_0", 2.5);
    EXPECT_EQ(big.width, art::PixelSize(art::FindSprite("jewel_0")->width, 2.5));
    // At 2.5 times the width and height there are 6.25 times the pixels. A shape left at its old
    // size would cover about a sixth of its former share; a redrawn one keeps the share apart from
    // its edge pixels.
    EXPECT_NEAR(CoveredShare(small), CoveredShare(big), 0.03);
}

// The board frame is drawn from separate pieces; where two meet, the pixels
// on either side of the join must match.
enum class Side { Top, Bottom, Left, Right };

// Copies one outer line of the picture, rows from left to right and columns from top to bottom, so
// that two touching sides list their pixels in the same order.
std::vector<uint32_t> Line(const art::Picture& p, Side side)
{
    std::vector<uint32_t> out;
    const bool row = side == Side::Top || side == Side::Bottom;
    const int count = row ? p.width : p.height;
    for (int i = 0; i < count; ++i) {
        // Both start as the running index; the switch then pins the one that stays fixed on that
        // side.
        int x = i;
        int y = i;
        switch (side) {
        case Side::Top: y = 0; break;
        case Side::Bottom: y = p.height - 1; break;
        case Side::Left: x = 0; break;
        case Side::Right: x = p.width - 1; break;
        }
        // Pixels are stored row by row. In a picture 4 wide and 3 high, Right reads indices 3, 7
        // and 11, and Bottom reads 8 to 11.
        out.push_back(p.pixels[static_cast<size_t>(y * p.width + x)]);
    }
    return out;
}

// Names one meeting place: the given side of the corner piece lies against the given side of the
// edge piece.
struct Join {
    const char* corner;
    Side cornerSide;
    const char* edge;
    Side edgeSide;
};

// Keeps test names readable in ctest's list.
void PrintTo(const Join& j, std::ostream* os)
{
    *os << j.corner << " with " << j.edge;
}

class FrameJoinTest : public testing::TestWithParam<Join> {};

TEST_P(FrameJoinTest, PiecesMeetWithoutASeam)
{
    // Large enough that one pixel row is a small step across the band.
    constexpr double SCALE = 4;
    // Per channel, out of 255. The two lines are neighbours and not the same line, so a shaded
    // band may differ by one step between them.
    constexpr int TOLERANCE = 40;
    const Join& join = GetParam();
    const art::Picture corner = art::DrawSprite(join.corner, SCALE);
    const art::Picture edge = art::DrawSprite(join.edge, SCALE);
    const std::vector<uint32_t> a = Line(corner, join.cornerSide);
    const std::vector<uint32_t> b = Line(edge, join.edgeSide);
    // Has to stop the test, because the loop indexes b with the length of a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16, 24}) {
            EXPECT_NEAR(Channel(a[i], shift), Channel(b[i], shift), TOLERANCE) << join.corner << " pixel " << i;
        }
    }
}

// Eight corners with two joins each. Outer corners continue the edges of the same name, while
// inner corners turn round a hole and meet the opposite ones: the top left corner of a hole has
// below it the right edge of the cell beside the hole.
INSTANTIATE_TEST_SUITE_P(Frame, FrameJoinTest,
                         testing::Values(Join{"frame_out_topleft", Side::Bottom, "frame_left", Side::Top},
                                         Join{"frame_out_topleft", Side::Right, "frame_top", Side::Left},
                                         Join{"frame_out_topright", Side::Bottom, "frame_right", Side::Top},
                                         Join{"frame_out_topright", Side::Left, "frame_top", Side::Right},
                                         Join{"frame_out_botleft", Side::Top, "frame_left", Side::Bottom},
                                         Join{"frame_out_botleft", Side::Right, "frame_bottom", Side::Left},
                                         Join{"frame_out_botright", Side::Top, "frame_right", Side::Bottom},
                                         Join{"frame_out_botright", Side::Left, "frame_bottom", Side::Right},
                                         Join{"frame_in_topleft", Side::Bottom, "frame_right", Side::Top},
                                         Join{"frame_in_topleft", Side::Right, "frame_bottom", Side::Left},
                                         Join{"frame_in_topright", Side::Bottom, "frame_left", Side::Top},
                                         Join{"frame_in_topright", Side::Left, "frame_bottom", Side::Right},
                                         Join{"frame_in_botleft", Side::Top, "frame_right", Side::Bottom},
                                         Join{"frame_in_botleft", Side::Right, "frame_top", Side::Left},
                                         Join{"frame_in_botright", Side::Top, "frame_left", Side::Bottom},
                                         Join{"frame_in_botright", Side::Left, "frame_top", Side::Right}),
                         [](const testing::TestParamInfo<Join>& testInfo) {
                             // Drops the six characters of "frame_", giving for example
                             // "out_topleft_0". The index is needed because each corner occurs
                             // twice and test names must differ.
                             return std::string(testInfo.param.corner).substr(6) + "_" + std::to_string(testInfo.index);
                         });

TEST(FramePiecesTest, OffsetsPutPiecesAgainstTheirCell)
{
    // Every piece lies outside its anchor cell (the unit square round the
    // anchor) and touches it, or for inner corners sits at the 2x2 block's centre.
    for (const art::FramePiece& piece : art::FRAME_EDGES) {
        // The gap between the anchor and the near side of the piece, on the axis where it is
        // larger. A piece 0.2 wide and 1 high at offset (-0.6, 0) gives max(0.5, -0.5) = 0.5,
        // which is the cell's border.
        const float reach = std::max(std::abs(piece.offsetX) - piece.width / 2, std::abs(piece.offsetY) - piece.height / 2);
        EXPECT_FLOAT_EQ(reach, 0.5f) << piece.sprite;
    }
    // Outer corners come first in the table. They touch the cell only diagonally, so both axes
    // must reach exactly 0.5.
    for (int i = 0; i < art::FIRST_INNER_CORNER; ++i) {
        const art::FramePiece& piece = art::FRAME_CORNERS[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(std::abs(piece.offsetX) - piece.width / 2, 0.5f) << piece.sprite;
        EXPECT_FLOAT_EQ(std::abs(piece.offsetY) - piece.height / 2, 0.5f) << piece.sprite;
    }
    for (size_t i = art::FIRST_INNER_CORNER; i < art::FRAME_CORNERS.size(); ++i) {
        const art::FramePiece& piece = art::FRAME_CORNERS[i];
        // With the anchor as the lower left cell, the centre of the 2x2 block is at (0.5, 0.5).
        // The piece is shifted from there by half the frame's thickness on both axes.
        EXPECT_NEAR(std::abs(piece.offsetX - 0.5f), art::FRAME_THICKNESS / 2, 1e-6) << piece.sprite;
        EXPECT_NEAR(std::abs(piece.offsetY - 0.5f), art::FRAME_THICKNESS / 2, 1e-6) << piece.sprite;
    }
}

} // namespace
