/*
 * Turns catalogue entries into bitmaps. PaintSprite picks the painting function for a sprite's
 * kind and works on any Cairo context in reference units. DrawSprite gives it a context that
 * writes straight into a picture's pixel memory, and DrawAll runs DrawSprite over the whole
 * catalogue on several threads. The threads share just a counter, the catalogue they read and a
 * result list sized beforehand.
 */
#include "art/Painter.hpp"

#include "art/BoardArt.hpp"
#include "art/CharacterArt.hpp"
#include "art/EffectArt.hpp"
#include "art/InterfaceArt.hpp"
#include "art/JewelArt.hpp"
#include "art/ScreenArt.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace glimmerix::art {

void PaintSprite(cairo_t* cr, const SpriteInfo& info)
{
    const double w = info.width;
    const double h = info.height;
    // The painters scale the context or change its line settings without undoing it; the save and
    // restore keep that from reaching the caller.
    cairo_save(cr);
    // The meaning of variant depends on the kind: a colour, an enum value, a count or a flag.
    // Kinds given just w are drawn as squares.
    switch (info.kind) {
    case SpriteKind::Jewel: PaintJewel(cr, info.variant, w); break;
    case SpriteKind::MulticolorJewel: PaintMulticolorJewel(cr, w); break;
    case SpriteKind::StarJewel: PaintStarJewel(cr, w); break;
    case SpriteKind::Cell: PaintCell(cr, info.variant, w); break;
    case SpriteKind::CellOverlay: PaintCellOverlay(cr, static_cast<CellOverlayArt>(info.variant), w); break;
    case SpriteKind::FrameEdge: PaintFrameEdge(cr, info.variant, w, h); break;
    case SpriteKind::FrameOuterCorner: PaintFrameOuterCorner(cr, info.variant, w); break;
    case SpriteKind::FrameInnerCorner: PaintFrameInnerCorner(cr, info.variant, w); break;
    case SpriteKind::Effect: PaintEffect(cr, static_cast<EffectArt>(info.variant), w, h); break;
    case SpriteKind::Panel: PaintPanel(cr, static_cast<PanelArt>(info.variant), w, h, info.slice); break;
    case SpriteKind::Button: PaintButton(cr, static_cast<ButtonArt>(info.variant), w, h); break;
    case SpriteKind::Bar: PaintBar(cr, info.variant, w, h); break;
    case SpriteKind::Booster: PaintBooster(cr, static_cast<BoosterArt>(info.variant), w); break;
    case SpriteKind::Pointer: PaintPointer(cr, static_cast<PointerArt>(info.variant), w, h); break;
    case SpriteKind::Background: PaintBackground(cr, info.variant, w, h); break;
    case SpriteKind::MapButton: PaintMapButton(cr, static_cast<MapButtonArt>(info.variant), w); break;
    // Variant 0 is the earned star, while for MapBend below a non-zero variant means walked.
    case SpriteKind::MapStar: PaintMapStar(cr, info.variant == 0, w); break;
    case SpriteKind::MapMarker: PaintMapMarker(cr, w, h); break;
    case SpriteKind::MapTrail: PaintMapTrail(cr, info.variant, h); break;
    case SpriteKind::MapBend: PaintMapBend(cr, info.variant != 0, w); break;
    case SpriteKind::Boss: PaintBoss(cr, info.variant, w); break;
    case SpriteKind::Character: PaintCharacter(cr, static_cast<CharacterArt>(info.variant), w, h); break;
    case SpriteKind::CrackedGlass: PaintCrackedGlass(cr, w, h); break;
    }
    cairo_restore(cr);
}

int PixelSize(float reference, double scale)
{
    return eng::PixelSide(reference, scale);
}

Picture DrawSprite(const SpriteInfo& info, double scale)
{
    Picture picture;
    picture.width = PixelSize(info.width, scale * info.detail);
    picture.height = PixelSize(info.height, scale * info.detail);
    // Zero is fully transparent in ARGB32, so whatever a painter leaves untouched stays
    // see-through.
    picture.pixels.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height), 0);
    const int stride = picture.width * static_cast<int>(sizeof(uint32_t));
    // The surface borrows the vector's memory, so the vector must not be resized until the surface
    // is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, picture.width, picture.height, stride);
    cairo_t* cr = cairo_create(surface);
    // Scales by the whole pixel counts rather than by the requested scale, so the art fills the
    // bitmap exactly. A width of 33 units that became 50 pixels is scaled by 50 / 33.
    cairo_scale(cr, picture.width / static_cast<double>(info.width), picture.height / static_cast<double>(info.height));
    PaintSprite(cr, info);
    cairo_destroy(cr);
    // Makes Cairo finish its pending drawing before the pixels are handed over.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return picture;
}

std::vector<Picture> DrawAll(double scale)
{
    // Each picture has its own surface, so Cairo draws them side by side safely.
    const auto& sprites = Sprites();
    // Sized up front so that each thread writes to its own element and nothing moves; this also
    // keeps catalogue order whichever thread finishes first.
    std::vector<Picture> pictures(sprites.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // The atomic increment hands each index to one thread only, and slow sprites don't hold up
        // the others.
        for (size_t i = next++; i < sprites.size(); i = next++) {
            pictures[i] = DrawSprite(sprites[i], scale);
        }
    };
    // The calling thread works too, hence one helper fewer. hardware_concurrency may return 0,
    // which leaves no helpers and all the work to this thread.
    const unsigned helpers = std::max(1u, std::thread::hardware_concurrency()) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) {
        threads.emplace_back(work);
    }
    work();
    // The helpers use this function's locals by reference, so they must end before it returns.
    for (std::thread& thread : threads) {
        thread.join();
    }
    return pictures;
}

Picture DrawSprite(std::string_view name, double scale)
{
    const SpriteInfo* info = FindSprite(name);
    return info ? DrawSprite(*info, scale) : Picture{};
}

} // namespace glimmerix::art
