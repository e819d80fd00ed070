/*
 * Draws boards from text diagrams, lets GribManager build the frame and reads the result back as
 * sets of anchor cells. Draw fills the map and the cells and then calls BorderCreate; Pieces
 * undoes the art offsets, so a test can state which cell a piece belongs to. Sets hide duplicates,
 * which is why several tests also compare the number of children. The last test does the same on a
 * real play screen.
 */
#include "art/catalog/FramePieces.hpp"
#include "board/GribManager.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "layouts/FrameTemplates.hpp"
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace glimmerix;

namespace {

using Anchors = std::set<std::pair<int, int>>;

// The frame of a board drawn as nine rows of seven characters, top row
// first: '#' a cell, '.' a hole.
class BorderCreateTest : public testing::Test {
protected:
    // Owns the world in which Draw creates its objects; grid only points into it.
    eng::HeadlessRunner runner;
    GribManager* grid = nullptr;

    void Draw(std::string_view diagram)
    {
        eng::World& world = runner.GetWorld();
        grid = &world.Create("GribManager").AddComponent<GribManager>();
        grid->BorderParent = &world.Create("Border");
        grid->border = FrameEdgeTemplates();
        grid->corner = FrameCornerTemplates();
        std::vector<std::string> rows;
        for (size_t start = 0; start < diagram.size();) {
            // For the last row find returns npos, which is cut to the length of the text. The
            // start then moves past the end and stops the loop, so a final newline would not add
            // an empty row.
            const size_t end = std::min(diagram.find('\n', start), diagram.size());
            rows.emplace_back(diagram.substr(start, end - start));
            start = end + 1;
        }
        // The loops below index the rows by board coordinates, so a diagram with too few rows must
        // not get that far.
        ASSERT_EQ(rows.size(), static_cast<size_t>(BOARD_ROWS));
        for (int y = 0; y < BOARD_ROWS; ++y) {
            for (int x = 0; x < BOARD_COLUMNS; ++x) {
                // The diagram lists the top row first while y grows upwards, so y = 0 reads the
                // last line.
                const bool cell = rows[static_cast<size_t>(BOARD_TOP_ROW - y)][static_cast<size_t>(x)] == '#';
                grid->Map[x][y] = cell ? 1 : 0;
                if (cell) {
                    grid->GribCell[x][y] = &world.Create("Cell");
                    grid->GribCell[x][y]->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
                }
            }
        }
        grid->BorderCreate(grid->Map);
    }

    // Where each kind of piece was anchored: its position less its offset.
    std::map<std::string, Anchors> Pieces() const
    {
        std::map<std::string, Anchors> found;
        for (const eng::SceneObject* piece : grid->BorderParent->Children()) {
            const std::string& sprite = Required(piece->GetComponent<eng::SpriteRenderer>()).sprite;
            const art::FramePiece& art = Art(sprite);
            const eng::Vec3 at = piece->LocalPosition();
            // Rounded because the subtraction may leave 2.9999 where 3 is meant, which a plain
            // cast would turn into 2.
            found[sprite].insert({static_cast<int>(std::lround(at.x - art.offsetX)), static_cast<int>(std::lround(at.y - art.offsetY))});
        }
        return found;
    }

    static const art::FramePiece& Art(const std::string& sprite)
    {
        // Built on first use and then shared by all tests. A sprite that is in neither table makes
        // at() throw.
        static const std::map<std::string, art::FramePiece> bySprite = [] {
            std::map<std::string, art::FramePiece> pieces;
            for (const art::FramePiece& piece : art::FRAME_EDGES) {
                pieces.emplace(piece.sprite, piece);
            }
            for (const art::FramePiece& piece : art::FRAME_CORNERS) {
                pieces.emplace(piece.sprite, piece);
            }
            return pieces;
        }();
        return bySprite.at(sprite);
    }

