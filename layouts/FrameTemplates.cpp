// The board frame's edge and corner templates, made from the art's frame pieces. BuildPlayScreen
// (PlayLayout.cpp) gives them to GribManager, whose BorderCreate places them around the cells.

#include "layouts/FrameTemplates.hpp"

#include "art/catalog/FramePieces.hpp"
#include "engine/SpriteRenderer.hpp"

#include <string>

namespace glimmerix {

namespace {

// Inner corners overlap the two edges they join and must be drawn over them,
// so every corner stands a little nearer the viewer than the edges.
constexpr float EDGE_DEPTH = 0;
constexpr float CORNER_DEPTH = -0.01f;

eng::Template PieceTemplate(const art::FramePiece& piece, float depth)
{
    return [piece, depth](eng::SceneObject& root) {
        const std::string sprite(piece.sprite);
        root.SetName(sprite);
        root.SetLocalPosition({piece.offsetX, piece.offsetY, depth});
        root.AddComponent<eng::SpriteRenderer>(sprite, FRAME_ORDER).size = {piece.width, piece.height};
    };
}

template <size_t N>
std::array<eng::Template, N> Templates(const std::array<art::FramePiece, N>& pieces, float depth)
{
    std::array<eng::Template, N> templates;
    for (size_t i = 0; i < N; ++i) {
        templates[i] = PieceTemplate(pieces[i], depth);
    }
    return templates;
}

} // namespace

std::array<eng::Template, 4> FrameEdgeTemplates()
{
    return Templates(art::FRAME_EDGES, EDGE_DEPTH);
}

std::array<eng::Template, 8> FrameCornerTemplates()
{
    return Templates(art::FRAME_CORNERS, CORNER_DEPTH);
}

} // namespace glimmerix