    int Count(const std::string& sprite) const
    {
        // A kind that was never placed has no entry in the map and counts as 0.
        const auto pieces = Pieces();
        const auto it = pieces.find(sprite);
        return it == pieces.end() ? 0 : static_cast<int>(it->second.size());
    }
};

constexpr std::string_view FULL = "#######\n#######\n#######\n#######\n#######\n#######\n#######\n#######\n#######";

TEST_F(BorderCreateTest, AFullBoardHasItsFourSidesAndFourOuterCorners)
{
    Draw(FULL);
    // Not const, because operator[] adds an empty set for a missing kind; the comparison then
    // fails instead of throwing.
    auto pieces = Pieces();
    EXPECT_EQ(pieces["frame_bottom"].size(), 7u);
    EXPECT_EQ(pieces["frame_top"].size(), 7u);
    EXPECT_EQ(pieces["frame_left"].size(), 9u);
    EXPECT_EQ(pieces["frame_right"].size(), 9u);
    EXPECT_EQ(pieces["frame_out_topleft"], (Anchors{{0, 8}}));
    EXPECT_EQ(pieces["frame_out_topright"], (Anchors{{6, 8}}));
    EXPECT_EQ(pieces["frame_out_botleft"], (Anchors{{0, 0}}));
    EXPECT_EQ(pieces["frame_out_botright"], (Anchors{{6, 0}}));
    // 7 + 7 + 9 + 9 edges and 4 corners.
    EXPECT_EQ(grid->BorderParent->ChildCount(), 36);
}

TEST_F(BorderCreateTest, AHoleInsideGetsFourEdgesAndFourInnerCorners)
{
    Draw("#######\n#######\n#######\n#######\n###.###\n#######\n#######\n#######\n#######");
    auto pieces = Pieces();
    // The hole is at (3, 4). An edge belongs to the cell it borders, so the hole's left side is
    // the right edge of cell (2, 4).
    EXPECT_TRUE(pieces["frame_right"].count({2, 4}));
    EXPECT_TRUE(pieces["frame_left"].count({4, 4}));
    EXPECT_TRUE(pieces["frame_top"].count({3, 3}));
    EXPECT_TRUE(pieces["frame_bottom"].count({3, 5}));
    // An inner corner is anchored at the lower left cell of its 2x2 block. The block at (2, 3) has
    // the hole at its upper right, so the piece sits in the hole's bottom left corner.
    EXPECT_EQ(pieces["frame_in_botleft"], (Anchors{{2, 3}}));
    EXPECT_EQ(pieces["frame_in_topleft"], (Anchors{{2, 4}}));
    EXPECT_EQ(pieces["frame_in_botright"], (Anchors{{3, 3}}));
    EXPECT_EQ(pieces["frame_in_topright"], (Anchors{{3, 4}}));
    EXPECT_EQ(grid->BorderParent->ChildCount(), 36 + 4 + 4);
}

TEST_F(BorderCreateTest, ALoneCellIsFramedAllRound)
{
    Draw(".......\n.......\n.......\n.......\n...#...\n.......\n.......\n.......\n.......");
    for (const char* sprite : {"frame_bottom", "frame_top", "frame_left", "frame_right", "frame_out_topleft",
             "frame_out_topright", "frame_out_botleft", "frame_out_botright"}) {
        EXPECT_EQ(Pieces()[sprite], (Anchors{{3, 4}})) << sprite;
    }
    // Four edges and four outer corners. No 2x2 block here has three cells, so there are no inner
    // ones.
    EXPECT_EQ(grid->BorderParent->ChildCount(), 8);
}

TEST_F(BorderCreateTest, AnLStepPutsAnInnerCornerInTheHole)
{
    Draw(".......\n.......\n.......\n.......\n.......\n.......\n.......\n#......\n##.....");
    const auto pieces = Pieces();
    // The block at (0, 0) has cells everywhere but at (1, 1), so this is the one inner corner of
    // the shape.
    EXPECT_EQ(pieces.at("frame_in_botleft"), (Anchors{{0, 0}}));
    EXPECT_EQ(Count("frame_in_topleft") + Count("frame_in_topright") + Count("frame_in_botright"), 0);
    // The step's own cells keep their outer corners where the frame turns outwards.
    EXPECT_EQ(pieces.at("frame_out_topleft"), (Anchors{{0, 1}}));
    EXPECT_EQ(pieces.at("frame_out_botright"), (Anchors{{1, 0}}));
}

TEST_F(BorderCreateTest, InnerCornersAreDrawnOverTheEdgesTheyJoin)
{
    Draw("#######\n#######\n#######\n#######\n###.###\n#######\n#######\n#######\n#######");
    for (const eng::SceneObject* piece : grid->BorderParent->Children()) {
        const bool corner = piece->Name().find("frame_in_") == 0 || piece->Name().find("frame_out_") == 0;
        // Edges must not have a negative z: that is what puts the corners in front of them.
        EXPECT_EQ(piece->LocalPosition().z < 0, corner) << piece->Name();
    }
}

} // namespace

namespace {

TEST(BorderOnThePlayScreen, TheBoardBuildFramesTheCellsInsideTheBoard)
{
    PlayFixture play{{.level = "4", .levelText = ""}};
    play.OpenAndSettle();
    const eng::SceneObject* frame = GribManager::cell->BorderParent;
    ASSERT_NE(frame, nullptr);
    // The frame needs the same parent as the cells' group, so that both are placed in the same
    // coordinates.
    EXPECT_EQ(frame->Parent(), GribManager::cell->GribParent->Parent());
    // Level 4's four corners are notched in two steps, each step an inner corner.
    int inner = 0;
    for (const eng::SceneObject* piece : frame->Children()) {
        inner += piece->Name().find("frame_in_") == 0 ? 1 : 0;
    }
    EXPECT_EQ(inner, 8);
}

} // namespace
